/*
 * Runs the application: routes the program's messages to message boxes while the message loop
 * runs, shows an empty main window and returns the loop's exit status.
 */
#include "app/Program.h"

#include "forms/MessageBoxSink.h"

#include <QApplication>
#include <QMainWindow>

int RunProgram(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marvex-rendo"));
    MessageBoxSink messageBoxes;
    InstallMessageSink(&messageBoxes);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Marvex連動コンポーネント"));
    window.resize(640, 480);
    window.show();
    const int status = application.exec();
    // Removes the sink before messageBoxes goes out of scope, so no later message reaches a
    // destroyed sink.
    InstallMessageSink(nullptr);
    return status;
}
