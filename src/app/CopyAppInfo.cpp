#include "app/CopyAppInfo.h"

#include "shared/AppConstants.h"
#include "shared/AppInfo.h"

namespace {

// The initial-data backup of one data and code kind, from a pattern with one %d.
QString generationFile(const QString& pattern, int kind) {
    QString name = pattern;
    return name.replace(QStringLiteral("%d"), QString::number(kind));
}

}  // namespace

void CopyAppInfo(const TAppInfoRec& info) {
    AppName = info.AppName;
    HomeDir = info.HomeDir;
    ShareDir = info.ShareDir;
    ServerDir = info.ServerDir;
    ServerTempDir = info.ServerTempDir;
    DataDefFile = info.DataDefFile;
    DataFile = info.DataFile;
    DataBackupFile = info.DataBackupFile;
    DataIniFile = info.DataIniFile;
    // Slots of kinds 11, 21, 22, 23 and 31; kind 24 keeps its built-in name.
    const std::pair<int, int> kindSlots[] = {{0, 11}, {1, 21}, {2, 22}, {3, 23}, {5, 31}};
    for (const auto& [slot, kind] : kindSlots) GenerationFiles[slot] = generationFile(info.DataInitFile, kind);
    EbookDataDir = info.REroreDataDir;
    CashBookDataDir = info.DududaduDataDir;
    CashBookBackupFile = info.DududaduDataBackupFile;
}
