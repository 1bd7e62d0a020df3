/*
 * Answers registry-style queries from an ini file whose section names are full key paths joined by
 * "\", read once when the reader is made. keyExists and subKeyNames scan the section list by
 * prefix, and value reads one entry and turns a "dword:" text into an integer. ReadRegistryValue
 * gives 0 for a missing value or an unreadable file.
 */
#include "platform/RegistryReader.h"

#include "platform/IniFile.h"
#include "platform/PathUtils.h"
#include "platform/UserFolders.h"

namespace {

QString fullKey(const QString& rootKey, const QString& keyPath) {
    QString path = keyPath.trimmed();
    while (path.startsWith(u'\\')) path.remove(0, 1);
    while (path.endsWith(u'\\')) path.chop(1);
    // Outer backslashes of the key path are removed, so ("HKLM", "\Software\Foo\") gives
    // "HKLM\Software\Foo"; an empty path gives the root alone.
    return path.isEmpty() ? rootKey.trimmed() : rootKey.trimmed() + u'\\' + path;
}

}  // namespace

RegistryReader::RegistryReader(const QString& iniFile) : ini_(std::make_unique<IniFile>(iniFile)) {}

RegistryReader::~RegistryReader() = default;

QString RegistryReader::defaultFile() { return JoinPath(CommonAppDataDir(), QStringLiteral("marvex-registry.ini")); }

bool RegistryReader::keyExists(const QString& rootKey, const QString& keyPath) const {
    const QString key = fullKey(rootKey, keyPath);
    // A key exists when a section has exactly its name or lies below it, compared without case.
    for (const QString& section : ini_->readSections())
        if (section.compare(key, Qt::CaseInsensitive) == 0 || section.startsWith(key + u'\\', Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList RegistryReader::subKeyNames(const QString& rootKey, const QString& keyPath) const {
    const QString prefix = fullKey(rootKey, keyPath) + u'\\';
    QStringList names;
    for (const QString& section : ini_->readSections()) {
        if (!section.startsWith(prefix, Qt::CaseInsensitive)) continue;
        // Only the first step below the prefix counts, so sections "K\a\b" and "K\a" both give
        // "a", listed once.
        const QString name = section.mid(prefix.size()).section(u'\\', 0, 0);
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names << name;
    }
    return names;
}

QVariant RegistryReader::value(const QString& rootKey, const QString& keyPath, const QString& valueName) const {
    const QString key = fullKey(rootKey, keyPath);
    if (!ini_->valueExists(key, valueName)) return QVariant();
    const QString text = ini_->readString(key, valueName);
    if (text.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        // The digits after the prefix are hexadecimal, so "dword:0000001f" gives 31; text that
        // fails to parse comes back as a string.
        const uint number = text.mid(6).trimmed().toUInt(&ok, 16);
        if (ok) return QVariant(int(number));
    }
    return QVariant(text);
}

QVariant ReadRegistryValue(const QString& rootKey, const QString& keyPath, const QString& valueName) {
    try {
        const QVariant v = RegistryReader().value(rootKey, keyPath, valueName);
        // A missing value and a read failure both give 0, the latter after a warning, so a caller
        // cannot tell either from a stored 0.
        return v.isValid() ? v : QVariant(0);
    } catch (const IniFileError& e) {
        qWarning("%s", qPrintable(e.message()));
        return QVariant(0);
    }
}
