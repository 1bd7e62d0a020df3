#pragma once

#include "shared/AccRecord.h"

#include <QStringList>

// The folders of the program initialisation.
//
// From the program file: ProgramDir, its parent ProgramRoot with print, help
// and sql. From the common application-data folder and HomeDir: DataRoot with
// ini, log, temp and data (the default system-database folder), the system ini
// "<DataRoot>/<AppName>.ini", and DocumentsDir. Also TempDir, EbookTempDir, the
// user and computer names. False when the application-data folder cannot be
// determined; the start-up then ends.
bool DeriveSystemFolders(TSystemDef& def, const QString& programFile);

// Creates the derived folders that are missing; returns those it could not create.
QStringList CreateSystemFolders(const TSystemDef& def);

// In a server-based install the Windows user name ("ANONYMOUS" when empty),
// otherwise the computer name ("PCNAME-ERROR" when the system gives none).
QString GetPcName();
