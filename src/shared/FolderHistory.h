#pragma once

#include <QString>
#include <QStringList>

// The most recently used folders (or files) per purpose, kept in history.ini in
// the ini folder: one section per purpose (e.g. "DataBackFolder"), keys HIST1 to
// HIST8, HIST1 the most recent.

inline constexpr int FolderHistoryDepth = 8;

// history.ini in SystemDef.IniDir.
QString HistoryIniPath();

// The stored entries in file order, with the current default added at the end
// when it is not among them.
QStringList LoadFolderHistory(const QString& iniFile, const QString& section, const QString& currentDefault);

// Moves the chosen entry to the front (inserting it when new) and writes the
// first eight as HIST1-HIST8, replacing the section. Returns those eight.
QStringList StoreFolderHistory(const QString& iniFile, const QString& section, QStringList entries,
                               const QString& chosen);

// Forgets every entry but the current one, which is stored alone.
QStringList ClearFolderHistory(const QString& iniFile, const QString& section, const QString& current);
