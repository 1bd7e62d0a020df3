/*
 * Wraps IniFile for callers that work by file name: each call makes its own IniFile, which reads
 * the file when it is made, and its writes save at once.
 */
#include "platform/IniHelpers.h"

#include "platform/IniFile.h"

void WriteIniValue(const QString& iniFile, const QString& section, const QString& key, bool deleteKey,
                   const QString& value) {
    IniFile ini(iniFile);
    if (deleteKey)
        ini.deleteKey(section, key);
    else
        ini.writeString(section, key, value);
}

QStringList ReadIniSection(const QString& iniFile, const QString& section) {
    if (iniFile.isEmpty() || section.isEmpty()) return {};
    return IniFile(iniFile).readSectionValues(section);
}

void WriteIniSection(const QString& iniFile, const QString& section, const QStringList& lines) {
    if (iniFile.isEmpty() || section.isEmpty()) return;
    IniFile(iniFile).update([&](IniFile& ini) {
        ini.eraseSection(section);
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            // After the erase, the first write appends the section at the end of the file. A line
            // without "=" gets an empty value, and a repeated name keeps its last value.
            ini.writeString(section, eq < 0 ? line : line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
        }
    });
}
