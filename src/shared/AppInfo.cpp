/*
 * Loads the application information from AppInfo.ini beside the executable into a TAppInfoRec. Two
 * tables pair each section and key with a member pointer and a built-in value, so one loop fills
 * or defaults every listed field. AppInfoDefaults and LoadAppInfo share these tables. LoadAppInfo
 * returns a result code, which AppInfoLoadFailureMessage turns into a user message.
 */
#include "shared/AppInfo.h"

#include "platform/IniFile.h"
#include "platform/PathUtils.h"

#include <QFileInfo>

#include <array>

TAppInfoRec AppInfo;

namespace {

struct TextKey {
    const char* section;
    const char* key;
    // The member pointer lets one entry name which QString field of any TAppInfoRec it fills.
    QString TAppInfoRec::*field;
    const char* builtIn;  // UTF-8
};

struct IntKey {
    const char* section;
    const char* key;
    int TAppInfoRec::*field;
    int builtIn;
};

using R = TAppInfoRec;

// In the order the file is read.
const std::array<TextKey, 40> TextKeys = {{
    {"Application", "OEM", &R::OEM, "-"},
    {"Application", "Since", &R::Since, "2001-2026"},
    {"Application", "RegKey", &R::AppRegKey, "\\SOFTWARE\\DORVAN"},
    {"Application", "VerTest", &R::VerTest, ""},
    {"Company", "Name", &R::MakerName, "株式会社ドルヴァン"},
    {"Company", "ZipCode", &R::MakerZipCode, "100-0001"},
    {"Company", "Addr", &R::MakerAddr, "東京都千代田区千代田１－１"},
    {"Company", "TEL", &R::MakerTEL, "03-0000-0000"},
    {"Company", "FAX", &R::MakerFAX, "03-0000-0001"},
    {"Company", "Mail", &R::MakerMail, "support@example.com"},
    {"Company", "URL", &R::MakerURL, "https://www.example.com/"},
    {"Zaimu", "AppName", &R::AppName, "qdzaimu"},
    {"Zaimu", "AppTitle", &R::AppTitle, "Ambrel財務"},
    {"Zaimu", "AppTitle_CL", &R::AppTitle_CL, "顧問先版"},
    {"Zaimu", "RegKey", &R::ZaimuRegKey, "AMBRELZAIMU"},
    {"Zaimu", "HomeDir", &R::HomeDir, "dorvan\\ambrelzaimu"},
    {"Zaimu", "ShareDir", &R::ShareDir, "ambrelzaimu"},
    {"Zaimu", "ServerDir", &R::ServerDir, "\\ambrelzaimu\\data"},
    {"Zaimu", "ServerTempDir", &R::ServerTempDir, "\\ambrelzaimu\\temp"},
    {"Zaimu", "DataDefFile", &R::DataDefFile, "qdaccdef.fdb"},
    {"Zaimu", "DataFile", &R::DataFile, "qdacc.fdb"},
    {"Zaimu", "DataBackupFile", &R::DataBackupFile, "qdacc.fbk"},
    {"Zaimu", "DataInitFile", &R::DataInitFile, "acc%d.gbk"},
    {"Zaimu", "DataIniFile", &R::DataIniFile, "qdacc.ini"},
    {"RErore", "AppTitle", &R::REroreAppTitle, "電子帳簿"},
    {"RErore", "DataDir", &R::REroreDataDir, "qdzview"},
    {"RErore", "WriteDirFmt", &R::REroreWriteDirFmt, "qdz%.2dcd"},
    {"Quendola", "AppTitle", &R::QuendolaAppTitle, "経営Quendolar"},
    {"Quendola", "RegKey", &R::QuendolaRegKey, "QUENDOLA"},
    {"Quendola", "HomeDir", &R::QuendolaHomeDir, "dorvan\\ambrelzaimu"},
    {"Dududadu", "AppTitle", &R::DududaduAppTitle, "Ambrel現金出納帳"},
    {"Dududadu", "RegKey", &R::DududaduRegKey, "DUDUDADU"},
    {"Dududadu", "DataDir", &R::DududaduDataDir, "cb_data"},
    {"Dududadu", "DataBackupFile", &R::DududaduDataBackupFile, "qdcashbook.fbk"},
    {"Menu", "DataCon", &R::DataCon, "データ通信"},
    {"Menu", "DataCon01", &R::DataCon01, "データ送信"},
    {"Menu", "DataCon02", &R::DataCon02, "データ受信"},
    {"Menu", "DataCon03", &R::DataCon03, "通信設定"},
    {"Application", "WebQuendolarServer", &R::WebQuendolarServer, "www.example.com"},
    {"Application", "MordaliServer", &R::MordaliServer, "www.example.com"},
}};

// Each built-in value is both the default AppInfoDefaults writes and the fallback passed to
// readInteger.
const std::array<IntKey, 5> IntKeys = {{
    {"Application", "VerMajorDiff", &R::VerMajorDiff, 0},
    {"Application", "VerMinorDiff", &R::VerMinorDiff, 0},
    {"Application", "VerRevDiff", &R::VerRevDiff, 0},
    {"Application", "DududaduBlind", &R::DududaduBlind, 0},
    {"Zaimu", "DataListCnt", &R::DataListCnt, 120},
}};

// Sections and keys are ASCII literals, so converting them as Latin-1 keeps them unchanged.
QString readKey(const IniFile& ini, const char* section, const char* key) {
    return ini.readString(QString::fromLatin1(section), QString::fromLatin1(key));
}

}  // namespace

