/*
 * Exercises database error reporting. ReportDbError writes a two-line record to ErrFbAccess.txt,
 * replacing it, and appends the same record to ErrFbAccess.log. It shows nothing for an empty
 * caller message. On a fatal code it sets FbAccessFatal and requests program end once, and after
 * that later reports do nothing. ReportFbError writes its own record to FB_ERROR.TXT and
 * FB_ERROR.LOG under the program root, whatever FbAccessFatal is. The fixture points the globals
 * at a temporary folder, installs its own data module, counts end requests and fixes the clock;
 * TearDown puts these back.
 */
#include "platform/Clock.h"
#include "platform/Cp932Codec.h"
#include "platform/ProgramEnd.h"
#include "shared/AccRecord.h"
#include "shared/DataModule.h"
#include "shared/DbErrorReport.h"
#include "support/RecordingMessageSink.h"
#include "support/SavedGlobals.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the exact bytes a report file should hold: every line, the last included, ends with CR
// LF, and the whole text is CP932-encoded, so comparisons are byte for byte.
QByteArray sjisLines(const QStringList& lines) {
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return Cp932::encode(text);
}

// Restart advice appended after the fatal texts; it begins with two CRs and ends with one, so the
// expected fatal messages join it straight onto the explanation.
const QString RestartNotice = QStringLiteral(
    "\r\r[OK]ボタンを押すとアプリケーションの終了処理に入ります。（[OK]後、何回かメッセージが表示される場合があります）"
    "\rアプリケーションが終了しましたら再起動して下さい。\r");

class DbErrorReportTest : public ::testing::Test {
protected:
    // LogDir and ProgramRoot are set separately because the ErrFbAccess files go to LogDir while
    // the FB_ERROR files go to ProgramRoot; the fixed clock yields the 2026/04/01 09:05:07
    // timestamp in the expected lines.
    void SetUp() override {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("root/log")));
        SystemDef.LogDir = dir_.filePath(QStringLiteral("root/log"));
        SystemDef.ProgramRoot = dir_.filePath(QStringLiteral("root"));
        SystemDef.ComputerName = QStringLiteral("経理PC");
        SystemDef.LogonId = 100001;
        SystemDef.HostName = QStringLiteral("127.0.0.1");
        SystemDef.DbPassword = QStringLiteral("pass-never-logged");
        InstallKind = 0;
        // The previous data module is kept for TearDown; the company database name set here
        // appears in the DBName field, after HostName and a colon.
        savedDm_ = DM;
        DM = &dm_;
        dm_.IBDatabaseDAT.setDatabaseName(QStringLiteral("/data/会社/qdacc.fdb"));
        // Replaces the real program end with a counter, so a fatal report can be observed without
        // ending the test run.
        InstallProgramEndHandler([this] { ++endRequests_; });
        Clock::fix(QDateTime(QDate(2026, 4, 1), QTime(9, 5, 7)));
    }
    void TearDown() override {
        Clock::release();
        InstallProgramEndHandler(nullptr);
        DM = savedDm_;
        // A fatal case leaves FbAccessFatal at 1, which would silence ReportDbError in the next
        // test, so it is cleared here.
        FbAccessFatal = 0;
    }
    QString log(const char* name) const { return QDir(SystemDef.LogDir).filePath(QString::fromLatin1(name)); }

    SavedGlobals globals_;
    QTemporaryDir dir_;
    TDM dm_;
    TDM* savedDm_ = nullptr;
    int endRequests_ = 0;
    // Constructing sink_ is enough for every message shown during a test to be recorded, as the
    // tests read it with no further setup.
    RecordingMessageSink sink_;
};

