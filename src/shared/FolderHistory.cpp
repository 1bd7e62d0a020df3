/*
 * Reads and rewrites one section of the history ini as an ordered list of entries, most recent
 * first when written by StoreFolderHistory.
 */
#include "shared/FolderHistory.h"

#include "platform/IniHelpers.h"
#include "platform/PathUtils.h"
#include "shared/AccRecord.h"

QString HistoryIniPath() { return JoinPath(SystemDef.IniDir, QStringLiteral("history.ini")); }

QStringList LoadFolderHistory(const QString& iniFile, const QString& section, const QString& currentDefault) {
    QStringList entries;
    // Only the text after the first '=' is kept; a line without one is kept whole.
    for (const QString& line : ReadIniSection(iniFile, section)) entries << line.mid(line.indexOf(u'=') + 1);
    if (!currentDefault.isEmpty() && !entries.contains(currentDefault)) entries << currentDefault;
    return entries;
}

QStringList StoreFolderHistory(const QString& iniFile, const QString& section, QStringList entries,
                               const QString& chosen) {
    entries.removeAll(chosen);
    entries.prepend(chosen);
    // Example: entries A, B, C with B chosen become B, A, C and are written as HIST1=B, HIST2=A,
    // HIST3=C; every duplicate of the chosen entry is removed.
    entries = entries.mid(0, FolderHistoryDepth);
    QStringList lines;
    for (int i = 0; i < entries.size(); ++i) lines << QStringLiteral("HIST%1=%2").arg(i + 1).arg(entries[i]);
    WriteIniSection(iniFile, section, lines);
    return entries;
}

QStringList ClearFolderHistory(const QString& iniFile, const QString& section, const QString& current) {
    return StoreFolderHistory(iniFile, section, {}, current);
}
