#include "app/Program.h"

#include <QApplication>
#include <QMainWindow>

int RunProgram(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marvex-rendo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Marvex連動コンポーネント"));
    window.resize(640, 480);
    window.show();
    return application.exec();
}
