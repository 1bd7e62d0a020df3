/*
 * Runs the data module as a server install against the loopback server. The fixture points the
 * shared settings and the global module pointer at a fresh company database. The tests open that
 * database over TCP, round-trip text, find it among the server's attachments, report a bad login
 * and drop the file.
 */
#include "platform/FbQuery.h"
#include "server/LoopbackServer.h"
#include "shared/AccRecord.h"
#include "shared/AppConstants.h"
#include "shared/DataModule.h"
#include "shared/OwnTransaction.h"
#include "support/RecordingMessageSink.h"
#include "support/SavedGlobals.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The data module in a server install, against the loopback server of the
// ctest fixture "fbserver".
class RemoteDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        const QString port = LoopbackServerPort();
        ASSERT_FALSE(port.isEmpty()) << "no loopback server: run through ctest (fixture fbserver)";
        host = QStringLiteral("localhost/") + port;
        const DbLoginDefaults login = TestDatabase::login();
        company.emplace(TestDatabase::fromSchema("company", DataFile));
        SystemDef.HostName = host;
        SystemDef.DataDir = company->folder();
        SystemDef.DbUser = login.user;
        SystemDef.DbPassword = login.password;
        SystemDef.LogDir = logs.path();
        // Install kind 1 is a server install, where the host prefixes the database name.
        InstallKind = 1;
        DM = &dm;
    }
    void TearDown() override {
        // An empty host means SetUp stopped at its assertion before it set the globals, so there
        // is nothing to undo.
        if (host.isEmpty()) return;
        DM = nullptr;
        dm.IBDatabaseDAT.close();
    }

    // Declared first, so it is constructed before every other member, dm included, and destroyed
    // after them.
    SavedGlobals globals;
    QString host;
    std::optional<TestDatabase> company;
    QTemporaryDir logs;
    RecordingMessageSink messages;
    TDM dm;
};

TEST_F(RemoteDatabase, ServerInstallOpensTheCompanyDatabaseOverTcp) {
    ASSERT_TRUE(dm.fnAccDatConnected("", "", 0)) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(dm.IBDatabaseDAT.databaseName(), host + ":" + QDir(company->folder()).filePath(DataFile));
    OwnTransaction own(dm.IBTransactionDAT);
    FbQuery q(&dm.IBDatabaseDAT);
    q.setSql("SELECT MON$REMOTE_PROTOCOL, CAST(:T AS VARCHAR(10)) AS T, "
             "CAST(CAST(:T AS VARCHAR(10)) AS VARCHAR(20) CHARACTER SET OCTETS) AS RAW "
             "FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    // The cast to OCTETS in the statement exposes the bytes the server holds, so both the returned
    // text and its stored encoding are compared.
    q.paramByName("T").setString(QString::fromUtf8("～－∥表"));
    q.open();
    EXPECT_EQ(q.field(0).asString().trimmed(), QStringLiteral("TCPv4"));
    EXPECT_EQ(q.field(1).asString(), QString::fromUtf8("～－∥表"));
    EXPECT_EQ(q.field(2).asBytes(), QByteArray("\x81\x60\x81\x7C\x81\x61\x95\x5C"));
    own.commit();

    // The server's list of attachments holds the file while it is open.
    EXPECT_TRUE(dm.AccDatInConnection(1, "", 1, company->folder()));
    // With keep 0 the module's own attachment is dropped for the lookup, so none is found; the
    // next line checks that it was reopened.
    EXPECT_FALSE(dm.AccDatInConnection(1, "", 0, company->folder()));
    EXPECT_TRUE(dm.IBDatabaseDAT.connected());
    EXPECT_TRUE(dm.fnAccDatDisConnected("", 0, 0));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(RemoteDatabase, WrongPasswordIsReportedWithoutThePassword) {
    SystemDef.DbPassword = QStringLiteral("not-the-password");
    EXPECT_FALSE(dm.fnAccDatConnected("", "", 0));
    ASSERT_EQ(messages.messages().size(), 1);
    QFile log(QDir(logs.path()).filePath("ErrFbAccess.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // The log holds the server's error number but not the password.
    EXPECT_TRUE(logged.contains("335544472")) << logged.toStdString();
    EXPECT_FALSE(logged.contains("not-the-password"));
}

TEST_F(RemoteDatabase, DropGoesThroughTheServer) {
    const QString file = QDir(company->folder()).filePath(DataFile);
    EXPECT_TRUE(dm.AccDatDropDatabase("", company->folder()));
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
