/*
 * Checks that DeriveSystemFolders lays out the program folders around the executable path and the
 * data folders under the data home given by MARVEX_DATA_HOME. It then checks that
 * CreateSystemFolders makes those folders and that GetPcName answers according to InstallKind.
 * EnvGuard and SavedGlobals put the environment variable, SystemDef and the install mode back when
 * the test ends.
 */
#include "shared/AppConstants.h"
#include "shared/SystemFolders.h"
#include "support/EnvGuard.h"
#include "support/SavedGlobals.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SystemFolders, DerivesAndCreatesTheProgramFolders) {
    QTemporaryDir dir;
    // Pointing the data home into the temporary folder keeps every derived and created folder
    // inside it.
    const EnvGuard dataHome("MARVEX_DATA_HOME", dir.filePath(QStringLiteral("common")));
    const SavedGlobals globals;
    // SavedGlobals is made first, so this change and the later ones are undone after the test.
    InstallKind = 0;

    TSystemDef def;
    // The executable's folder becomes ProgramDir and its parent ProgramRoot; print, help and sql
    // sit beside bin under that root.
    ASSERT_TRUE(DeriveSystemFolders(def, dir.filePath(QStringLiteral("install/bin/marvex-rendo"))));
    const QString common = dir.filePath(QStringLiteral("common"));
    struct Case { QString actual; QString expected; };
    const Case cases[] = {
        {def.ProgramDir, dir.filePath(QStringLiteral("install/bin"))},
        {def.ProgramRoot, dir.filePath(QStringLiteral("install"))},
        {def.PrintDir, dir.filePath(QStringLiteral("install/print"))},
        {def.HelpDir, dir.filePath(QStringLiteral("install/help"))},
        {def.SqlDir, dir.filePath(QStringLiteral("install/sql"))},
        {def.DataRoot, common + QStringLiteral("/dorvan/ambrelzaimu")},
        {def.SystemIniPath, common + QStringLiteral("/dorvan/ambrelzaimu/qdzaimu.ini")},
        {def.IniDir, common + QStringLiteral("/dorvan/ambrelzaimu/ini")},
        {def.LogDir, common + QStringLiteral("/dorvan/ambrelzaimu/log")},
        {def.DataTempDir, common + QStringLiteral("/dorvan/ambrelzaimu/temp")},
        {def.SystemDir, common + QStringLiteral("/dorvan/ambrelzaimu/data")},
        {def.EbookTempDir, def.TempDir + QStringLiteral("/qdzview")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    // Only the tail of DocumentsDir is checked, not its base.
    EXPECT_TRUE(def.DocumentsDir.endsWith(QStringLiteral("/dorvan/ambrelzaimu")));
    EXPECT_FALSE(def.ComputerName.isEmpty());

    // An empty result is expected when every folder can be made; the loop below then confirms each
    // one exists.
    EXPECT_TRUE(CreateSystemFolders(def).isEmpty());
    for (const QString& folder : {def.PrintDir, def.SqlDir, def.IniDir, def.LogDir, def.DataTempDir, def.SystemDir})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << qPrintable(folder);

    // A server-based install reports the user name in place of the computer name.
    InstallKind = 2;
    SystemDef.WinUserName = QStringLiteral("keiri");
    EXPECT_EQ(GetPcName(), QStringLiteral("keiri"));
    SystemDef.WinUserName.clear();
    // With no user name set, a server-based install reports "ANONYMOUS".
    EXPECT_EQ(GetPcName(), QStringLiteral("ANONYMOUS"));
}

}  // namespace
