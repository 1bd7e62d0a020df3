#pragma once

#include <QString>

#include <array>

// File and folder names with built-in values; the start-up overwrites most of
// them from the application information. Folder values keep their stored
// "\"-separated form; turn them into native paths with NativePath().
extern QString AppName;         // base name of the system ini
extern QString HomeDir;         // folder below the application-data and Documents folders
extern QString EbookDataDir;
extern QString ShareDir;
extern QString ServerDir;       // data folder on a server
extern QString ServerTempDir;   // work folder on a server
extern QString DataDefFile;     // the system database
extern QString DataFile;        // every company database
extern QString DataBackupFile;  // backup of the communication exchange
extern QString DataIniFile;     // the per-data ini
// Initial-data backups by data and code kind 11, 21, 22, 23, 24, 31.
extern std::array<QString, 6> GenerationFiles;
extern QString CashBookDataDir;
extern QString CashBookBackupFile;
extern QString BackupFile;      // backup file of the backup/restore worker; not overwritten at start-up

// Colours of a new operator settings row (BGR colour values).
extern int DefColHeaderColor;
extern int DefColHeaderGradColor1;
extern int DefColHeaderGradColor2;
extern int DefClientColor;
extern int DefClientColor1;
extern int DefClientColor2;
extern int DefTotalColor;
extern int DefActiveColor;

// The federation edition's list colours, put in by the start-up for OemKind 1 or 2.
void ApplyEditionDefaultColours(quint8 oemKind);

// Shared caption tables.
inline const std::array<QString, 13> FunctionKeyCaptions = {
    QStringLiteral("ESC:"), QStringLiteral("F1:"),  QStringLiteral("F2:"),  QStringLiteral("F3:"),
    QStringLiteral("F4:"),  QStringLiteral("F5:"),  QStringLiteral("F6:"),  QStringLiteral("F7:"),
    QStringLiteral("F8:"),  QStringLiteral("F9:"),  QStringLiteral("F10:"), QStringLiteral("F11:"),
    QStringLiteral("F12:")};
inline const std::array<QString, 4> SortMarks = {QStringLiteral("▲"), QStringLiteral("▼"), QStringLiteral("⊿"),
                                                 QStringLiteral("▼")};
inline const std::array<QString, 4> PrintFontNames = {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック"),
                                                      QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ Ｐゴシック")};
inline const std::array<QString, 6> DataKindNames = {
    QStringLiteral("法人"),     QStringLiteral("個人(一般)"),       QStringLiteral("個人(不動産)"),
    QStringLiteral("医療法人"), QStringLiteral("個人(クリニック)"), QStringLiteral("個人(農業)")};
inline const std::array<QString, 3> WholeCompanyCaptions = {QStringLiteral("法人全体"), QStringLiteral("総体"),
                                                            QStringLiteral("法人全体")};
inline const std::array<QString, 5> MedicalBusinessCaptions = {
    QStringLiteral("法人全体"), QStringLiteral("病院・診療所"), QStringLiteral("老人保健施設"),
    QStringLiteral("指定訪問看護"), QStringLiteral("その他の事業")};
inline const std::array<QString, 4> RemoteDesktopKinds = {QString(), QStringLiteral("GO-Global"),
                                                          QStringLiteral("RDS"), QStringLiteral("XenDesktop")};
// GASSAN values of a data-list row: a data set that is not a child of combined
// data, and combined data.
inline constexpr std::array<int, 3> SingleDataGassanKinds = {0, 1, 2};
inline constexpr std::array<int, 2> CombinedDataGassanKinds = {1, 2};
// Code length of an individual-cost code, indexed by KobetuGenkaDigits 0-3.
inline constexpr std::array<int, 4> KobetuGenkaCodeLengths = {3, 4, 5, 6};
