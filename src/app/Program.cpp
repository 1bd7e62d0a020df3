#include "app/Program.h"

#include "app/ProgramInitialisation.h"
#include "forms/MessageBoxSink.h"
#include "shared/AccRecord.h"
#include "shared/DataModule.h"

#include <QApplication>
#include <QMainWindow>

int RunProgram(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marvex-rendo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Marvex連動コンポーネント"));
    MessageBoxSink messageBoxes;
    InstallMessageSink(&messageBoxes);

    TDM dataModule;
    const ProgramInitialisation init = InitialiseProgram(QApplication::applicationFilePath(), dataModule);
    int status = 1;
    if (init.ok) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Marvex連動コンポーネント"));
        window.resize(640, 480);
        window.show();
        status = application.exec();
    }
    DM = nullptr;
    InstallMessageSink(nullptr);
    return status;
}
