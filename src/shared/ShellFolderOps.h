#pragma once

#include <QString>

// Deleting, copying and moving files and folders with their contents. Both
// refuse an unsafe folder (IsSafeDirectory: blank, the file-system root, a drive
// root) with a message and false.

inline constexpr int ShellOpMove = 1;
inline constexpr int ShellOpCopy = 2;
inline constexpr int ShellOpDelete = 3;

// Operation ShellOpDelete removes the file or folder; with allowUndo it goes to
// the trash. With showErrors a failure is shown. True on success.
bool ShellDeleteDir(const QString& path, int operation, bool allowUndo, bool showErrors);

// ShellOpCopy copies, ShellOpMove moves the file or folder to the target; a
// target that is an existing folder receives it under its own name. Existing
// files are replaced. A failure is shown; any other operation gives false.
bool ShellCopyDir(const QString& source, const QString& target, int operation);
