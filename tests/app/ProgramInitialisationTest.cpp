/*
 * Runs the program start-up against an AppInfo.ini written beside a program file in a temporary
 * folder, with the data home sent to a second temporary folder. The tests check the failure
 * message when the file is missing. When the file is there, they check the folders, database
 * login, data module and edition names that are read. Saved globals and constants restore whatever
 * start-up overwrites.
 */
#include "app/ProgramInitialisation.h"

#include "platform/Cp932Codec.h"
#include "shared/AccRecord.h"
#include "shared/AppConstants.h"
#include "shared/AppInfo.h"
#include "shared/DataModule.h"
#include "shared/DbLoginDefaults.h"
#include "support/EnvGuard.h"
#include "support/RecordingMessageSink.h"
#include "support/SavedGlobals.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProgramInitialisationTest : public ::testing::Test {
protected:
    // Only the path is built; the program file itself is never created.
    void SetUp() override { programFile = QDir(programDir.path()).filePath(QStringLiteral("marvex-rendo")); }
    // Start-up points DM at the fixture's own dm, which dies with the fixture, so the pointer is
    // cleared.
    void TearDown() override { DM = nullptr; }

    // The AppInfo.ini the program ships, in Shift-JIS beside the program file.
    void installShippedAppInfo() {
        QFile source(TestDatabase::sourcePath(QStringLiteral("defaults/AppInfo.ini")));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // The copy in the sources is read as UTF-8 and encoded again as Shift-JIS when installed.
        installAppInfo(QString::fromUtf8(source.readAll()));
    }

    // The application constants the start-up overwrites, restored afterwards.
    struct SavedConstants {
        QString appName = AppName, homeDir = HomeDir, dataFile = DataFile, ebook = EbookDataDir;
        std::array<QString, 6> generations = GenerationFiles;
        ~SavedConstants() {
            AppName = appName;
            HomeDir = homeDir;
            DataFile = dataFile;
            EbookDataDir = ebook;
            GenerationFiles = generations;
        }
    };

    void installAppInfo(const QString& text) {
        QFile target(QDir(programDir.path()).filePath(QStringLiteral("AppInfo.ini")));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(Cp932::encode(text));
    }

    SavedGlobals globals;
    SavedConstants constants;
    QTemporaryDir programDir;
    QTemporaryDir dataHome;
    // This is declared after dataHome because it reads that folder's path. Members are destroyed
    // in reverse order, so the variable is restored before the folder is removed.
    const EnvGuard dataHomeVariable{"MARVEX_DATA_HOME", dataHome.path()};
    QString programFile;
    RecordingMessageSink messages;
    TDM dm;
};

TEST_F(ProgramInitialisationTest, MissingAppInfoEndsWithItsMessage) {
    const ProgramInitialisation init = InitialiseProgram(programFile, dm);
    EXPECT_FALSE(init.ok);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.texts()[0],
              QStringLiteral("アプリケーションの設定ファイル(AppInfo.ini)が見つかりませんでした。\rアプリケーションを強制終了します。"));
    // A failed start-up leaves the data module unset.
    EXPECT_EQ(DM, nullptr);
}

TEST_F(ProgramInitialisationTest, ShippedAppInfoGivesFoldersLoginAndTheDataModule) {
    installShippedAppInfo();
    const ProgramInitialisation init = InitialiseProgram(programFile, dm);
    ASSERT_TRUE(init.ok) << init.failure.toStdString();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(AppInfo.AppTitle, QStringLiteral("Ambrel財務"));
    EXPECT_EQ(AppInfo.DataFile, QStringLiteral("qdacc.fdb"));
    EXPECT_EQ(OemKind, 0);
    const QString root = QDir(dataHome.path()).filePath(QStringLiteral("dorvan/ambrelzaimu"));
    EXPECT_EQ(QDir::cleanPath(SystemDef.DataRoot), QDir::cleanPath(root));
    for (const char* sub : {"ini", "log", "temp"})
        EXPECT_TRUE(QDir(QDir(root).filePath(QLatin1String(sub))).exists()) << sub;
    // The database user is kept upper-cased.
    EXPECT_EQ(SystemDef.DbUser, ShippedDbLogin().user.toUpper());
    EXPECT_FALSE(SystemDef.DbUser.isEmpty());
    EXPECT_EQ(DM, &dm);
}

TEST_F(ProgramInitialisationTest, EditionNamesReplaceTheBuiltInOnes) {
    installAppInfo(QStringLiteral("[Application]\r\nOEM=-\r\n[Zaimu]\r\nAppName=qdother\r\nHomeDir=maker\\product\r\n"
                                  "DataFile=company.fdb\r\nDataInitFile=init%d.fbk\r\n[RErore]\r\nDataDir=ebooks\r\n"));
    const ProgramInitialisation init = InitialiseProgram(programFile, dm);
    ASSERT_TRUE(init.ok) << init.failure.toStdString();
    EXPECT_EQ(DataFile, QStringLiteral("company.fdb"));
    EXPECT_EQ(EbookDataDir, QStringLiteral("ebooks"));
    // The init%d pattern fills generation names 11, 21, 22, 23 and 31, while the fifth name stays
    // acc24.gbk.
    EXPECT_EQ(GenerationFiles, (std::array<QString, 6>{"init11.fbk", "init21.fbk", "init22.fbk", "init23.fbk",
                                                        "acc24.gbk", "init31.fbk"}));
    // The backslash in HomeDir becomes a path separator under the data home.
    const QString root = QDir(dataHome.path()).filePath(QStringLiteral("maker/product"));
    EXPECT_EQ(QDir::cleanPath(SystemDef.DataRoot), QDir::cleanPath(root));
    // The system ini file takes its name from AppName.
    EXPECT_TRUE(SystemDef.SystemIniPath.endsWith(QStringLiteral("qdother.ini")));
    EXPECT_TRUE(QDir(QDir(root).filePath(QStringLiteral("log"))).exists());
}

}  // namespace
