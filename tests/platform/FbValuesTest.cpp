/*
 * Database tests of how values travel through parameters and fields. They cover exact NUMERIC
 * reads into Currency units, typed parameters for every column kind, nulls, named parameters and
 * field lookup, and conversion and constraint errors. They also run stored procedures as a select,
 * as EXECUTE PROCEDURE and through FbStoredProc. Each test starts the fixture's default
 * transaction tr, which queries created without a transaction run in, and ends it at the close.
 * Rows needed beforehand are inserted through exec, which commits on its own.
 */
#include "FbTestFixture.h"

#include "platform/DbError.h"
#include "platform/FbStoredProc.h"

#include <stdexcept>

namespace {

class FbValues : public FbTest {};

TEST_F(FbValues, NumericReadsExactlyIntoCurrency) {
    struct Case {
        const char* amount;  // NUMERIC(18,4)
        const char* rate;    // NUMERIC(9,2)
        const char* fine;    // NUMERIC(18,6)
        // Expected Currency units at four decimals. A scale-2 value gains two zeros, and a scale-6
        // value is rounded half away from zero: 1.234550 is 12345.50, which becomes 12346, and
        // 0.000049 is 0.49, which becomes 0.
        int64_t amountUnits, rateUnits, fineUnits;
    };
    const Case cases[] = {
        {"-12345.6789", "12.34", "1.234550", -123456789, 123400, 12346},
        {"922337203685477.5807", "-0.05", "-1.234550", INT64_MAX, -500, -12346},
        {"0.0001", "9999999.99", "0.000049", 1, 99999999900, 0},
    };
    int id = 0;
    for (const Case& c : cases) {
        // The values go into the SQL text as literals, so the server converts them, not the
        // parameter code.
        exec(QStringLiteral("INSERT INTO T (ID, AMOUNT, RATE, FINE) VALUES (%1, %2, %3, %4)")
                 .arg(++id).arg(c.amount, c.rate, c.fine));
        tr.startTransaction();
        FbQuery q(&db);
        q.setSql("SELECT AMOUNT, RATE, FINE FROM T WHERE ID = :ID");
        q.paramByName("ID").setInteger(id);
        q.open();
        EXPECT_EQ(q.field(0).asCurrency().units(), c.amountUnits) << c.amount;
        // asString gives all four decimals, exactly as the literal was written.
        EXPECT_EQ(q.field(0).asString(), QString::fromLatin1(c.amount));
        EXPECT_EQ(q.field(1).asCurrency().units(), c.rateUnits) << c.rate;
        EXPECT_EQ(q.field(2).asCurrency().units(), c.fineUnits) << c.fine;
        tr.commit();
    }
}

TEST_F(FbValues, TypedParametersRoundTrip) {
    const QDate date(2026, 3, 31);
    const QDateTime stamp(QDate(1989, 1, 8), QTime(23, 59, 58, 123));
    QByteArray binary;
    for (int i = 0; i < 256; ++i) binary.append(char(i));
    // Every byte value, zero included, repeated to 76800 bytes.
    binary = binary.repeated(300);  // longer than one blob segment
    // Kanji, the wave dash and CR LF repeated 5000 times check that line breaks survive in a text
    // BLOB spanning many segments.
    const QString memo = QString::fromUtf8("摘要～\r\n").repeated(5000);

    tr.startTransaction();
    FbQuery insert(&db);
    insert.setSql("INSERT INTO T (ID, NAME, AMOUNT, RATE, BIG, F, D, TS, MEMO, DATA, FLAG) "
                  "VALUES (:ID, :NAME, :AMOUNT, :RATE, :BIG, :F, :D, :TS, :MEMO, :DATA, :FLAG)");
    insert.paramByName("ID").setInteger(7);
    insert.paramByName("NAME").setString("x");
    insert.paramByName("AMOUNT").setCurrency(Currency::fromUnits(-123456789));
    insert.paramByName("RATE").setCurrency(Currency::fromUnits(123456));  // 12.3456 → 12.35 by the server
    // INT64_MIN checks that the lowest BIGINT passes through unchanged.
    insert.paramByName("BIG").setInt64(INT64_MIN);
    insert.paramByName("F").setDouble(0.1);
    insert.paramByName("D").setDate(date);
    insert.paramByName("TS").setDateTime(stamp);
    insert.paramByName("MEMO").setString(memo);
    insert.paramByName("DATA").setBytes(binary);
    insert.paramByName("FLAG").setBoolean(true);
    insert.execSQL();
    EXPECT_EQ(insert.rowsAffected(), 1);

    FbQuery q(&db);
    q.setSql("SELECT * FROM T");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("id").asInteger(), 7);
    EXPECT_EQ(q.fieldByName("AMOUNT").asCurrency(), Currency::fromUnits(-123456789));
    // RATE has two decimals, so the server stored 12.35, which reads back as 123500 units.
    EXPECT_EQ(q.fieldByName("RATE").asCurrency(), Currency::fromUnits(123500));
    EXPECT_EQ(q.fieldByName("BIG").asInt64(), INT64_MIN);
    // F is DOUBLE PRECISION, so 0.1 is expected back exactly rather than within a tolerance.
    EXPECT_EQ(q.fieldByName("F").asDouble(), 0.1);
    EXPECT_EQ(q.fieldByName("D").asDate(), date);
    // asString on a DATE field uses the fixed short-date form.
    EXPECT_EQ(q.fieldByName("D").asString(), QStringLiteral("2026/03/31"));
    EXPECT_EQ(q.fieldByName("TS").asDateTime(), stamp);
    EXPECT_EQ(q.fieldByName("MEMO").asString(), memo);
    EXPECT_EQ(q.fieldByName("DATA").asBytes(), binary);
    EXPECT_TRUE(q.fieldByName("FLAG").asBoolean());
    // CODE was not in the insert, so it is null.
    EXPECT_TRUE(q.fieldByName("CODE").isNull());
    // next returns false past the single row and leaves eof set.
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
    tr.commit();
}

