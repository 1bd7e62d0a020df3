#pragma once

#include "support/EnvGuard.h"

#include <QString>
#include <QTemporaryDir>

// A common application-data folder of its own for one test, with the built-in
// application information and a registry file of the given text (no file when empty).
class ExportEnvironment {
public:
    explicit ExportEnvironment(const QString& registryText = QString());

    QString dataHome() const { return dir_.path(); }
    QString marvexIni() const;

private:
    QTemporaryDir dir_;
    EnvGuard dataHome_{"MARVEX_DATA_HOME", dir_.path()};
};

// The registry of an installed accounting product 11.0.3, after an older 10.
QString InstalledProductRegistry();