// The first record line holds time, computer name, logon id, AppVer, DBName as host:path and
// DataVer; the second holds the caller name, code, SQL code, the explanation in full-width
// parentheses and, after a comma, the engine message.
TEST_F(DbErrorReportTest, WritesTheTwoLinesReplacingTxtAndAppendingLog) {
    ReportDbError(DbError(335544345, -913, QStringLiteral("lock conflict on no wait transaction")),
                  QStringLiteral("TDM.funcGetSysReg"), QString());
    const QStringList first = {
        QStringLiteral("2026/04/01 09:05:07,経理PC,100001,AppVer=,DBName=127.0.0.1:/data/会社/qdacc.fdb,DataVer="),
        QStringLiteral("Error=TDM.funcGetSysReg [335544345] (-913) （NO WAIT トランザクションのロックが衝突しています）,"
                       "lock conflict on no wait transaction"),
    };
    EXPECT_EQ(ReadFileBytes(log("ErrFbAccess.txt")), sjisLines(first));
    EXPECT_EQ(ReadFileBytes(log("ErrFbAccess.log")), sjisLines(first));
    EXPECT_TRUE(sink_.messages().isEmpty());  // an empty message logs only

    // A second report with a new time and logon id shows that the txt file keeps only the latest
    // record while the log holds both in order.
    Clock::fix(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    SystemDef.LogonId = 9999;
    ReportDbError(DbError(335544379, -902, QStringLiteral("unknown")), QStringLiteral("TDM.fnGetAccInfo"), QString());
    // Code 335544379 has a single blank as its explanation, which gives the two spaces between
    // (-902) and the comma.
    const QStringList second = {
        QStringLiteral("2026/12/31 23:59:59,経理PC,9999,AppVer=,DBName=127.0.0.1:/data/会社/qdacc.fdb,DataVer="),
        QStringLiteral("Error=TDM.fnGetAccInfo [335544379] (-902)  ,unknown"),
    };
    EXPECT_EQ(ReadFileBytes(log("ErrFbAccess.txt")), sjisLines(second));
    EXPECT_EQ(ReadFileBytes(log("ErrFbAccess.log")), sjisLines(first + second));
    // The database password set in SetUp must not reach the log.
    EXPECT_FALSE(ReadFileBytes(log("ErrFbAccess.log")).contains("pass-never-logged"));
    EXPECT_EQ(endRequests_, 0);
    EXPECT_EQ(FbAccessFatal, 0);
}

TEST_F(DbErrorReportTest, NonFatalFailureShowsTheDetail) {
    // With a non-empty message the shown Error text is the message, two CRs, the [詳細情報] heading,
    // the IBX error code, the engine message and the explanation, separated by CRs.
    ReportDbError(DbError(335544665, -803, QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint")),
                  QStringLiteral("TDM.fnInsert"), QStringLiteral("登録に失敗しました。"));
    ASSERT_EQ(sink_.messages().size(), 1);
    EXPECT_EQ(sink_.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(sink_.messages()[0].text,
              QStringLiteral("登録に失敗しました。\r\r[詳細情報]\rIBXエラーコード:335544665\r"
                             "violation of PRIMARY or UNIQUE KEY constraint\r"
                             "（同じコードが登録されています。「PRIMARY KEY またはUNIQUE KEY 制約に違反」）"));
}

TEST_F(DbErrorReportTest, FatalFailureEndsTheProgramAndSilencesLaterReports) {
    // For a fatal code the caller's message is not shown: the text is a sentence for the code
    // followed by RestartNotice, and the shared-server note is added in the InstallKind 0 case but
    // not for 1 or 2.
    const QString lostConnection = QStringLiteral(
        "何らかの原因でネットワークが物理的に切断されている か Firebirdサービス(RDBMS)との通信が切断されました。");
    const QString sharedNote = QStringLiteral("\r※注意 共有サーバーのデータ利用時は自動保管されません。\r");
    struct Case { long code; quint8 installKind; QString shown; };
    const Case cases[] = {
        {335544721, 0, lostConnection + RestartNotice + sharedNote},
        {335544721, 1, lostConnection + RestartNotice},
        {335544333, 2, QStringLiteral("（isc 内部のソフトウェア一貫性チェック）") + RestartNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case resets the flag, the end counter, the sink and the log, since one fatal report
        // silences all later ones until FbAccessFatal is cleared.
        FbAccessFatal = 0;
        endRequests_ = 0;
        InstallKind = c.installKind;
        sink_.clear();
        QFile::remove(log("ErrFbAccess.log"));

        ReportDbError(DbError(c.code, -902, QStringLiteral("connection lost")), QStringLiteral("TDM.fnGetAccInfo"),
                      QStringLiteral("基本情報の取得に失敗しました。\r"));
        EXPECT_EQ(FbAccessFatal, 1);
        EXPECT_EQ(endRequests_, 1);
        ASSERT_EQ(sink_.texts(), QStringList({c.shown}));
        const QByteArray logged = ReadFileBytes(log("ErrFbAccess.log"));
        // Two CR LF pairs show that the fatal report still logged its single two-line record.
        EXPECT_EQ(logged.count("\r\n"), 2);

        // A report after the fatal one must leave the log byte for byte unchanged, show nothing
        // and request no second end.
        ReportDbError(DbError(335544665, -803, QStringLiteral("again")), QStringLiteral("TDM.other"),
                      QStringLiteral("二回目"));
        EXPECT_EQ(ReadFileBytes(log("ErrFbAccess.log")), logged);
        EXPECT_EQ(sink_.messages().size(), 1);
        EXPECT_EQ(endRequests_, 1);
    }
}

TEST_F(DbErrorReportTest, UnwritableLogFolderDoesNotStopTheReport) {
    // A plain file takes the place of the log folder's parent, so no report file can be created;
    // both report functions must still show their message without throwing, giving two messages.
    QFile blocker(dir_.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SystemDef.LogDir = dir_.filePath(QStringLiteral("not-a-folder/log"));
    SystemDef.ProgramRoot = SystemDef.LogDir;
    EXPECT_NO_THROW(ReportDbError(DbError(335544336, -913, QStringLiteral("deadlock")), QStringLiteral("TDM.x"),
                                  QStringLiteral("更新に失敗しました。")));
    EXPECT_NO_THROW(ReportFbError(DbError(335544336, -913, QStringLiteral("deadlock")), QStringLiteral("試算表")));
    EXPECT_EQ(sink_.messages().size(), 2);
}

TEST_F(DbErrorReportTest, FbErrorRecordReplacesTxtAndAppendsLog) {
    ReportFbError(DbError(335544321, -802, QStringLiteral("arithmetic exception")), QStringLiteral("試算表の取得"));
    const QString explanation =
        QStringLiteral("（算術式の例外，数値のオーバーフロー，文字列の切り捨てのいずれかが発生しました）");
    ASSERT_EQ(sink_.messages().size(), 1);
    EXPECT_EQ(sink_.messages()[0].kind, MessageKind::Error);
    // ReportFbError's shown text breaks lines with CR LF and has an extra CR before the blank
    // line, unlike the CR-only detail text of ReportDbError.
    EXPECT_EQ(sink_.messages()[0].text, QStringLiteral("試算表の取得\r\nErrCode<335544321>  SQLCODE<-802>\r\n"
                                                       "arithmetic exception\r\r\n") + explanation + QStringLiteral("\r\n"));
    // The file record is twelve lines: caption, codes, engine message, an empty line, explanation,
    // program and data versions (empty here), server, database path, timestamp, computer name and
    // logon id.
    const QStringList record = {
        QStringLiteral("試算表の取得"), QStringLiteral("ErrCode<335544321>  SQLCODE<-802>"),
        QStringLiteral("arithmetic exception"), QString(), explanation, QStringLiteral("PG_VERSION[]"),
        QStringLiteral("DB_VERSION[]"), QStringLiteral("Server[127.0.0.1]"),
        QStringLiteral("DatabaseName[/data/会社/qdacc.fdb]"), QStringLiteral("2026/04/01 09:05:07"),
        QStringLiteral("経理PC"), QStringLiteral("100001"),
    };
    const QString root = SystemDef.ProgramRoot;
    EXPECT_EQ(ReadFileBytes(QDir(root).filePath(QStringLiteral("FB_ERROR.TXT"))), sjisLines(record));
    FbAccessFatal = 1;  // has no effect on this report
    ReportFbError(DbError(335544321, -802, QStringLiteral("arithmetic exception")), QStringLiteral("試算表の取得"));
    // Writing the same record again leaves FB_ERROR.TXT as it was because it is replaced, while
    // FB_ERROR.LOG now holds the record twice.
    EXPECT_EQ(ReadFileBytes(QDir(root).filePath(QStringLiteral("FB_ERROR.TXT"))), sjisLines(record));
    EXPECT_EQ(ReadFileBytes(QDir(root).filePath(QStringLiteral("FB_ERROR.LOG"))), sjisLines(record + record));
}

// GetIBErrorText returns an explanation in full-width parentheses or a single space when there is
// none; 335544788 is explained only with SQL code -901 and 336330817 only with -902, any other SQL
// code giving the space, and 335544322 and 335544354 share one text.
TEST(DbErrorText, ExplanationsByCodeAndSqlCode) {
    struct Case { long code; int sql; QString expected; };
    const Case cases[] = {
        {335544788, -901, QStringLiteral("（操作を実行することができません。データベースのSYSDBAか所有者のどちらかでなければなりません。）")},
        {335544788, -902, QStringLiteral(" ")},
        {336330817, -902, QStringLiteral("（ディレクトリ名・データーベスに全角文字は使用できません。）")},
        {336330817, -901, QStringLiteral(" ")},
        {335544322, -902, QStringLiteral("（データベースキーが無効です）")},
        {335544354, -902, QStringLiteral("（データベースキーが無効です）")},
        {336330766, 0, QStringLiteral("（データベースの上書きはできません。）")},
        {335544721, -902, QStringLiteral(" ")},  // outside the table
        {335544379, -902, QStringLiteral(" ")},  // a gap in the table
        {335544702, -902, QStringLiteral(" ")},
        {0, 0, QStringLiteral(" ")},
    };
    for (const Case& c : cases) EXPECT_EQ(GetIBErrorText(c.code, c.sql), c.expected) << c.code << " " << c.sql;

    // Codes the table leaves without a text of its own carry the engine's message.
    EXPECT_EQ(GetIBErrorText(335544344, -902), QStringLiteral("（I/O error during \"@1\" operation for file \"@2\"）"));
    // Only the leading full-width bracket is checked for this code, which is enough to tell a
    // table text from the blank fallback.
    EXPECT_EQ(GetIBErrorText(335544701, -902).front(), u'（');
}

// ShowDetailMessage shows the message alone when the detail is empty, otherwise adds two CRs, the
// heading and the detail with the given kind, and shows nothing when both are empty;
// ShowCommaMessage turns each comma into a CR and ends with CR, and the part from '//' on is not
// shown, so '前,半//後,半' gives '前\r半\r'.
TEST(DbErrorMessages, DetailAndCommaMessages) {
    RecordingMessageSink sink;
    ShowDetailMessage(QStringLiteral("失敗"), QString(), MessageKind::Error);
    ShowDetailMessage(QStringLiteral("失敗"), QStringLiteral("詳細"), MessageKind::Warning);
    ShowDetailMessage(QString(), QString(), MessageKind::Error);
    ShowCommaMessage(QStringLiteral("一行目,二行目"), MessageKind::Error);
    ShowCommaMessage(QStringLiteral("前,半//後,半"), MessageKind::Information);
    QStringList many;
    for (int i = 1; i <= 53; ++i) many << QString::number(i);
    ShowCommaMessage(many.join(u','), MessageKind::Error);

    // Only the first fifty items get a line of their own; items 51 to 53 stay joined by commas on
    // one final line.
    QString expectedMany;
    for (int i = 1; i <= 50; ++i) expectedMany += QString::number(i) + u'\r';
    expectedMany += QStringLiteral("51,52,53\r");
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("失敗"), QStringLiteral("失敗\r\r[詳細情報]\r詳細"),
                                         QStringLiteral("一行目\r二行目\r"), QStringLiteral("前\r半\r"), expectedMany}));
    EXPECT_EQ(sink.messages()[1].kind, MessageKind::Warning);
}

}  // namespace
