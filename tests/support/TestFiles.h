#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file as they are on disk; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
