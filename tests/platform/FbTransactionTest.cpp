/*
 * Database tests of transaction behaviour. They cover isolation between snapshot and
 * read-committed transactions, lock conflicts with no wait and with a lock timeout, explicit
 * ending and rollback on destruction, and what commit and closing the connection do to cursors and
 * prepared statements. They also check how a failed connect is reported. Several tests attach a
 * second FbDatabase to the same file to act as another client. The count helper runs SELECT
 * COUNT(*) in a chosen transaction, so the same table can be viewed through different
 * transactions.
 */
#include "FbTestFixture.h"

#include "platform/DbError.h"

#include <stdexcept>

namespace {

class FbTransactions : public FbTest {
protected:
    int count(FbTransaction& t) {
        FbQuery q(&db, &t);
        q.setSql("SELECT COUNT(*) FROM T");
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_F(FbTransactions, SnapshotDoesNotSeeALaterCommitOfAnotherAttachment) {
    // The snapshot starts before the other attachment writes, so it keeps seeing the table as it
    // was at that point.
    FbTransaction snapshot(&db, FbTransactionOptions::snapshot());
    snapshot.startTransaction();
    tr.startTransaction();
    EXPECT_EQ(count(snapshot), 0);

    FbDatabase other;
    file.attach(other);
    FbTransaction writer(&other);
    writer.startTransaction();
    FbQuery insert(&other, &writer);
    insert.setSql("INSERT INTO T (ID) VALUES (1)");
    insert.execSQL();
    // After this commit the row is visible to read-committed readers but not to the snapshot that
    // is already running.
    writer.commit();

    EXPECT_EQ(count(snapshot), 0);
    EXPECT_EQ(count(tr), 1);  // read committed sees it
    // Only a new snapshot, started after the commit, sees the row.
    snapshot.commit();
    snapshot.startTransaction();
    EXPECT_EQ(count(snapshot), 1);
}

TEST_F(FbTransactions, NowaitFailsAtOnceOnALockedRow) {
    exec("INSERT INTO T (ID, NAME) VALUES (1, 'a')");
    FbDatabase other;
    file.attach(other);
    FbTransaction holder(&other);
    // holder updates row 1 and stays open, so the row remains locked for the rest of the test.
    holder.startTransaction();
    FbQuery update(&other, &holder);
    update.setSql("UPDATE T SET NAME = 'b' WHERE ID = 1");
    update.execSQL();

    // tr is the default read-committed transaction; the conflicting update in it is expected to
    // throw at once instead of waiting.
    tr.startTransaction();
    FbQuery second(&db);
    second.setSql("UPDATE T SET NAME = 'c' WHERE ID = 1");
    try {
        second.execSQL();
        ADD_FAILURE() << "no conflict";
    } catch (const DbError& e) {
        // On failure the status code is printed to show which error came instead.
        EXPECT_EQ(e.kind(), DbErrorKind::LockConflict) << e.statusCode();
    }
    tr.rollback();
}

TEST_F(FbTransactions, EndsOnlyWhenToldAndRollsBackWhenLeftActive) {
    {
        FbTransaction t(&db);
        t.startTransaction();
        EXPECT_TRUE(t.inTransaction());
        FbQuery q(&db, &t);
        q.setSql("INSERT INTO T (ID) VALUES (1)");
        q.execSQL();
        // commitRetaining makes the first row permanent while keeping the same transaction active
        // for the next statement.
        t.commitRetaining();
        EXPECT_TRUE(t.active());
        q.setSql("INSERT INTO T (ID) VALUES (2)");
        q.execSQL();
    }  // destroyed while active: the second row goes
    tr.startTransaction();
    // Only row 1 survives: commitRetaining kept it, and destroying the still-active transaction
    // rolled back row 2.
    EXPECT_EQ(count(tr), 1);
    tr.commit();
    EXPECT_FALSE(tr.inTransaction());
    // Committing a transaction that is not running is a usage error, raised as std::logic_error
    // rather than as a DbError.
    EXPECT_THROW(tr.commit(), std::logic_error);

    // A statement needs an active transaction.
    FbQuery q(&db);
    q.setSql("SELECT 1 FROM RDB$DATABASE");
    EXPECT_THROW(q.open(), std::logic_error);
}

TEST_F(FbTransactions, CommitClosesCursorsAndCloseRollsBack) {
    exec("INSERT INTO T (ID) VALUES (1)");
    exec("INSERT INTO T (ID) VALUES (2)");
    tr.startTransaction();
    FbQuery q(&db);
    q.setSql("SELECT ID FROM T");
    q.open();
    EXPECT_TRUE(q.active());
    // Committing closes q's open cursor and sets eof, so a fetch loop over it stops.
    tr.commit();
    EXPECT_FALSE(q.active());
    EXPECT_TRUE(q.eof());

    tr.startTransaction();
    FbQuery del(&db);
    del.setSql("DELETE FROM T");
    del.execSQL();
    EXPECT_EQ(del.rowsAffected(), 2);
    db.close();  // the deletion is not committed
    EXPECT_FALSE(db.connected());
    // Closing the connection also ends the default transaction and unprepares the statement bound
    // to it.
    EXPECT_FALSE(tr.inTransaction());
    EXPECT_FALSE(del.prepared());

    db.open();
    tr.startTransaction();
    // Both rows are still there, which shows the delete was not kept.
    EXPECT_EQ(count(tr), 2);
    // A prepared statement survives nothing of the old attachment: prepared anew.
    del.execSQL();
    // The second delete again removes two rows, and the rollback then restores them.
    EXPECT_EQ(del.rowsAffected(), 2);
    tr.rollback();
}

TEST_F(FbTransactions, ExplicitWaitWithLockTimeout) {
    exec("INSERT INTO T (ID, NAME) VALUES (1, 'a')");
    FbDatabase other;
    file.attach(other);
    FbTransaction holder(&other);
    holder.startTransaction();
    FbQuery update(&other, &holder);
    update.setSql("UPDATE T SET NAME = 'b' WHERE ID = 1");
    update.execSQL();

    FbTransactionOptions waiting = FbTransactionOptions::readCommitted();
    // With wait and a one-second lock timeout, the update waits on holder's lock and then fails
    // with a DbError instead of failing at once.
    waiting.wait = true;
    waiting.lockTimeoutSeconds = 1;
    FbTransaction t(&db, waiting);
    t.startTransaction();
    FbQuery second(&db, &t);
    second.setSql("UPDATE T SET NAME = 'c' WHERE ID = 1");
    EXPECT_THROW(second.execSQL(), DbError);
}

TEST_F(FbTransactions, ConnectFailureIsADbError) {
    FbDatabase missing;
    // The path names a file that does not exist in the test folder, so the server reports an I/O
    // error.
    missing.setDatabaseName(file.folder() + "/missing.fdb");
    missing.params() = QStringList{"user_name=" + TestDatabase::user(), "password=secret-word"};
    try {
        missing.open();
        ADD_FAILURE() << "connected";
    } catch (const DbError& e) {
        EXPECT_EQ(e.statusCode(), DbStatus::IoError);
        // The password given in params must not appear in the error text.
        EXPECT_FALSE(e.message().contains("secret-word"));
    }
    EXPECT_FALSE(missing.connected());
    // An unknown connection parameter is rejected as std::invalid_argument, not as a DbError.
    missing.params().append("no_such_option=1");
    EXPECT_THROW(missing.open(), std::invalid_argument);
}

}  // namespace
