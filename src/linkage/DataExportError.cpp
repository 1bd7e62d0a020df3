/*
 * Maps an export error kind to its fixed user message. Kinds 1, 2, 6 and 256 have one; any other
 * kind, Information included, gives empty text.
 */
#include "linkage/DataExportError.h"

EDataExportError::EDataExportError(const QString& message, int kind, const QString& place)
    : std::runtime_error(message.toStdString()), message_(message), kind_(kind), place_(place) {}

QString EDataExportError::KindMessage(int kind) {
    switch (kind) {
    case LoadFailed: return QStringLiteral("決算書の集計処理に失敗しました。");
    case EmptyPrintName: return QStringLiteral("決算書項目で空の印刷名称が存在します。");
    case ChangesInconsistent:
        // Lines are broken with \r, with a blank line before the cancel instruction.
        return QStringLiteral(
            "株主資本等変動計算書に項目の不整合がありました。\r"
            "ウィザード画面の[戻る]ボタンで設定ページに戻り、不整合項目を見直して下さい。\r\r"
            "見直さずに終了するには、ウィザード画面の[キャンセル]ボタンを押してください。");
    case UnknownPrefix: return QStringLiteral("業務Prefixが条件に加えられていません。");
    default: return QString();
    }
}
