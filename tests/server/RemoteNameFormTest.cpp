/*
 * Connects through FbDatabase to the loopback server with a Shift-JIS character set. It checks
 * that a Japanese company name survives a write and a read on a new attachment, both as text and
 * as stored bytes. It also checks that a bad user or password fails as a login error whose text
 * omits the password.
 */
#include "platform/Cp932Codec.h"
#include "platform/DbError.h"
#include "platform/FbDatabase.h"
#include "platform/FbQuery.h"
#include "platform/FbTransaction.h"
#include "server/LoopbackServer.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class RemoteNameForm : public ::testing::Test {
protected:
    void SetUp() override {
        port = LoopbackServerPort();
        ASSERT_FALSE(port.isEmpty())
            << "no loopback server: run through ctest (fixture fbserver), or start scripts/fbserver-loopback.sh "
               "and set MARVEX_FBSERVER_STATE to its state dir";
        // The login cases need a real password, and the wrong-password case is built from it.
        ASSERT_FALSE(login.password.isEmpty()) << "no database password in the settings";
    }

    // "localhost/<port>:<path>": a host other than 127.0.0.1, so the client goes over TCP.
    void connect(FbDatabase& db, const QString& user, const QString& password) const {
        db.setDatabaseName(QStringLiteral("localhost/%1:%2").arg(port, file.path()));
        // lc_ctype makes the client convert text to and from Shift-JIS, the form in which the
        // stored bytes are checked.
        db.params() = QStringList{QStringLiteral("user_name=") + user, QStringLiteral("password=") + password,
                                  QStringLiteral("lc_ctype=SJIS_0208")};
        db.open();
    }

    const DbLoginDefaults login = TestDatabase::login();
    // Built when the fixture is constructed, before SetUp runs, so each test gets its own fresh
    // file with the COMPANY table.
    const TestDatabase file =
        TestDatabase::fromSql(QStringLiteral("CREATE TABLE COMPANY (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40));"),
                              QStringLiteral("remote.fdb"));
    QString port;
};

TEST_F(RemoteNameForm, ConnectsOverTcpAndKeepsShiftJisText) {
    FbDatabase db;
    connect(db, login.user, login.password);
    ASSERT_TRUE(db.connected());

    FbTransaction tr(&db);
    tr.startTransaction();
    FbQuery who(&db, &tr);
    who.setSql(QStringLiteral("SELECT CURRENT_USER, MON$REMOTE_PROTOCOL, MON$REMOTE_ADDRESS FROM MON$ATTACHMENTS "
                              "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
    who.open();
    ASSERT_FALSE(who.eof());
    // The server reports the user name upper-cased.
    EXPECT_EQ(who.field(0).asString().trimmed(), login.user.toUpper());
    EXPECT_EQ(who.field(1).asString().trimmed(), QStringLiteral("TCPv4"));
    // The remote address starts with the loopback address and a slash, which shows a TCP
    // attachment.
    EXPECT_TRUE(who.field(2).asString().startsWith(QStringLiteral("127.0.0.1/"))) << qPrintable(who.field(2).asString());
    who.close();

    // Holds a wave dash and a full-width space alongside kanji, so the byte check covers more than
    // plain kanji.
    const QString name = QStringLiteral("株式会社～テスト　本店");
    FbQuery insert(&db, &tr);
    insert.setSql(QStringLiteral("INSERT INTO COMPANY (ID, NAME) VALUES (1, :NAME)"));
    insert.paramByName(QStringLiteral("NAME")).setString(name);
    insert.execSQL();
    tr.commit();

    // Read back on a new attachment: the text and its Shift-JIS bytes as stored.
    db.close();
    // Reconnecting after the close makes the read come from a new attachment, so nothing left from
    // the insert can answer it.
    connect(db, login.user, login.password);
    FbTransaction reader(&db);
    reader.startTransaction();
    FbQuery select(&db, &reader);
    select.setSql(QStringLiteral(
        "SELECT NAME, CAST(NAME AS VARCHAR(80) CHARACTER SET OCTETS), NAME = '株式会社～テスト　本店' FROM COMPANY WHERE ID = 1"));
    select.open();
    ASSERT_FALSE(select.eof());
    EXPECT_EQ(select.field(0).asString(), name);
    EXPECT_EQ(select.field(1).asBytes(), Cp932::encode(name));
    EXPECT_TRUE(select.field(1).asBytes().contains(QByteArray("\x81\x60")));  // the wave dash as 0x8160
    EXPECT_TRUE(select.field(2).asBoolean());  // the literal in the statement text arrives as the same text
    reader.commit();
}

TEST_F(RemoteNameForm, WrongLoginIsLoginFailed) {
    struct Case {
        QString user;
        QString password;
    };
    const Case cases[] = {
        {login.user, login.password + QStringLiteral("-wrong")},
        {QStringLiteral("NO_SUCH_USER"), login.password},
    };
    // Both a wrong password and an unknown user must make connect throw DbError; reaching the next
    // line means the login went through.
    for (const Case& c : cases) {
        FbDatabase db;
        try {
            connect(db, c.user, c.password);
            ADD_FAILURE() << qPrintable(c.user) << " logged in";
        } catch (const DbError& e) {
            EXPECT_EQ(e.statusCode(), DbStatus::Login) << qPrintable(c.user) << ": " << qPrintable(e.message());
            EXPECT_EQ(ClassifyDbError(e.statusCode()), DbErrorKind::LoginFailed) << qPrintable(c.user);
            // Checked in both cases, including the second, where the password is the real one.
            EXPECT_FALSE(e.message().contains(c.password)) << "the error text holds the password";
        }
        // A failed open leaves the database unconnected.
        EXPECT_FALSE(db.connected()) << qPrintable(c.user);
    }
}

}  // namespace
