#pragma once

#include "platform/FbDatabase.h"
#include "platform/FbQuery.h"
#include "platform/FbTransaction.h"
#include "support/TestDatabase.h"

#include <QString>

#include <gtest/gtest.h>

// The table and procedures the database-layer tests work on.
inline QString FbTestSchema() {
    return QStringLiteral(R"(
CREATE TABLE T (
  ID INTEGER NOT NULL PRIMARY KEY,
  NAME VARCHAR(40),
  CODE CHAR(4),
  AMOUNT NUMERIC(18,4),
  RATE NUMERIC(9,2),
  FINE NUMERIC(18,6),
  BIG BIGINT,
  F DOUBLE PRECISION,
  D DATE,
  TS TIMESTAMP,
  MEMO BLOB SUB_TYPE TEXT,
  DATA BLOB SUB_TYPE BINARY,
  FLAG BOOLEAN,
  ASC_CODE VARCHAR(10) CHARACTER SET ASCII,
  LONGTEXT VARCHAR(8000)
);
SET TERM ^ ;
CREATE PROCEDURE SP_SUM (A INTEGER, B INTEGER) RETURNS (S INTEGER, P INTEGER) AS
BEGIN
  S = A + B;
  P = A * B;
END^
CREATE PROCEDURE SP_RANGE (N INTEGER) RETURNS (I INTEGER, LABEL VARCHAR(10)) AS
BEGIN
  I = 1;
  WHILE (I <= N) DO
  BEGIN
    LABEL = '行' || I;
    SUSPEND;
    I = I + 1;
  END
END^
SET TERM ; ^
)");
}

// A private copy of the test database, connected, with a read-committed
// transaction as the default.
class FbTest : public ::testing::Test {
protected:
    FbTest() : file(TestDatabase::fromSql(FbTestSchema())), tr(&db) {
        db.setDefaultTransaction(&tr);
        file.attach(db);
    }

    // Runs one statement in its own committed transaction.
    void exec(const QString& sql) {
        FbTransaction t(&db);
        t.startTransaction();
        FbQuery q(&db, &t);
        q.setSql(sql);
        q.execSQL();
        t.commit();
    }

    TestDatabase file;
    FbDatabase db;
    FbTransaction tr;
};