TEST_F(FbValues, NullsReadAsEmptyValues) {
    tr.startTransaction();
    FbQuery insert(&db);
    insert.setSql("INSERT INTO T (ID, NAME, AMOUNT, D, TS, MEMO, DATA, FLAG) "
                  "VALUES (1, :NAME, :AMOUNT, :D, :TS, :MEMO, :DATA, :FLAG)");
    insert.paramByName("NAME").setString("will be cleared");
    // clearAll nulls every parameter, undoing the NAME value set just before.
    insert.params().clearAll();
    // An invalid QDate and an invalid QDateTime are stored as null, the same as setNull.
    insert.paramByName("D").setDate(QDate());
    insert.paramByName("TS").setDateTime(QDateTime());
    insert.paramByName("AMOUNT").setNull();
    insert.execSQL();
    FbQuery q(&db);
    q.setSql("SELECT NAME, AMOUNT, D, TS, MEMO, DATA, FLAG, BIG FROM T");
    q.open();
    // Every selected column is null, including BIG, which the insert never named. Each one reads
    // as a null string and empty bytes.
    for (int i = 0; i < q.fieldCount(); ++i) {
        const FbField& f = q.field(i);
        EXPECT_TRUE(f.isNull()) << f.name().toStdString();
        EXPECT_EQ(f.asString(), QString()) << f.name().toStdString();
        EXPECT_TRUE(f.asBytes().isEmpty()) << f.name().toStdString();
    }
    // Typed reads of null give zero or invalid values instead of throwing.
    EXPECT_TRUE(q.fieldByName("AMOUNT").asCurrency().isZero());
    EXPECT_EQ(q.fieldByName("BIG").asInt64(), 0);
    EXPECT_FALSE(q.fieldByName("D").asDate().isValid());
    EXPECT_FALSE(q.fieldByName("TS").asDateTime().isValid());
    tr.commit();
}

TEST_F(FbValues, NamedParameterTwiceAndFieldLookup) {
    exec("INSERT INTO T (ID, NAME) VALUES (1, 'a')");
    exec("INSERT INTO T (ID, NAME) VALUES (2, 'b')");
    exec("INSERT INTO T (ID, NAME) VALUES (3, 'c')");
    tr.startTransaction();
    FbQuery q(&db);
    // :V and :v are one parameter used twice, and ':V' inside quotes is a literal, so the list
    // holds a single parameter.
    q.setSql("SELECT ID, NAME AS LABEL FROM T WHERE ID >= :V AND ID <= :v + 1 AND NAME <> ':V' ORDER BY ID");
    EXPECT_EQ(q.params().count(), 1);
    q.paramByName("V").setInteger(2);
    q.open();
    QStringList labels;
    // With V = 2 the range is 2 to 3, so IDs 2 and 3 match.
    for (; !q.eof(); q.next()) labels.append(q.fieldByName("label").asString());
    EXPECT_EQ(labels, QStringList({"b", "c"}));
    // Field lookup ignores case and uses the alias rather than the column name.
    EXPECT_TRUE(q.hasField("Label"));
    EXPECT_TRUE(q.hasField("ID"));
    EXPECT_FALSE(q.hasField("NAME"));  // renamed by its alias
    EXPECT_FALSE(q.hasField("XSTR7"));
    // A missing name throws std::invalid_argument, for fields and parameters alike.
    EXPECT_THROW(q.fieldByName("XSTR7"), std::invalid_argument);
    EXPECT_THROW(q.paramByName("W"), std::invalid_argument);
    // The same prepared statement, executed again with another value.
    q.paramByName("V").setInteger(3);
    // Opening again reuses the prepared statement; with V = 3 the first row is ID 3.
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 3);
    tr.commit();
}

