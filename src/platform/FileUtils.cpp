/*
 * Small file-system helpers that put each path through NativePath, so stored "\" forms work, and
 * then lean on Qt's file classes. Two error styles sit side by side: AppendTextToFile and
 * GetShortPath raise FileError, while the others report through their result or an empty list.
 * Writes that replace a whole file go through QSaveFile, so the target changes only when commit
 * succeeds.
 */
#include "platform/FileUtils.h"

#include "platform/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

// toStdString gives UTF-8, so message() in the header gets the same text back with fromUtf8.
FileError::FileError(const QString& message) : std::runtime_error(message.toStdString()) {}

bool ForceDirs(const QString& folder) {
    const QString trimmed = folder.trimmed();
    if (trimmed.isEmpty()) return false;
    // A stored drive root such as "C:\" is refused before it is turned into a native path.
    if (IsDriveRoot(trimmed)) return false;
    const QString path = NativePath(trimmed);
    if (QFileInfo(path).isDir()) return true;
    return QDir().mkpath(path);
}

qint64 GetFileSize64(const QString& fileName) {
    const QFileInfo info(NativePath(fileName));
    // A missing file gives 0 and a folder gives -1, so a size of 0 alone does not tell a missing
    // file from an empty one.
    if (!info.exists()) return 0;
    if (!info.isFile()) return -1;
    return info.size();
}

void AppendTextToFile(const QString& fileName, const QByteArray& bytes) {
    const QString path = NativePath(fileName);
    // Unlike AppendToFile, the file must already exist; checking first means a missing file is
    // reported instead of being created by open.
    if (!QFileInfo(path).isFile()) throw FileError(QStringLiteral("ファイルが見つかりません。%1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append) || file.write(bytes) != bytes.size())
        throw FileError(QStringLiteral("ファイルに書き込めません。%1 %2").arg(path, file.errorString()));
}

bool CopyFileOverwrite(const QString& source, const QString& target) {
    QFile in(NativePath(source));
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(NativePath(target));
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        // On a read error or a short write the function returns without commit, and QSaveFile
        // drops its temporary file, so the target keeps its old content.
        if (n < 0) return false;
        if (n == 0) break;
        if (out.write(buffer, n) != n) return false;
    }
    return out.commit();
}

QStringList GetSubFolderList(const QString& folder, bool namesOnly) {
    QStringList result;
    if (folder.trimmed().isEmpty()) return result;
    const QDir dir(NativePath(folder));
    if (!dir.exists()) return result;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : names) result << (namesOnly ? name : JoinPath(dir.path(), name));
    return result;
}

bool AppendToFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(NativePath(fileName));
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

bool ReplaceFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(NativePath(fileName));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString GetShortPath(const QString& path) {
    const QString native = NativePath(path);
    if (native.isEmpty() || !QFileInfo::exists(native)) throw FileError(QStringLiteral("ファイルが見つかりません。"));
    return native;
}

QString GetUniversalName(const QString& path) {
    if (path.isEmpty()) return path;
    const QString native = NativePath(path);
    const QStorageInfo storage(native);
    if (!storage.isValid()) return path;
    static const QList<QByteArray> networkTypes = {"cifs", "smb3", "smbfs", "nfs", "nfs4"};
    if (!networkTypes.contains(storage.fileSystemType())) return path;
    const QString device = QString::fromLocal8Bit(storage.device());
    // This is the part of the path below the mount point: with mount root "/mnt/s", device
    // "//srv/share" and file "/mnt/s/a/b.txt" it is "a/b.txt", giving "//srv/share/a/b.txt". The
    // mount root itself gives ".", and then the result is the device alone.
    const QString rest = QDir(storage.rootPath()).relativeFilePath(QFileInfo(native).absoluteFilePath());
    return rest == QLatin1String(".") ? device : JoinPath(device, rest);
}
