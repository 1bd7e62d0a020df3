#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class IniFile;

// The settings the suite's programs keep as registry keys, read only, from an
// ini file: one section per key, named by its full path with "\" separators,
// one line per value. A value written "dword:0000001F" reads as an integer,
// anything else as text:
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\DORVAN\AMBRELZAIMU11]
//   Version=11.2.0
//   Type=財務
//
// Key paths and value names compare without regard to case.
class RegistryReader {
public:
    // Reads the file; a missing file is an empty registry, an unreadable one
    // raises IniFileError.
    explicit RegistryReader(const QString& iniFile = defaultFile());
    ~RegistryReader();

    // "marvex-registry.ini" in the common application-data folder.
    static QString defaultFile();

    // rootKey e.g. "HKEY_LOCAL_MACHINE"; keyPath e.g. "\SOFTWARE\DORVAN".
    bool keyExists(const QString& rootKey, const QString& keyPath) const;
    // Names of the keys directly below the key, in file order.
    QStringList subKeyNames(const QString& rootKey, const QString& keyPath) const;
    // A QString, an int for a "dword:" value, or an invalid QVariant when missing.
    QVariant value(const QString& rootKey, const QString& keyPath, const QString& valueName) const;

private:
    std::unique_ptr<IniFile> ini_;
};

// The value from the default registry file, or 0 when the key, the value or
// the file is missing or unreadable.
QVariant ReadRegistryValue(const QString& rootKey, const QString& keyPath, const QString& valueName);
