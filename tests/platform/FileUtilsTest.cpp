/*
 * Unit tests of the file, folder and system helpers. They cover creating folders, appending,
 * replacing and copying files, listing subfolders, and picking the data and temp folders from
 * environment variables set through EnvGuard. They also cover special-folder lookup, DPI scaling,
 * frame height adjustment, path name forms and a wait that keeps processing events. The file cases
 * work inside a QTemporaryDir.
 */
#include "platform/FileUtils.h"
#include "platform/UserFolders.h"
#include "platform/SystemInfo.h"
#include "support/EnvGuard.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(FileUtils, FoldersAndFiles) {
    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(ForceDirs(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    // ForceDirs on a folder that already exists still succeeds.
    EXPECT_TRUE(ForceDirs(deep));
    // A drive-letter path and an empty path both fail, and no folder named Q: appears.
    EXPECT_FALSE(ForceDirs(QStringLiteral("Q:\\")));
    EXPECT_FALSE(ForceDirs(QString()));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Q:")));

    const QString file = dir.filePath(QStringLiteral("a/log.txt"));
    // log.txt does not exist yet, so AppendTextToFile throws FileError. AppendToFile then creates
    // the file and returns true.
    EXPECT_THROW(AppendTextToFile(file, "x"), FileError);
    // GetFileSize64 gives 0 for a missing file and -1 for a folder.
    EXPECT_EQ(GetFileSize64(file), 0);
    EXPECT_TRUE(AppendToFile(file, "12345"));
    AppendTextToFile(file, "67");
    EXPECT_EQ(GetFileSize64(file), 7);
    EXPECT_EQ(GetFileSize64(dir.filePath(QStringLiteral("a"))), -1);

    EXPECT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadFileBytes(file), QByteArray("new"));
    // A path below a regular file cannot be created, so both writers return false instead of
    // throwing.
    EXPECT_FALSE(ReplaceFile(dir.filePath(QStringLiteral("a/log.txt/inside")), "x"));
    EXPECT_FALSE(AppendToFile(dir.filePath(QStringLiteral("a/log.txt/inside")), "x"));

    const QString copy = dir.filePath(QStringLiteral("a/b/copy.txt"));
    EXPECT_TRUE(CopyFileOverwrite(file, copy));
    EXPECT_TRUE(ReplaceFile(file, "newer"));
    // A second copy overwrites the existing target.
    EXPECT_TRUE(CopyFileOverwrite(file, copy));
    EXPECT_EQ(ReadFileBytes(copy), QByteArray("newer"));
    EXPECT_FALSE(CopyFileOverwrite(dir.filePath(QStringLiteral("none")), copy));

    // A non-ASCII folder name checks that listing keeps Unicode names.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/データ")));
    // true yields bare names and false full paths; the order is not fixed, so both lists are
    // sorted.
    QStringList names = GetSubFolderList(dir.filePath(QStringLiteral("a")), true);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("b"), QStringLiteral("データ")}));
    QStringList full = GetSubFolderList(dir.filePath(QStringLiteral("a")), false);
    full.sort();
    EXPECT_EQ(full, QStringList({dir.filePath(QStringLiteral("a/b")), dir.filePath(QStringLiteral("a/データ"))}));
    // A blank path and a missing folder both give an empty list.
    EXPECT_TRUE(GetSubFolderList(QStringLiteral(" "), true).isEmpty());
    EXPECT_TRUE(GetSubFolderList(dir.filePath(QStringLiteral("none")), true).isEmpty());
}

