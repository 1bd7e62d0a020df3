#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;

// The hooks through which framework screens reach the host (the shell). The
// shell sets some of them when its main window is created and clears them when
// it is destroyed; an unset hook means no host is present. Callers go through
// the Call... helpers, which call a hook only when it is set.

using TMenuHostProc = std::function<int(int code, const QString& text)>;
using TMenuReloadProc = std::function<void(int value)>;
using TFormActivateProc = std::function<void(QObject* form, QObject* other)>;
using TMenuStatusRefreshProc = std::function<void(int kind, int value)>;
using TMenuStatusTextProc = std::function<void(int kind, const QString& text, int value, const QString& text2)>;
using TStartModuleProc = std::function<int(const QString& moduleName, int mode, const QString& parameterLines)>;
using TDataCheckProc =
    std::function<void(const QString& host, const QString& dataFolder, quint8 quiet, QVariant& result)>;

extern TMenuHostProc MenuHostProc;
extern TMenuReloadProc MenuReloadProc;
extern TFormActivateProc FormActivateProc;
extern TMenuStatusRefreshProc MenuStatusRefreshProc;
extern TMenuStatusTextProc MenuStatusTextProc;
extern TStartModuleProc StartModuleProc;
extern TDataCheckProc DataCheckProc;

// The hook's answer, or nothing when the hook is not set.
std::optional<int> CallMenuHost(int code, const QString& text);
std::optional<int> CallStartModule(const QString& moduleName, int mode, const QString& parameterLines);
// The check's result converted to an integer (non-zero: the data passed).
std::optional<int> CallDataCheck(const QString& host, const QString& dataFolder, quint8 quiet);

// True when the hook was set and called.
bool CallMenuReload(int value);
bool CallFormActivate(QObject* form, QObject* other);
bool CallMenuStatusRefresh(int kind, int value);
bool CallMenuStatusText(int kind, const QString& text, int value, const QString& text2);
