#pragma once

#include <QString>

// Where the program and its users keep files: native paths without a trailing
// separator.

// The folder shared by all users for the program's data: MARVEX_DATA_HOME when
// it names one, then XDG_DATA_HOME, then .local/share in the home folder.
// Empty when none of them gives an absolute path.
QString CommonAppDataDir();

// The folder of the running executable.
QString ProgramFolder();

// The user's Documents folder; the program's folder when the system gives none.
QString GetMyDocumentsDir();

// "desktop" (any case) the desktop folder, "mydocument" the Documents folder;
// any other name, or a folder the system does not give, the program's folder.
QString GetSpecialDir(const QString& name);

// The folder named by the environment variable TEMP, else the given default.
QString GetTempDir(const QString& defaultDir);
