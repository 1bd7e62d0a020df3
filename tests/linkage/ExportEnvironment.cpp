/*
 * Sets up the per-test environment inside the test's temporary folder: built-in application info,
 * an optional CP932 registry file, and the path of the link ini.
 */
#include "linkage/ExportEnvironment.h"

#include "platform/Cp932Codec.h"
#include "platform/PathUtils.h"
#include "shared/AppInfo.h"

#include <QFile>

ExportEnvironment::ExportEnvironment(const QString& registryText) {
    AppInfoDefaults(AppInfo);
    // An empty text leaves no registry file, and the lookup test expects an empty value in that
    // case.
    if (registryText.isEmpty()) return;
    QFile f(JoinPath(dir_.path(), QStringLiteral("marvex-registry.ini")));
    if (f.open(QIODevice::WriteOnly)) f.write(Cp932::encode(registryText));
}

QString ExportEnvironment::marvexIni() const {
    return JoinPath(dir_.path(), QStringLiteral("dorvan/ambrelzaimu/ini/Marvex.ini"));
}


// Version 10 comes first, so lookups for 11 must choose by version rather than take the first
// section.
QString InstalledProductRegistry() {
    return QStringLiteral(
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\AmbrelZaimu10]\r\nProduct=Ambrel財務10\r\nVersion=10.9.9\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\AmbrelZaimu11]\r\nProduct=Ambrel財務\r\nVersion=11.0.3\r\n");
}
