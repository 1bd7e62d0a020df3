/*
 * Holds the host's callbacks as globals, empty until the host installs them, and wraps each in a
 * Call function that does nothing when its callback is missing: it gives an empty optional for the
 * calls with a result and false for the others.
 */
#include "shared/HostHooks.h"

TMenuHostProc MenuHostProc;
TMenuReloadProc MenuReloadProc;
TFormActivateProc FormActivateProc;
TMenuStatusRefreshProc MenuStatusRefreshProc;
TMenuStatusTextProc MenuStatusTextProc;
TStartModuleProc StartModuleProc;
TDataCheckProc DataCheckProc;

std::optional<int> CallMenuHost(int code, const QString& text) {
    if (!MenuHostProc) return std::nullopt;
    return MenuHostProc(code, text);
}

std::optional<int> CallStartModule(const QString& moduleName, int mode, const QString& parameterLines) {
    if (!StartModuleProc) return std::nullopt;
    return StartModuleProc(moduleName, mode, parameterLines);
}

std::optional<int> CallDataCheck(const QString& host, const QString& dataFolder, quint8 quiet) {
    if (!DataCheckProc) return std::nullopt;
    // The result starts at 0, so a hook that leaves it untouched, or stores something that does
    // not convert to an integer, gives 0; only a missing hook gives an empty optional.
    QVariant result(0);
    DataCheckProc(host, dataFolder, quiet, result);
    return result.toInt();
}

bool CallMenuReload(int value) {
    if (!MenuReloadProc) return false;
    MenuReloadProc(value);
    return true;
}

bool CallFormActivate(QObject* form, QObject* other) {
    if (!FormActivateProc) return false;
    FormActivateProc(form, other);
    return true;
}

bool CallMenuStatusRefresh(int kind, int value) {
    if (!MenuStatusRefreshProc) return false;
    MenuStatusRefreshProc(kind, value);
    return true;
}

bool CallMenuStatusText(int kind, const QString& text, int value, const QString& text2) {
    if (!MenuStatusTextProc) return false;
    MenuStatusTextProc(kind, text, value, text2);
    return true;
}
