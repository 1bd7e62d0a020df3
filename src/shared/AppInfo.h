#pragma once

#include <QString>

// The edition information of the install, read once from AppInfo.ini beside the
// program and read-only afterwards.
struct TAppInfoRec {
    // [Application]
    QString OEM;  // edition code; "OrvantiData" marks the federation edition
    QString Since;
    QString AppRegKey;
    int VerMajorDiff = 0;
    int VerMinorDiff = 0;
    int VerRevDiff = 0;
    QString VerTest;
    int DududaduBlind = 0;
    // [Company]: the maker
    QString MakerName;
    QString MakerZipCode;
    QString MakerAddr;
    QString MakerTEL;
    QString MakerFAX;
    QString MakerMail;
    QString MakerURL;
    // [Zaimu]: the accounting product
    QString AppName;
    QString AppTitle;
    QString AppTitle_CL;
    QString ZaimuRegKey;
    QString HomeDir;
    QString ShareDir;
    QString ServerDir;
    QString ServerTempDir;
    QString DataDefFile;
    QString DataFile;
    QString DataBackupFile;
    QString DataInitFile;  // pattern with one %d
    QString DataIniFile;
    int DataListCnt = 0;
    // [RErore]: electronic books
    QString REroreAppTitle;
    QString REroreDataDir;
    QString REroreWriteDirFmt;
    // [Quendola]: the web analysis service
    QString QuendolaAppTitle;
    QString QuendolaRegKey;
    QString QuendolaHomeDir;
    // [Dududadu]: the cash-book product
    QString DududaduAppTitle;
    QString DududaduRegKey;
    QString DududaduDataDir;
    QString DududaduDataBackupFile;
    // [Menu]
    QString DataCon;
    QString DataCon01;
    QString DataCon02;
    QString DataCon03;
    // [Application]: service hosts
    QString WebQuendolarServer;
    QString MordaliServer;
};

extern TAppInfoRec AppInfo;

// Results of LoadAppInfo.
inline constexpr int AppInfoLoaded = 1;
inline constexpr int AppInfoMissing = 0;        // record unchanged
inline constexpr int AppInfoNoOem = -1;         // record holds the built-in defaults
inline constexpr int AppInfoUnreadable = -10;   // record holds what was read before the failure

// Reads "AppInfo.ini" in the folder of the program file. Never raises.
int LoadAppInfo(const QString& programFile, TAppInfoRec& record);

// Every field with its built-in default.
void AppInfoDefaults(TAppInfoRec& record);

// The message the program ends with for a result other than AppInfoLoaded.
QString AppInfoLoadFailureMessage(int result);

// The OEM word of the federation edition.
inline constexpr const char* FederationOemWord = "OrvantiData";
// The edition byte for the shell's OemKind: 1 for the federation edition, else 0.
quint8 OemKindOf(const TAppInfoRec& record);
