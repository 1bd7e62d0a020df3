/*
 * Deletes, copies and moves files and folder trees with Qt file classes. Both entry points first
 * refuse unsafe paths via IsSafeDirectory and then work on native paths. removeAll and copyAll
 * recurse into folder trees. A move tries a plain rename first and otherwise copies and then
 * removes the source.
 */
#include "shared/ShellFolderOps.h"

#include "platform/FileUtils.h"
#include "platform/MessageSink.h"
#include "platform/PathUtils.h"
#include "shared/DbErrorReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool removeAll(const QString& path) {
    const QFileInfo info(path);
    // A symbolic link to a folder is removed as a link and not followed, so the linked contents
    // stay.
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Copies a file or a folder tree; existing files are replaced.
bool copyAll(const QString& source, const QString& target) {
    const QFileInfo info(source);
    // Anything that is not a folder is copied as a single file over the target.
    if (!info.isDir()) return CopyFileOverwrite(source, target);
    if (!ForceDirs(target)) return false;
    const QDir dir(source);
    // Hidden and system entries are included so the copied tree is complete. The first failing
    // entry stops the copy and leaves what was already copied.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (!copyAll(dir.filePath(name), JoinPath(target, name))) return false;
    return true;
}

}  // namespace

bool ShellDeleteDir(const QString& path, int operation, bool allowUndo, bool showErrors) {
    if (!IsSafeDirectory(path)) {
        ShowCommaMessage(QStringLiteral("ルート・システムディレクトリは、削除できません。<%1> ").arg(path), MessageKind::Error);
        return false;
    }
    // Only deletion is done here; any other operation code returns false without a message.
    if (operation != ShellOpDelete) return false;
    const QString native = NativePath(path);
    // A path that does not exist counts as a failure and is reported when showErrors is set.
    const bool done = QFileInfo::exists(native) && (allowUndo ? QFile::moveToTrash(native) : removeAll(native));
    if (!done && showErrors) ShowError(QStringLiteral("%1 を削除できませんでした。").arg(native));
    return done;
}

bool ShellCopyDir(const QString& source, const QString& target, int operation) {
    if (!IsSafeDirectory(source) || !IsSafeDirectory(target)) {
        ShowCommaMessage(QStringLiteral("指定ディレクトリ[%1->%2]の複写・移動はできません。 ").arg(source, target),
                         MessageKind::Error);
        return false;
    }
    if (operation != ShellOpCopy && operation != ShellOpMove) return false;
    const QString from = NativePath(source);
    QString to = NativePath(target);
    if (!QFileInfo::exists(from)) {
        ShowError(QStringLiteral("%1 が見つかりません。").arg(from));
        return false;
    }
    // For example, source "/x/a" with an existing folder "/y" as target becomes "/y/a"; a target
    // that is not an existing folder is used as the new name itself.
    if (QFileInfo(to).isDir() && !SamePath(from, to)) to = JoinPath(to, ExtractFileName(from));
    // Refuses copying onto itself or into its own subtree, such as "/x/a" into "/x/a/sub", where
    // copyAll would keep descending into what it creates.
    if (SamePath(from, to) || to.startsWith(IncludePathDelim(from))) {
        ShowError(QStringLiteral("%1 を %2 へ複写・移動できません。").arg(from, to));
        return false;
    }
    bool done = false;
    // A rename is tried only when the target does not exist yet; otherwise, or when the rename
    // fails, the copy path below runs.
    if (operation == ShellOpMove && !QFileInfo::exists(to)) done = QDir().rename(from, to);
    // For a move the source is removed only after the whole copy has succeeded.
    if (!done) done = copyAll(from, to) && (operation == ShellOpCopy || removeAll(from));
    if (!done) ShowError(QStringLiteral("%1 を %2 へ複写・移動できませんでした。").arg(from, to));
    return done;
}
