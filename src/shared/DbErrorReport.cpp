/*
 * Turns database failures into operator messages and log entries. GetIBErrorText picks an
 * explanation for a status code by checking the table of explained ranges, then the module's own
 * texts, then the engine's text. ReportDbError and ReportFbError both put that explanation into
 * the message and into a pair of logs written by writeLogPair. ReportDbError shares the
 * FbAccessFatal flag with the rest of the program: once a network-error or bug-check status sets
 * it, every later call returns at once, and the program is asked to end.
 */
#include "shared/DbErrorReport.h"

#include "platform/Clock.h"
#include "platform/Cp932Codec.h"
#include "platform/DateFormats.h"
#include "platform/DbStatusText.h"
#include "platform/FileUtils.h"
#include "platform/PathUtils.h"
#include "platform/ProgramEnd.h"
#include "shared/AccRecord.h"
#include "shared/DataModule.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// The status codes that have an explanation.
constexpr std::array<std::pair<long, long>, 14> ExplainedCodes = {{
    {335544321, 335544378}, {335544380, 335544384}, {335544386, 335544386}, {335544388, 335544397},
    {335544403, 335544416}, {335544418, 335544421}, {335544424, 335544439}, {335544441, 335544447},
    {335544450, 335544467}, {335544469, 335544504}, {335544506, 335544701}, {335544788, 335544788},
    {336330766, 336330766}, {336330817, 336330817},
}};

// Codes with an explanation of their own; the others take the engine's text.
const QHash<long, QString>& ownTexts() {
    // Built once on first use; a code found here takes precedence over the engine's text, but only
    // after it has passed the range check in GetIBErrorText.
    static const QHash<long, QString> texts = {
        {335544321, QStringLiteral("（算術式の例外，数値のオーバーフロー，文字列の切り捨てのいずれかが発生しました）")},
        {335544322, QStringLiteral("（データベースキーが無効です）")},
        {335544333, QStringLiteral("（isc 内部のソフトウェア一貫性チェック）")},
        {335544336, QStringLiteral("（デッドロック：変更できません。）")},
        {335544345, QStringLiteral("（NO WAIT トランザクションのロックが衝突しています）")},
        {335544349, QStringLiteral("（指定のコード（索引）は既に登録されています。『索引は重複値を格納できません』）")},
        {335544354, QStringLiteral("（データベースキーが無効です）")},
        {335544466, QStringLiteral("（他のテーブルが参照しているか？ 又は、マスターが登録されていません。,『キーの追加・削除・変更はできません』）")},
        {335544472, QStringLiteral("（ユーザー名とパスワードが定義されていません。）")},
        {335544665, QStringLiteral("（同じコードが登録されています。「PRIMARY KEY またはUNIQUE KEY 制約に違反」）")},
        {335544788, QStringLiteral("（操作を実行することができません。データベースのSYSDBAか所有者のどちらかでなければなりません。）")},
        {336330766, QStringLiteral("（データベースの上書きはできません。）")},
        {336330817, QStringLiteral("（ディレクトリ名・データーベスに全角文字は使用できません。）")},
    };
    return texts;
}

const QString RestartNotice = QStringLiteral(
    "\r\r[OK]ボタンを押すとアプリケーションの終了処理に入ります。（[OK]後、何回かメッセージが表示される場合があります）"
    "\rアプリケーションが終了しましたら再起動して下さい。\r");

// The company database's name as the data module holds it; empty before it exists.
QString reportedDatabaseName() { return DM ? DM->IBDatabaseDAT.databaseName() : QString(); }

// The data version is not recorded by this program; its log fields stay empty.
const QString DataVersionText;

QString timeStamp() { return DateFormats::dateTime(Clock::now()); }

// Log text in Shift-JIS; a character Shift-JIS cannot hold is written as [U+XXXX].
QByteArray logBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // Each line ends in CR LF. Example: a character outside Shift-JIS with code 1F600 hexadecimal
    // is written as "[U+1F600]"; width 4 only pads shorter codes with zeros, and the upper-casing
    // affects the hex digits.
    return Cp932::encode(text, [](char32_t c) {
        return QStringLiteral("[U+%1]").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper().toLatin1();
    });
}

void writeLogPair(const QString& folder, const QString& replaced, const QString& appended, const QStringList& lines) {
    if (folder.isEmpty()) return;  // before start-up has named the folder
    const QByteArray bytes = logBytes(lines);
    // The replaced file holds only the latest entry; the appended one keeps every entry.
    ReplaceFile(JoinPath(folder, replaced), bytes);
    AppendToFile(JoinPath(folder, appended), bytes);
}

}  // namespace

QString GetIBErrorText(long statusCode, int sqlCode) {
    // These two codes are explained only together with one particular SQL code; with any other SQL
    // code they give the blank answer before the table is consulted.
    if (statusCode == 335544788 && sqlCode != -901) return QStringLiteral(" ");
    if (statusCode == 336330817 && sqlCode != -902) return QStringLiteral(" ");
    bool explained = false;
    // A linear scan over the inclusive ranges; explained stays true once any range holds the code.
    for (const auto& [first, last] : ExplainedCodes) explained = explained || (statusCode >= first && statusCode <= last);
    if (!explained) return QStringLiteral(" ");
    if (const auto it = ownTexts().constFind(statusCode); it != ownTexts().constEnd()) return *it;
    const QString engineText = DbEngineMessageText(statusCode);
    // An empty engine text gives the blank answer rather than empty brackets.
    return engineText.isEmpty() ? QStringLiteral(" ") : QStringLiteral("（%1）").arg(engineText);
}

