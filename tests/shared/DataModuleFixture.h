#pragma once

#include "platform/DbError.h"
#include "shared/DataModule.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// A data module of the test's own, installed as DM, with private copies of a
// system database and a company database attached.
class DataModuleTest : public ::testing::Test {
protected:
    DataModuleTest(const QString& systemSql, const QString& companySql)
        : system(TestDatabase::fromSql(systemSql, QStringLiteral("system.fdb"))),
          company(TestDatabase::fromSql(companySql, QStringLiteral("company.fdb"))) {
        DM = &dm;
        system.attach(dm.IBDatabaseDEF);
        company.attach(dm.IBDatabaseDAT);
    }
    ~DataModuleTest() override { DM = nullptr; }

    TestDatabase system;
    TestDatabase company;
    TDM dm;
};
