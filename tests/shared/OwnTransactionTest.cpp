#include "DataModuleFixture.h"

#include "shared/OwnTransaction.h"
#include "shared/QueryFactory.h"

#include <stdexcept>

namespace {

class OwnTransactionRule : public DataModuleTest {
protected:
    OwnTransactionRule()
        : DataModuleTest("CREATE TABLE S (A INTEGER);",
                         "CREATE TABLE R (A INTEGER NOT NULL PRIMARY KEY);") {}

    // An operation as the data module writes them: inserts one row under the rule.
    void insertRow(int value) {
        OwnTransaction own(dm.IBTransactionDAT);
        auto sql = CreateAccSQL("ACCDAT", false);
        sql->setSql("INSERT INTO R (A) VALUES (:A)");
        sql->paramByName("A").setInteger(value);
        sql->execQuery();
        own.commit();
    }

    // Rows of R as a second attachment sees them: only committed work.
    int committedRows() {
        FbDatabase other;
        company.attach(other);
        FbTransaction t(&other);
        t.startTransaction();
        FbQuery q(&other, &t);
        q.setSql("SELECT COUNT(*) FROM R");
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_F(OwnTransactionRule, WithoutATransactionTheOperationCommitsItsWork) {
    insertRow(1);
    EXPECT_FALSE(dm.IBTransactionDAT.inTransaction());
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(OwnTransactionRule, InsideTheCallersTransactionNothingIsEnded) {
    dm.IBTransactionDAT.startTransaction();
    insertRow(1);
    EXPECT_TRUE(dm.IBTransactionDAT.inTransaction());
    EXPECT_EQ(committedRows(), 0);  // not committed by the operation

    // A failing operation does not roll back the caller's work either.
    EXPECT_THROW(insertRow(1), DbError);
    EXPECT_TRUE(dm.IBTransactionDAT.inTransaction());
    dm.IBTransactionDAT.commit();
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(OwnTransactionRule, FailureRollsBackOnlyWhatItStarted) {
    insertRow(1);
    EXPECT_THROW(insertRow(1), DbError);
    EXPECT_FALSE(dm.IBTransactionDAT.inTransaction());

    // Work done under a guard that did not commit is gone.
    {
        OwnTransaction own(dm.IBTransactionDAT);
        EXPECT_TRUE(own.started());
        auto sql = CreateAccSQL("ACCDAT", false);
        sql->setSql("INSERT INTO R (A) VALUES (2)");
        sql->execQuery();
    }
    EXPECT_FALSE(dm.IBTransactionDAT.inTransaction());
    EXPECT_EQ(committedRows(), 1);

    // Rolling back explicitly, before reporting, ends only the guard's own work.
    OwnTransaction own(dm.IBTransactionDAT);
    own.rollback();
    EXPECT_FALSE(dm.IBTransactionDAT.inTransaction());
    own.commit();  // nothing left to commit
    EXPECT_FALSE(dm.IBTransactionDAT.inTransaction());
}

}  // namespace
