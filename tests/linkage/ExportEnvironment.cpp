#include "linkage/ExportEnvironment.h"

#include "platform/Cp932Codec.h"
#include "platform/PathUtils.h"
#include "shared/AppInfo.h"

#include <QFile>

ExportEnvironment::ExportEnvironment(const QString& registryText) : oldHome_(qgetenv("MARVEX_DATA_HOME")) {
    qputenv("MARVEX_DATA_HOME", QFile::encodeName(dir_.path()));
    AppInfoDefaults(AppInfo);
    if (registryText.isEmpty()) return;
    QFile f(JoinPath(dir_.path(), QStringLiteral("marvex-registry.ini")));
    if (f.open(QIODevice::WriteOnly)) f.write(Cp932::encode(registryText));
}

ExportEnvironment::~ExportEnvironment() {
    if (oldHome_.isNull())
        qunsetenv("MARVEX_DATA_HOME");
    else
        qputenv("MARVEX_DATA_HOME", oldHome_);
}

QString ExportEnvironment::marvexIni() const {
    return JoinPath(dir_.path(), QStringLiteral("dorvan/ambrelzaimu/ini/Marvex.ini"));
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString InstalledProductRegistry() {
    return QStringLiteral(
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\AmbrelZaimu10]\r\nProduct=Ambrel財務10\r\nVersion=10.9.9\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\AmbrelZaimu11]\r\nProduct=Ambrel財務\r\nVersion=11.0.3\r\n");
}