TEST(UserFolders, CommonDataFolderAndTemp) {
    struct Case { QString marvex; QString xdg; QString home; QString expected; };
    // MARVEX_DATA_HOME wins and loses its trailing slash. Otherwise an absolute XDG_DATA_HOME is
    // used, while a relative one falls back to HOME/.local/share. With none of the three set, the
    // result is empty.
    const Case cases[] = {
        {QStringLiteral("/tmp/t1/"), QStringLiteral("/x"), QStringLiteral("/h"), QStringLiteral("/tmp/t1")},
        {QString(), QStringLiteral("/x/share"), QStringLiteral("/h"), QStringLiteral("/x/share")},
        {QString(), QStringLiteral("relative"), QStringLiteral("/h"), QStringLiteral("/h/.local/share")},
        {QString(), QString(), QStringLiteral("/h"), QStringLiteral("/h/.local/share")},
        {QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        EnvGuard a("MARVEX_DATA_HOME", c.marvex), b("XDG_DATA_HOME", c.xdg), h("HOME", c.home);
        EXPECT_EQ(CommonAppDataDir(), c.expected) << qPrintable(c.marvex + "|" + c.xdg + "|" + c.home);
    }
    {
        // TEMP takes precedence over the given fallback and loses its trailing slash. With TEMP
        // empty, the fallback is returned.
        EnvGuard t("TEMP", QStringLiteral("/var/tmp/"));
        EXPECT_EQ(GetTempDir(QStringLiteral("/tmp")), QStringLiteral("/var/tmp"));
    }
    {
        EnvGuard t("TEMP", QString());
        EXPECT_EQ(GetTempDir(QStringLiteral("/tmp")), QStringLiteral("/tmp"));
    }
    // The desktop is compared only where the platform reports one; the name lookup ignores case.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty()) {
        EXPECT_EQ(GetSpecialDir(QStringLiteral("DeskTop")), desktop);
    }
    EXPECT_EQ(GetSpecialDir(QStringLiteral("MyDocument")), GetMyDocumentsDir());
    // "windows" maps to the program folder.
    EXPECT_EQ(GetSpecialDir(QStringLiteral("windows")), ProgramFolder());
}

TEST(SystemInfo, ScaleByDpiTruncates) {
    struct Case { int value, numerator, denominator, expected; };
    // value × numerator / denominator, truncated toward zero: 190 × 120 / 96 = 237.5 gives 237 and
    // -237.5 gives -237; 33 × 96 / 120 = 26.4 gives 26; a zero numerator gives 0.
    const Case cases[] = {
        {190, 120, 96, 237}, {10, 96, 96, 10}, {-190, 120, 96, -237}, {100, 144, 96, 150}, {7, 0, 96, 0},
        {33, 96, 120, 26},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleByDpi(c.value, c.numerator, c.denominator), c.expected) << c.value << "*" << c.numerator << "/" << c.denominator;
}

TEST(SystemInfo, AdjustForFrame) {
    struct Case { int height, kind, frame, expected; };
    // With kind 0, frames 0, 3 and 4 leave 648 unchanged. Above 4, kind 0 subtracts (frame - 4) ×
    // 2 and kind 1 twice that: frame 5 gives 646 and 644, and frame 8 gives 640 and 632. Kind 2
    // keeps 648 at frame 5.
    const Case cases[] = {
        {648, 0, 4, 648}, {648, 0, 3, 648}, {648, 0, 0, 648}, {648, 0, 5, 646}, {648, 1, 5, 644},
        {648, 2, 5, 648}, {648, 0, 8, 640}, {648, 1, 8, 632},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustForFrame(c.height, c.kind, c.frame), c.expected) << c.kind << " f=" << c.frame;
}

TEST(FileUtils, ShortAndUniversalNames) {
    QTemporaryDir dir;
    // A trailing slash is dropped, and a missing path throws FileError.
    EXPECT_EQ(GetShortPath(dir.path() + QStringLiteral("/")), dir.path());
    EXPECT_THROW(GetShortPath(dir.filePath(QStringLiteral("none"))), FileError);
    EXPECT_EQ(GetUniversalName(dir.path()), dir.path());  // a local folder stays as it is
    EXPECT_EQ(GetUniversalName(QString()), QString());
}

TEST(SystemInfo, WaitKeepsProcessingEvents) {
    bool fired = false;
    // The 5 ms timer can only fire if WaitMilliSec runs the event loop during its 40 ms wait.
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(WaitMilliSec(40));
    EXPECT_GE(timer.elapsed(), 40);
    EXPECT_TRUE(fired);
}

}  // namespace
