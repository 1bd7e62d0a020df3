#pragma once

#include <QString>

// The protected root under user account control: where the system does not let
// an operator save, the program offers the Documents folder instead.
//
// The protected root is the file-system root; user account control is on when
// the registry value "EnableLUA" of
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Policies\System
// is 1.

// The folder is the protected root and user account control is on.
bool IsProtectedSaveRoot(const QString& folder);

// Checks the folder; on the protected root asks whether to save to the Documents
// folder instead: Yes puts the Documents folder in, No gives false. The folder
// comes back with a trailing delimiter in every case.
bool CheckSaveFolderUAC(QString& folder);

// The same for the folder of a file path; Yes keeps the file name and puts it
// into the Documents folder.
bool CheckSaveFileUAC(QString& filePath);