void ReportDbError(const DbError& error, const QString& place, const QString& message, bool /*reconnect*/) {
    // After a fatal report, nothing more is logged or shown.
    if (FbAccessFatal) return;
    const QString explanation = GetIBErrorText(error.statusCode(), error.sqlCode());

    // The first line joins time, computer, logon id, program version, host with database name, and
    // data version with commas; the second holds place, status code, SQL code, explanation and
    // engine message.
    const QStringList lines = {
        QStringList{timeStamp(), SystemDef.ComputerName, QString::number(SystemDef.LogonId),
                    QStringLiteral("AppVer=") + SystemDef.ProgramVersion,
                    QStringLiteral("DBName=") + SystemDef.HostName + u':' + reportedDatabaseName(),
                    QStringLiteral("DataVer=") + DataVersionText}
            .join(u','),
        QStringLiteral("Error=%1 [%2] (%3) %4,%5")
            .arg(place, QString::number(error.statusCode()), QString::number(error.sqlCode()), explanation,
                 error.message()),
    };
    writeLogPair(SystemDef.LogDir, QStringLiteral("ErrFbAccess.txt"), QStringLiteral("ErrFbAccess.log"), lines);

    QString shown = message;
    // Both fatal cases set the flag and replace the message, so the message is never empty and
    // takes the fatal branch below.
    if (error.statusCode() == DbStatus::NetworkError) {
        FbAccessFatal = 1;
        shown = QStringLiteral(
                    "何らかの原因でネットワークが物理的に切断されている か Firebirdサービス(RDBMS)との通信が切断されました。") +
                RestartNotice;
    } else if (error.statusCode() == DbStatus::BugCheck) {
        FbAccessFatal = 1;
        shown = explanation + RestartNotice;
    }

    // A non-fatal call with an empty message is only logged; a non-fatal one with a message shows
    // the status code, engine message and explanation as details.
    if (!shown.isEmpty()) {
        if (FbAccessFatal) {
            if (InstallKind == 0) shown += QStringLiteral("\r※注意 共有サーバーのデータ利用時は自動保管されません。\r");
            ShowError(shown);
        } else {
            ShowDetailMessage(shown,
                              QStringLiteral("IBXエラーコード:%1\r%2\r%3")
                                  .arg(QString::number(error.statusCode()), error.message(), explanation),
                              MessageKind::Error);
        }
    }
    // The end is requested only after the message has been passed to ShowError.
    if (FbAccessFatal) RequestProgramEnd();
}

void ShowDetailMessage(const QString& message, const QString& detail, MessageKind kind) {
    // With only the detail given, the text starts with the detail heading.
    if (message.isEmpty() && detail.isEmpty()) return;
    MessageRequest request;
    request.kind = kind;
    request.text = detail.isEmpty() ? message : message + QStringLiteral("\r\r[詳細情報]\r") + detail;
    ShowMessageRequest(request);
}

void ShowCommaMessage(const QString& text, MessageKind kind) {
    constexpr qsizetype MaxParts = 51;
    const qsizetype cut = text.indexOf(QStringLiteral("//"));
    QStringList parts = (cut < 0 ? text : text.left(cut)).split(u',');
    if (parts.size() > MaxParts) parts = parts.mid(0, MaxParts - 1) << parts.mid(MaxParts - 1).join(u',');
    MessageRequest request;
    request.kind = kind;
    for (const QString& part : parts) request.text += part + u'\r';
    ShowMessageRequest(request);
}

void ReportFbError(const DbError& error, const QString& title) {
    const QString explanation = GetIBErrorText(error.statusCode(), error.sqlCode());
    const QString message = title + QStringLiteral("\r\n") +
                            QStringLiteral("ErrCode<%1>  SQLCODE<%2>").arg(error.statusCode()).arg(error.sqlCode()) +
                            QStringLiteral("\r\n") + error.message() + QStringLiteral("\r\r\n") + explanation +
                            QStringLiteral("\r\n");
    ShowError(message);

    // The shown message one line a line break (CR LF, CR or LF), then the context.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = message.split(lineBreak);
    // The message ends in CR LF, which splitting turns into an empty last element; it is dropped
    // before the context lines are added.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    lines << QStringLiteral("PG_VERSION[%1]").arg(SystemDef.ProgramVersion)
          << QStringLiteral("DB_VERSION[%1]").arg(DataVersionText)
          << QStringLiteral("Server[%1]").arg(SystemDef.HostName)
          << QStringLiteral("DatabaseName[%1]").arg(reportedDatabaseName()) << timeStamp() << SystemDef.ComputerName
          << QString::number(SystemDef.LogonId);
    writeLogPair(SystemDef.ProgramRoot, QStringLiteral("FB_ERROR.TXT"), QStringLiteral("FB_ERROR.LOG"), lines);
}
