#pragma once

#include <QString>

// The one path helper of the program. Paths are native ("/"-separated); a
// stored "\"-separated form (from settings, the data list or older files) is
// accepted wherever a path is read and turned into the native form. Case is kept
// and compared exactly.

// "\" becomes "/", doubled and trailing separators and "." steps go:
// "\ambrelzaimu\data\" → "/ambrelzaimu/data", "dorvan\ambrelzaimu" → "dorvan/ambrelzaimu".
QString NativePath(const QString& path);

// Folder and name joined by one separator; either part may be empty or a stored form.
QString JoinPath(const QString& folder, const QString& name);

QString ExtractFileDir(const QString& path);   // "/a/b/c.txt" → "/a/b"; "c.txt" → ""
QString ExtractFileName(const QString& path);  // "/a/b/c.txt" → "c.txt"

// Whether two paths name the same place, written natively or in a stored form.
bool SamePath(const QString& a, const QString& b);

QString ExcludePathDelim(const QString& path);  // "/a/b/" → "/a/b"; "/" stays "/"
QString IncludePathDelim(const QString& path);  // "/a/b" → "/a/b/"

// A drive root in stored form: "C:\", "c:/", "D:".
bool IsDriveRoot(const QString& path);

// False for a blank path, the file-system root and a drive root in stored form
// ("C:\", "c:", "D:"); true otherwise. Folder operations that delete, copy or
// move refuse unsafe folders.
bool IsSafeDirectory(const QString& path);
