#pragma once

#include <QString>

// The special folders of the program, as native paths without a trailing
// separator.

// The common application-data folder: $MARVEX_DATA_HOME when set (tests),
// else $XDG_DATA_HOME, else ~/.local/share. Empty when none can be determined.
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
