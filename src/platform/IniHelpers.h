#pragma once

#include <QString>
#include <QStringList>

// One-shot ini operations: each opens the file, works, writes it back through a
// temporary file and releases it. They raise IniFileError when the file cannot
// be read or written.

// Deletes the key, or writes the value.
void WriteIniValue(const QString& iniFile, const QString& section, const QString& key, bool deleteKey,
                   const QString& value);

// Every key of the section as "name=value", in file order; empty when the file
// or section name is empty.
QStringList ReadIniSection(const QString& iniFile, const QString& section);

// Replaces the section by the "name=value" lines in list order, with one write
// of the file: a line that cannot be written leaves the file as it was.
// Nothing when the file or section name is empty.
void WriteIniSection(const QString& iniFile, const QString& section, const QStringList& lines);
