/*
 * System queries plus helpers for waiting, DPI scaling and frame-height correction; the functions
 * share no state.
 */
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

QString GetWinUserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString GetComputerHostName() { return QSysInfo::machineHostName(); }

bool WaitMilliSec(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Zero or a negative time returns at once without processing events; the result is always
    // true.
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

int ScaleByDpi(int value, int numerator, int denominator) {
    if (denominator == 0) {
        const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr;
        // Without a GUI application no screen is asked and 96 is used. For example, value 100 with
        // numerator 144 on a 96 dpi screen gives 150.
        denominator = screen ? qRound(screen->logicalDotsPerInch()) : 96;
    }
    if (numerator == denominator) return value;
    const double factor = double(numerator) / double(denominator);
    return int(double(value) * factor);
}

int AdjustForFrame(int height, int kind, int frameHeight) {
    const int f2 = 2 * frameHeight;
    // A frame height of 4, or of 3 or less, leaves the height unchanged. A frame height of 5 gives
    // height - 2 for kind 0 and height - 4 for kind 1.
    if (f2 == 8 || f2 <= 6) return height;
    if (kind == 0) return height - f2 + 8;
    if (kind == 1) return height - 2 * f2 + 16;
    return height;
}
