#pragma once

#include <QString>

class TDM;

// The start-up work done before the main window appears: the application
// information from AppInfo.ini beside the program, the folders of the install
// (created when missing), the database login the install starts with, and the
// data module. A failure has been shown as an error message; the program
// then ends.
struct ProgramInitialisation {
    bool ok = false;
    QString failure;  // the message shown when not ok
};

ProgramInitialisation InitialiseProgram(const QString& programFile, TDM& dataModule);