void AppInfoDefaults(TAppInfoRec& record) {
    // Only the fields listed in the two tables are set; other members of the record keep their
    // values.
    for (const TextKey& k : TextKeys) record.*k.field = QString::fromUtf8(k.builtIn);
    for (const IntKey& k : IntKeys) record.*k.field = k.builtIn;
}

int LoadAppInfo(const QString& programFile, TAppInfoRec& record) {
    // The ini is looked for next to the program: /opt/app/qdzaimu gives /opt/app/AppInfo.ini. When
    // that file is absent, the record is left untouched.
    const QString file = JoinPath(ExtractFileDir(programFile), QStringLiteral("AppInfo.ini"));
    if (!QFileInfo::exists(file)) return AppInfoMissing;
    try {
        const IniFile ini(file);
        // An empty OEM value makes the file count as unusable: built-in values replace every
        // field, even ones the file does hold.
        if (readKey(ini, "Application", "OEM").isEmpty()) {
            AppInfoDefaults(record);
            return AppInfoNoOem;
        }
        // Text keys get no built-in fallback here; a key the file lacks gets whatever readString
        // gives for it.
        for (const TextKey& k : TextKeys) record.*k.field = readKey(ini, k.section, k.key);
        // Anything that is no number counts as 0, the data-list count as 120.
        for (const IntKey& k : IntKeys)
            record.*k.field = ini.readInteger(QString::fromLatin1(k.section), QString::fromLatin1(k.key), k.builtIn);
        return AppInfoLoaded;
    } catch (const IniFileError&) {
        return AppInfoUnreadable;
    }
}

QString AppInfoLoadFailureMessage(int result) {
    // Any code other than the failures named here gets the unreadable-file message; \r separates
    // the two lines of each text.
    if (result == AppInfoLoaded) return QString();
    if (result == AppInfoMissing)
        return QStringLiteral("アプリケーションの設定ファイル(AppInfo.ini)が見つかりませんでした。\rアプリケーションを強制終了します。");
    if (result == AppInfoNoOem)
        return QStringLiteral("アプリケーションの設定ファイル(AppInfo.ini)の値を参照できませんでした。\rアプリケーションを強制終了します。");
    return QStringLiteral("アプリケーションの設定ファイル(AppInfo.ini)を参照できませんでした。\rアプリケーションを強制終了します。");
}

// Only an exact, case-sensitive match with FederationOemWord gives 1; the function never returns
// 2.
quint8 OemKindOf(const TAppInfoRec& record) { return record.OEM == QLatin1String(FederationOemWord) ? 1 : 0; }
