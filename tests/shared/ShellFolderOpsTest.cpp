/*
 * Checks ShellCopyDir and ShellDeleteDir. Root and drive paths, and copies with an empty path, are
 * refused with an Error message naming the paths. Copying into an existing folder creates a
 * subfolder under the source's name and replaces its files; a new name becomes the target, and a
 * move removes the source. A copy into its own subfolder, from a missing source or with an unknown
 * operation does nothing. ShellDeleteDir's last flag decides whether a failed delete shows a
 * message.
 */
#include "shared/ShellFolderOps.h"
#include "support/RecordingMessageSink.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Parent folders are created first so nested test files can be written in one call; the file is
// closed when f goes out of scope.
void makeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ShellFolderOps, UnsafeFoldersAreRefusedWithTheirMessage) {
    RecordingMessageSink sink;
    struct Case { QString source; QString target; int operation; QString message; };
    // The paths appear in the message exactly as given, empty ones included, so the text shows
    // which argument was refused.
    const Case cases[] = {
        {QStringLiteral("c:\\"), QString(), ShellOpDelete, QStringLiteral("ルート・システムディレクトリは、削除できません。<c:\\> \r")},
        {QStringLiteral("/"), QString(), ShellOpDelete, QStringLiteral("ルート・システムディレクトリは、削除できません。</> \r")},
        {QStringLiteral("/tmp/x"), QStringLiteral("D:"), ShellOpCopy, QStringLiteral("指定ディレクトリ[/tmp/x->D:]の複写・移動はできません。 \r")},
        {QString(), QStringLiteral("/tmp/x"), ShellOpMove, QStringLiteral("指定ディレクトリ[->/tmp/x]の複写・移動はできません。 \r")},
    };
    for (const Case& c : cases) {
        sink.clear();
        const bool result = c.operation == ShellOpDelete ? ShellDeleteDir(c.source, c.operation, false, true)
                                                         : ShellCopyDir(c.source, c.target, c.operation);
        EXPECT_FALSE(result);
        EXPECT_EQ(sink.texts(), QStringList({c.message}));
        EXPECT_EQ(sink.messages().value(0).kind, MessageKind::Error);
    }
    // The root folder must still exist after the refused delete.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/")).isDir());
}

TEST(ShellFolderOps, CopyMoveAndDelete) {
    RecordingMessageSink sink;
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    makeFile(src + QStringLiteral("/qdacc.fdb"), "db");
    makeFile(src + QStringLiteral("/sub/qdacc.ini"), "ini");
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("dest"))));
    // An older file already at the destination shows that the copy overwrites it.
    makeFile(dir.filePath(QStringLiteral("dest/src/qdacc.fdb")), "old");

    // Into an existing folder under the source's own name, replacing files.
    EXPECT_TRUE(ShellCopyDir(src, dir.filePath(QStringLiteral("dest")), ShellOpCopy));
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("dest/src/qdacc.fdb"))), QByteArray("db"));
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("dest/src/sub/qdacc.ini"))), QByteArray("ini"));
    EXPECT_TRUE(QFileInfo::exists(src));

    // A new name: the folder becomes the target.
    EXPECT_TRUE(ShellCopyDir(src, dir.filePath(QStringLiteral("moved")), ShellOpMove));
    EXPECT_FALSE(QFileInfo::exists(src));
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("moved/sub/qdacc.ini"))), QByteArray("ini"));

    // Into itself, from nowhere, or an unknown operation: nothing happens.
    EXPECT_FALSE(ShellCopyDir(dir.filePath(QStringLiteral("moved")), dir.filePath(QStringLiteral("moved/sub")), ShellOpCopy));
    EXPECT_FALSE(ShellCopyDir(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("x")), ShellOpCopy));
    EXPECT_FALSE(ShellCopyDir(dir.filePath(QStringLiteral("moved")), dir.filePath(QStringLiteral("x")), 4));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("moved/sub/qdacc.ini"))));
    // Two of the three refused calls show a message.
    EXPECT_EQ(sink.messages().size(), 2);

    sink.clear();
    EXPECT_TRUE(ShellDeleteDir(dir.filePath(QStringLiteral("moved")), ShellOpDelete, false, true));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("moved"))));
    // Deleting a folder that is gone returns false; with the last argument false nothing is shown,
    // with true one message is shown.
    EXPECT_FALSE(ShellDeleteDir(dir.filePath(QStringLiteral("moved")), ShellOpDelete, false, false));
    EXPECT_TRUE(sink.messages().isEmpty());
    EXPECT_FALSE(ShellDeleteDir(dir.filePath(QStringLiteral("moved")), ShellOpDelete, false, true));
    EXPECT_EQ(sink.messages().size(), 1);
}

}  // namespace
