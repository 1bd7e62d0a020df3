/*
 * Reads the port from "port" in the folder that MARVEX_FBSERVER_STATE names, giving empty text
 * when the variable is unset or the file is unreadable.
 */
#include "server/LoopbackServer.h"

#include <QDir>
#include <QFile>

QString LoopbackServerPort() {
    const QString state = qEnvironmentVariable("MARVEX_FBSERVER_STATE");
    if (state.isEmpty()) return {};
    QFile file(QDir(state).filePath(QStringLiteral("port")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}