TEST_F(FbValues, ConversionFailureNamesTheColumn) {
    exec("INSERT INTO T (ID, NAME) VALUES (1, 'abc')");
    tr.startTransaction();
    FbQuery q(&db);
    q.setSql("SELECT NAME, ID, D FROM T");
    q.open();
    // An INTEGER converts to text, but 'abc' cannot become an integer.
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("1"));
    try {
        q.field(0).asInteger();
        ADD_FAILURE() << "converted";
    } catch (const std::runtime_error& e) {
        // The message names the column, so a failure in a wide select can be traced to its field.
        EXPECT_TRUE(QString::fromStdString(e.what()).contains("NAME"));
    }
    // Reading an INTEGER as a date throws as well.
    EXPECT_THROW(q.field(1).asDate(), std::runtime_error);
    tr.commit();
}

TEST_F(FbValues, UniqueViolationCarriesItsCodes) {
    // A committed row with ID 1 makes the insert below clash with the primary key.
    exec("INSERT INTO T (ID) VALUES (1)");
    tr.startTransaction();
    FbQuery q(&db);
    q.setSql("INSERT INTO T (ID) VALUES (:ID)");
    q.paramByName("ID").setInteger(1);
    try {
        q.execSQL();
        ADD_FAILURE() << "duplicate stored";
    } catch (const DbError& e) {
        // The error carries the engine's status code, the SQL code and a message that mentions the
        // primary key.
        EXPECT_EQ(e.statusCode(), DbStatus::UniqueKeyViolation);
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_TRUE(e.message().contains("PRIMARY")) << e.message().toStdString();
    }
    tr.rollback();
}

TEST_F(FbValues, ProceduresSelectAndExecute) {
    tr.startTransaction();
    FbQuery select(&db);
    select.setSql("SELECT I, LABEL FROM SP_RANGE(:N)");
    select.paramByName("N").setInteger(3);
    select.open();
    QStringList labels;
    for (; !select.eof(); select.next()) labels.append(select.fieldByName("LABEL").asString());
    EXPECT_EQ(labels, QStringList({QString::fromUtf8("行1"), QString::fromUtf8("行2"), QString::fromUtf8("行3")}));

    // execQuery on EXECUTE PROCEDURE yields a single row of output parameters that can be read as
    // fields.
    FbStatement exec(&db);
    exec.setSql("EXECUTE PROCEDURE SP_SUM(:A, :B)");
    exec.paramByName("A").setInteger(6);
    exec.paramByName("B").setInteger(7);
    exec.execQuery();
    ASSERT_FALSE(exec.eof());
    EXPECT_EQ(exec.fieldByName("S").asInteger(), 13);
    EXPECT_EQ(exec.fieldByName("P").asInteger(), 42);
    EXPECT_FALSE(exec.next());

    FbStoredProc proc(&db);
    proc.setStoredProcName("SP_SUM");
    // FbStoredProc fills parameters by name, so setting B before A does not matter: 5 + (-2) = 3
    // and 5 × (-2) = -10.
    proc.paramByName("B").setInteger(-2);
    proc.paramByName("A").setInteger(5);
    proc.execProc();
    EXPECT_EQ(proc.fieldByName("S").asInteger(), 3);
    EXPECT_EQ(proc.fieldByName("P").asInteger(), -10);
    FbStoredProc missing(&db);
    // The procedure name is checked when it is set, and an unknown one throws.
    EXPECT_THROW(missing.setStoredProcName("SP_NONE"), std::invalid_argument);
    tr.commit();
}

}  // namespace
