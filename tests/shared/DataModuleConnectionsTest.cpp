/*
 * Drives the data module against local test databases. The tests cover naming databases by install
 * kind and host, connecting the system, company and file-manager databases, and recording opens
 * and closes. They also run the data check hook after a failed open, look up attachments on the
 * server and drop the company file. The fixture builds both databases, points the shared settings,
 * DM and the recorder at them, and clears the pointer globals when it ends.
 */
#include "platform/DbError.h"
#include "platform/FbDatabase.h"
#include "shared/AccRecord.h"
#include "shared/AppConstants.h"
#include "shared/DataModule.h"
#include "shared/DataSetRecorder.h"
#include "shared/HostHooks.h"
#include "support/RecordingMessageSink.h"
#include "support/SavedGlobals.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what the data module asks to be recorded; can be told to fail.
class RecordingRecorder : public TDataSetRecorder {
public:
    // Each call is logged as text, so a test can compare the exact sequence and arguments.
    void RecordOpened(const QString& folder, bool writeDataIni) override {
        calls.append(QStringLiteral("opened %1 ini=%2").arg(folder).arg(writeDataIni));
    }
    void RecordClosing(const QString& folder, bool writeDataIni, bool updateDataList) override {
        calls.append(QStringLiteral("closing %1 ini=%2 list=%3").arg(folder).arg(writeDataIni).arg(updateDataList));
        // The call is logged before the throw, so a test sees both that closing was recorded and
        // that recording failed.
        if (fail) throw std::runtime_error("the data list cannot be written");
    }
    QStringList calls;
    bool fail = false;
};

class DataModuleConnections : public ::testing::Test {
protected:
    DataModuleConnections()
        : system(TestDatabase::fromSchema("system", DataDefFile)),
          company(TestDatabase::fromSchema("company", DataFile)) {
        SystemDef.SystemDir = system.folder();
        SystemDef.DataDir = company.folder();
        SystemDef.HostName = QString();
        SystemDef.DbUser = TestDatabase::user();
        // A distinctive password, so the error log can be searched for it.
        SystemDef.DbPassword = QStringLiteral("a-password");
        SystemDef.LogDir = logs.path();
        SystemDef.DataCheckSwitch = 0;
        InstallKind = 0;
        LogonMode = 0;
        DM = &dm;
        dm.setDataSetRecorder(&recorder);
    }
    ~DataModuleConnections() override {
        // dm and any locals captured by a hook die with the fixture, so the globals pointing to
        // them are cleared.
        DM = nullptr;
        DataCheckProc = nullptr;
    }

    // Declared first, so it outlives every other member.
    SavedGlobals globals;
    TestDatabase system;
    TestDatabase company;
    QTemporaryDir logs;
    RecordingMessageSink messages;
    RecordingRecorder recorder;
    TDM dm;
};

TEST_F(DataModuleConnections, NameFormFollowsInstallKindAndHost) {
    struct Case {
        quint8 installKind;
        const char* host;
        const char* name;
    };
    const Case cases[] = {
        {0, "", "/data/a/qdacc.fdb"},
        {0, "server1", "/data/a/qdacc.fdb"},
        {1, "server1", "server1:/data/a/qdacc.fdb"},
        {1, "127.0.0.1", "/data/a/qdacc.fdb"},
        {2, "192.168.0.5", "192.168.0.5:/data/a/qdacc.fdb"},
        {2, "127.0.0.1", "/data/a/qdacc.fdb"},
    };
    for (const Case& c : cases) {
        InstallKind = c.installKind;
        EXPECT_EQ(TDM::DatabaseName(c.host, "/data/a", "qdacc.fdb"), QString::fromLatin1(c.name)) << c.host;
    }
    InstallKind = 0;
    // Backslashes in the folder become forward slashes.
    EXPECT_EQ(TDM::DatabaseName("", "\\data\\a", "qdacc.fdb"), QStringLiteral("/data/a/qdacc.fdb"));
}

