/*
 * Holds the built-in file, folder and colour settings as plain mutable globals. Start-up code can
 * overwrite them before other code reads them.
 */
#include "shared/AppConstants.h"

QString AppName = QStringLiteral("qdzaimu");
QString HomeDir = QStringLiteral("dorvan\\ambrelzaimu");
QString EbookDataDir = QStringLiteral("qdzview");
QString ShareDir = QStringLiteral("ambrelzaimu");
QString ServerDir = QStringLiteral("\\ambrelzaimu\\data");
QString ServerTempDir = QStringLiteral("\\ambrelzaimu\\temp");
QString DataDefFile = QStringLiteral("qdaccdef.fdb");
QString DataFile = QStringLiteral("qdacc.fdb");
QString DataBackupFile = QStringLiteral("qdacc.fbk");
QString DataIniFile = QStringLiteral("qdacc.ini");
std::array<QString, 6> GenerationFiles = {QStringLiteral("acc11.gbk"), QStringLiteral("acc21.gbk"),
                                          QStringLiteral("acc22.gbk"), QStringLiteral("acc23.gbk"),
                                          QStringLiteral("acc24.gbk"), QStringLiteral("acc31.gbk")};
QString CashBookDataDir = QStringLiteral("cb_data");
QString CashBookBackupFile = QStringLiteral("qdcashbook.fbk");
QString BackupFile = QStringLiteral("qdacc.fbk");

int DefColHeaderColor = 0xDBDBDB;
int DefColHeaderGradColor1 = 0xFFFFFF;
int DefColHeaderGradColor2 = 0xDBDBDB;
int DefClientColor = 0xFFFFFF;
int DefClientColor1 = 0xFFFFFF;
int DefClientColor2 = 0xE1F0FF;
int DefTotalColor = 0x8EC7FF;
int DefActiveColor = 0x246BFF;

void ApplyEditionDefaultColours(quint8 oemKind) {
    // Any other edition value leaves the defaults. Only three of the eight colours change, and a
    // later call with 0 does not restore them.
    if (oemKind != 1 && oemKind != 2) return;
    DefClientColor2 = 0xF2FFEE;
    DefTotalColor = 0xD6FFC8;
    DefActiveColor = 0x8000;
}
