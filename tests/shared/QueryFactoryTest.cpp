/*
 * Checks that CreateAccQuery and CreateAccSQL bind a new query or statement by name. The exact
 * name "ACCDEF" selects the system database and its transaction. Any other name selects the
 * company database, where the snapshot flag picks the snapshot transaction. With DM null both
 * return null.
 */
#include "DataModuleFixture.h"

#include "shared/OwnTransaction.h"
#include "shared/QueryFactory.h"

namespace {

class QueryFactory : public DataModuleTest {
protected:
    // SYSONLY exists only in the system database and DATONLY only in the company one, so a query
    // sent to the wrong database fails.
    QueryFactory()
        : DataModuleTest("CREATE TABLE SYSONLY (A INTEGER);", "CREATE TABLE DATONLY (A INTEGER);") {}
};

TEST_F(QueryFactory, NameSelectsDatabaseAndTransaction) {
    struct Case {
        const char* name;
        bool snapshot;
        FbDatabase* database;
        FbTransaction* transaction;
    };
    // The snapshot flag matters only for the company database; different case, a trailing space or
    // an empty name all select it.
    const Case cases[] = {
        {"ACCDEF", false, &dm.IBDatabaseDEF, &dm.IBTransactionDEF},
        {"ACCDEF", true, &dm.IBDatabaseDEF, &dm.IBTransactionDEF},  // no snapshot for the system database
        {"ACCDAT", false, &dm.IBDatabaseDAT, &dm.IBTransactionDAT},
        {"ACCDAT", true, &dm.IBDatabaseDAT, &dm.IBTransactionDATSS},
        {"accdef", false, &dm.IBDatabaseDAT, &dm.IBTransactionDAT},  // exact and case-sensitive
        {"ACCDEF ", true, &dm.IBDatabaseDAT, &dm.IBTransactionDATSS},
        {"", false, &dm.IBDatabaseDAT, &dm.IBTransactionDAT},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<FbQuery> query = CreateAccQuery(c.name, c.snapshot);
        const std::unique_ptr<FbStatement> sql = CreateAccSQL(c.name, c.snapshot);
        ASSERT_TRUE(query && sql) << c.name;
        EXPECT_EQ(query->database(), c.database) << c.name << c.snapshot;
        EXPECT_EQ(query->transaction(), c.transaction) << c.name << c.snapshot;
        EXPECT_EQ(sql->database(), c.database) << c.name << c.snapshot;
        EXPECT_EQ(sql->transaction(), c.transaction) << c.name << c.snapshot;
        // New objects come with no SQL text.
        EXPECT_TRUE(query->sql().isEmpty());
    }
}

TEST_F(QueryFactory, QueriesReachTheirDatabase) {
    // The guards start both transactions and never commit, so the inserted row is rolled back when
    // they go out of scope.
    OwnTransaction def(dm.IBTransactionDEF);
    OwnTransaction dat(dm.IBTransactionDAT);
    auto system = CreateAccQuery("ACCDEF", false);
    system->setSql("SELECT COUNT(*) FROM SYSONLY");
    system->open();
    EXPECT_EQ(system->field(0).asInteger(), 0);
    auto company = CreateAccSQL("ACCDAT", false);
    company->setSql("INSERT INTO DATONLY (A) VALUES (:A)");
    company->paramByName("A").setInteger(1);
    company->execQuery();
    EXPECT_EQ(company->rowsAffected(), 1);
    system->setSql("SELECT COUNT(*) FROM DATONLY");
    // The system query cannot see the company table, which shows that each factory reached its own
    // database.
    EXPECT_THROW(system->open(), DbError);
}

TEST_F(QueryFactory, NoDataModuleGivesNothing) {
    DM = nullptr;
    EXPECT_EQ(CreateAccQuery("ACCDEF", false), nullptr);
    EXPECT_EQ(CreateAccSQL("ACCDAT", true), nullptr);
}

}  // namespace