TEST_F(DataModuleConnections, SystemDatabaseConnectsOnceAndReportsFailure) {
    // With 1 as the second argument, a failure is reported and answered with false; the last call
    // below shows that 0 lets DbError through instead.
    ASSERT_TRUE(dm.fnAccDefConnected("", 1));
    EXPECT_EQ(dm.IBDatabaseDEF.databaseName(), QDir(system.folder()).filePath(DataDefFile));
    EXPECT_EQ(dm.IBDatabaseDEF.params(),
              QStringList({"user_name=" + TestDatabase::user(), "password=a-password", "lc_ctype=SJIS_0208"}));
    dm.IBDatabaseDEF.params() = QStringList{"untouched"};
    // Once connected, a second call answers true without rebuilding the parameters, even for
    // another host.
    EXPECT_TRUE(dm.fnAccDefConnected("other-host", 1));
    EXPECT_EQ(dm.IBDatabaseDEF.params(), QStringList{"untouched"});
    dm.IBDatabaseDEF.close();

    SystemDef.SystemDir = logs.filePath("missing");
    EXPECT_FALSE(dm.fnAccDefConnected("", 1));
    // The failure gives exactly one message and a log entry that names the method but not the
    // password.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("システムデータベースの接続処理に失敗しました。")));
    QFile log(QDir(logs.path()).filePath("ErrFbAccess.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.contains("TDM.fnAccDefConnected"));
    EXPECT_FALSE(logged.contains("a-password"));
    EXPECT_THROW(dm.fnAccDefConnected("", 0), DbError);
}

TEST_F(DataModuleConnections, CompanyDatabaseOpensRecordsAndCloses) {
    // An empty folder falls back to SystemDef.DataDir; the third argument asks for the open to be
    // recorded, and a local install records it with the per-data ini.
    ASSERT_TRUE(dm.fnAccDatConnected("", "", 1));
    EXPECT_EQ(dm.IBDatabaseDAT.databaseName(), QDir(company.folder()).filePath(DataFile));
    EXPECT_EQ(recorder.calls, QStringList{"opened " + company.folder() + " ini=1"});

    // A server install records without the per-data ini.
    InstallKind = 1;
    recorder.calls.clear();
    ASSERT_TRUE(dm.fnAccDatConnected("127.0.0.1", company.folder(), 1));
    EXPECT_EQ(recorder.calls, QStringList{"opened " + company.folder() + " ini=0"});

    recorder.calls.clear();
    // The second and third arguments ask to record the close and to update the data list; the
    // close also empties the connection parameters.
    EXPECT_TRUE(dm.fnAccDatDisConnected("", 1, 1));
    EXPECT_EQ(recorder.calls, QStringList{"closing " + company.folder() + " ini=0 list=1"});
    EXPECT_FALSE(dm.IBDatabaseDAT.connected());
    EXPECT_TRUE(dm.IBDatabaseDAT.params().isEmpty());

    // Without recording nothing is recorded; log-on mode 1 never updates the list.
    InstallKind = 0;
    LogonMode = 1;
    ASSERT_TRUE(dm.fnAccDatConnected("", "", 0));
    recorder.calls.clear();
    EXPECT_TRUE(dm.fnAccDatDisConnected("", 0, 1));
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DataModuleConnections, CloseEndsClosedWhenRecordingFails) {
    ASSERT_TRUE(dm.fnAccDatConnected("", "", 0));
    // An open transaction shows that the close ends it too.
    dm.IBTransactionDAT.startTransaction();
    recorder.fail = true;
    // The recorder's exception passes out of the close, yet the database, the transaction and the
    // parameters still end closed.
    EXPECT_THROW(dm.fnAccDatDisConnected("", 1, 0), std::runtime_error);
    EXPECT_FALSE(dm.IBDatabaseDAT.connected());
    EXPECT_FALSE(dm.IBTransactionDAT.inTransaction());
    EXPECT_TRUE(dm.IBDatabaseDAT.params().isEmpty());
}

TEST_F(DataModuleConnections, FailedOpenReportsAndRunsTheDataCheckUnlessAnIoError) {
    QStringList checks;
    DataCheckProc = [&](const QString& host, const QString& folder, quint8 quiet, QVariant& result) {
        checks.append(QStringLiteral("%1|%2|%3").arg(host, folder).arg(quiet));
        result = 0;
    };
    // Switched on, so only the kind of failure decides whether the hook runs.
    SystemDef.DataCheckSwitch = 1;

    // No file: the server's input/output error; no data check.
    EXPECT_FALSE(dm.fnAccDatConnected("", logs.filePath("none"), 0));
    EXPECT_TRUE(checks.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral(
        "ユーザーデータベースの接続処理に失敗しました。\rDBファイルが削除、破損 または 使用中の可能性があります")));

    // A damaged file: the data check runs, quietly.
    QDir(logs.path()).mkpath("broken");
    QFile broken(QDir(logs.filePath("broken")).filePath(DataFile));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A file of filler bytes that exists but is not a database.
    broken.write(QByteArray(16384, 'x'));
    broken.close();
    EXPECT_FALSE(dm.fnAccDatConnected("", logs.filePath("broken"), 1));
    // The hook gets the host, the folder, and the connect's third argument as its quiet flag;
    // nothing is recorded because the open failed.
    EXPECT_EQ(checks, QStringList{"|" + logs.filePath("broken") + "|1"});
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(DataModuleConnections, DataCheckRunsOnlyWhenForcedOrSwitchedOn) {
    struct Case {
        quint8 force;
        int switchValue;
        bool hookSet;
        int result;
    };
    const Case cases[] = {
        {0, 0, true, 1}, {1, 0, true, 0}, {0, 1, true, 0}, {1, 1, false, 1}, {2, 0, true, 1},
    };
    for (const Case& c : cases) {
        SystemDef.DataCheckSwitch = c.switchValue;
        int calls = 0;
        // Reset each round, so a hook from the previous case cannot answer.
        DataCheckProc = nullptr;
        if (c.hookSet)
            DataCheckProc = [&](const QString&, const QString&, quint8, QVariant& result) {
                ++calls;
                result = 0;
            };
        EXPECT_EQ(dm.CallDataCheck("h", "f", c.force, 0), c.result) << int(c.force) << c.switchValue;
        EXPECT_EQ(calls, c.result == 0 ? 1 : 0);
    }
}

TEST_F(DataModuleConnections, AttachedDatabaseIsFoundOnTheServer) {
    // The server lists attachments to its administrator only.
    SystemDef.DbUser = QStringLiteral("SYSDBA");
    ASSERT_TRUE(dm.fnAccDatConnected("", "", 0));
    // keep = 1: the module's own connection stays and is found.
    EXPECT_TRUE(dm.AccDatInConnection(1, "", 1, company.folder()));
    // keep = 0: it is closed for the question, so nothing else holds the file,
    // and reconnected afterwards.
    EXPECT_FALSE(dm.AccDatInConnection(1, "", 0, company.folder()));
    EXPECT_TRUE(dm.IBDatabaseDAT.connected());
    {
        FbDatabase other;
        company.attach(other);
        // A second attachment from outside the module is found, even while keep 0 closes the
        // module's own.
        EXPECT_TRUE(dm.AccDatInConnection(1, "", 0, company.folder()));
    }
    // A first argument of 0 looks for the system database, which is not found before
    // fnAccDefConnected and is found after it with keep 1.
    EXPECT_FALSE(dm.AccDatInConnection(0, "", 0, system.folder()));
    ASSERT_TRUE(dm.fnAccDefConnected("", 1));
    EXPECT_TRUE(dm.AccDatInConnection(0, "", 1, system.folder()));
    // A blank folder answers false without a message.
    EXPECT_FALSE(dm.AccDatInConnection(1, "", 0, "  "));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(DataModuleConnections, AttachmentQueryRefusedToAnOrdinaryUserIsReported) {
    // The fixture's user is not the administrator, so listing attachments fails.
    ASSERT_TRUE(dm.fnAccDatConnected("", "", 0));
    EXPECT_FALSE(dm.AccDatInConnection(1, "", 0, company.folder()));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("データベースの使用情報の取得に失敗しました。")));
    EXPECT_TRUE(dm.IBDatabaseDAT.connected());  // reopened after the failure
}

TEST_F(DataModuleConnections, DropDeletesTheCompanyDatabase) {
    const QString file = QDir(company.folder()).filePath(DataFile);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(dm.AccDatDropDatabase("", company.folder()));
    EXPECT_FALSE(QFile::exists(file));
    // An empty folder answers false and reports nothing, while dropping the already dropped folder
    // below reports one message.
    EXPECT_FALSE(dm.AccDatDropDatabase("", ""));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(dm.AccDatDropDatabase("", company.folder()));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(
        QStringLiteral("ユーザーデータベースの削除処理に失敗しました。\r接続パスを確認して下さい。")));
}

TEST_F(DataModuleConnections, FileManagerDatabaseOnlyWhenItsFileExists) {
    // The fixture's system folder holds no qdfileman.fdb, so there is no connection and no
    // message.
    EXPECT_FALSE(dm.fnFileManConnected(""));
    TestDatabase fileman = TestDatabase::fromSchema("fileman", "qdfileman.fdb");
    SystemDef.SystemDir = fileman.folder();
    EXPECT_TRUE(dm.fnFileManConnected(""));
    EXPECT_TRUE(dm.IBFileMan.connected());
    EXPECT_TRUE(messages.messages().isEmpty());
}

}  // namespace
