/*
 * Reads one value of the installed product from the local-machine registry and, for "rootdir",
 * turns the stored folder into the folder of the requested version and edition.
 */
#include "linkage/ProductRegistry.h"

#include "platform/IniFile.h"
#include "platform/PathUtils.h"
#include "platform/RegistryReader.h"
#include "shared/AppInfo.h"

namespace {

const QString LocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// Pads to at least two digits, so 5 gives "05" and 123 stays "123".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString GetProductRegValue(int version, int editionIndex, const QString& valueName) {
    QString result;
    try {
        const RegistryReader registry;
        const QString makerKey = AppInfo.AppRegKey;
        if (!registry.keyExists(LocalMachine, makerKey)) return QString();
        const QString keyWord = AppInfo.ZaimuRegKey.toLower() + twoDigits(version);
        const QStringList subKeys = registry.subKeyNames(LocalMachine, makerKey);
        // Walks the sub-keys from the end, so the last name that contains the key word wins; when
        // none matches, result stays empty.
        for (auto it = subKeys.crbegin(); it != subKeys.crend(); ++it) {
            if (!it->toLower().contains(keyWord)) continue;
            result = registry.value(LocalMachine, makerKey + u'\\' + *it, valueName).toString();
            break;
        }
    } catch (const IniFileError&) {
        return QString();  // an unreadable registry file is a registry without the product
    }
    if (result.isEmpty() || valueName.toLower() != QLatin1String("rootdir")) return result;
    // Example: version 5 with edition index 2 joins the key word, "13" and 'c' under the stored
    // folder; an edition index of 0 adds no letter.
    QString folder = AppInfo.ZaimuRegKey.toLower() + twoDigits(version + 8);
    if (editionIndex > 0) folder += QChar(char16_t(u'a' + editionIndex));
    return JoinPath(result, folder);
}
