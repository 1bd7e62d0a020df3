#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Small file helpers. Paths may be native or stored "\" forms.

class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// True when the folder exists; otherwise creates it with its missing parents
// and tells whether that worked. A drive root in stored form is never created.
bool ForceDirs(const QString& folder);

// Size of the file; 0 when it does not exist, -1 when it cannot be queried.
qint64 GetFileSize64(const QString& fileName);

// Appends the bytes at the end of an existing file; a missing or unwritable
// file raises FileError.
void AppendTextToFile(const QString& fileName, const QByteArray& bytes);

// Copies one file, replacing the target through a temporary file.
bool CopyFileOverwrite(const QString& source, const QString& target);

// The sub-folders of a folder in the order the file system gives them, as bare
// names or as full paths. A blank or missing folder gives an empty list.
QStringList GetSubFolderList(const QString& folder, bool namesOnly);

// The short form of an existing path. This file system has no short names, so
// it is the path itself; a missing path raises FileError "ファイルが見つかりません。".
QString GetShortPath(const QString& path);

// For a path on a network file system (CIFS/SMB, NFS) the server's name of it:
// "//server/share/rest" or "server:/export/rest"; any other path, and an empty
// one, unchanged.
QString GetUniversalName(const QString& path);

// For logs: append (creating the file) or replace the whole content through a
// temporary file. They report failure by their result and never raise.
bool AppendToFile(const QString& fileName, const QByteArray& bytes);
bool ReplaceFile(const QString& fileName, const QByteArray& bytes);
