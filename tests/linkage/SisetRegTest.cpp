/*
 * Tests GetSisetReg against a fresh copy of the company database. GetSisetReg reads a typed
 * setting row keyed by company code, group and code, and converts its text by the row's type name.
 * When the row is missing, it inserts one with the given default. The fixture points the global DM
 * at its own data module. The store and row helpers bypass GetSisetReg to write and inspect the
 * table directly, each in its own committed transaction.
 */
#include "linkage/SisetReg.h"
#include "platform/Currency.h"
#include "platform/DbError.h"
#include "shared/DataModule.h"
#include "shared/OwnTransaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Type and value of a register value, for comparison and messages.
std::string describe(const QVariant& v) {
    // Currency is printed through its plain text form, and other types through toString. The
    // type-name prefix makes QVariant(0) and a zero Currency compare unequal.
    const QString value = v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toPlainString()
                                                                          : v.toString();
    return (QString::fromLatin1(v.metaType().name()) + u':' + value).toStdString();
}

class SisetReg : public ::testing::Test {
protected:
    // The constructor body runs after both members exist. It attaches the database copy to the
    // data module's connection and publishes the module through DM for code that reads the global.
    SisetReg() : company(TestDatabase::fromSchema(QStringLiteral("company"), QStringLiteral("qdacc.fdb"))) {
        DM = &dm;
        company.attach(dm.IBDatabaseDAT);
    }
    // Clearing the global keeps later tests from seeing a destroyed data module.
    ~SisetReg() override { DM = nullptr; }

    void store(const QString& code, const QString& type, const QString& text) {
        OwnTransaction own(dm.IBTransactionDAT);
        FbStatement sql(&dm.IBDatabaseDAT, &dm.IBTransactionDAT);
        // SCODE and RGROUP are fixed to the values every test passes to GetSisetReg.
        sql.setSql(QStringLiteral("INSERT INTO SISETREG(SCODE,RGROUP,RCODE,RTYPE,RTEXT) VALUES('01','G',:C,:T,:X)"));
        sql.paramByName(QStringLiteral("C")).setString(code);
        sql.paramByName(QStringLiteral("T")).setString(type);
        sql.paramByName(QStringLiteral("X")).setString(text);
        sql.execQuery();
        own.commit();
    }
    // TYPE|TEXT of the stored row, or "none".
    QString row(const QString& code) {
        OwnTransaction own(dm.IBTransactionDAT);
        FbQuery q(&dm.IBDatabaseDAT, &dm.IBTransactionDAT);
        q.setSql(QStringLiteral("SELECT RTYPE, RTEXT FROM SISETREG WHERE SCODE='01' AND RGROUP='G' AND RCODE=:C"));
        q.paramByName(QStringLiteral("C")).setString(code);
        q.open();
        // If eof is true right after open, no row matched.
        const QString out = q.eof() ? QStringLiteral("none")
                                    : q.field(0).asString() + u'|' + q.field(1).asString();
        q.close();
        own.commit();
        return out;
    }

    TestDatabase company;
    TDM dm;
};

TEST_F(SisetReg, StoredRowsAreConvertedByTheirTypeName) {
    // The text true reads as true, but 1 reads as false. An unparsable date gives a null date, an
    // unparsable integer gives 0, and an unparsable amount gives a zero Currency. Amounts keep
    // four decimals, so -1234.5 is -12345000 units. An unknown type name gives the text Data Type
    // Error. The default "unused" plays no part when the row exists.
    const struct {
        const char* type;
        const char* stored;
        QVariant expected;
    } cases[] = {
        {"文字", "株式会社～", QVariant(QStringLiteral("株式会社～"))},
        {"論理", "true", QVariant(true)},
        {"論理", "1", QVariant(false)},
        {"日付", "2009/04/01", QVariant(QDate(2009, 4, 1))},
        {"日付", "平成", QVariant(QDate())},
        {"整数", "42", QVariant(42)},
        {"整数", "4x", QVariant(0)},
        {"金額", "-1234.5", QVariant::fromValue(Currency::fromUnits(-12345000))},
        {"金額", "abc", QVariant::fromValue(Currency())},
        {"実数", "1.5", QVariant(QStringLiteral("Data Type Error"))},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString code = QStringLiteral("K%1").arg(++n);
        store(code, QString::fromUtf8(c.type), QString::fromUtf8(c.stored));
        const QVariant v = GetSisetReg(QStringLiteral("01"), QStringLiteral("G"), code, QStringLiteral("unused"),
                                       QString::fromUtf8(c.type));
        EXPECT_EQ(describe(v), describe(c.expected)) << c.type << " " << c.stored;
        // Reading must not rewrite the stored row.
        EXPECT_EQ(row(code).toStdString(), std::string(c.type) + '|' + c.stored) << "row unchanged";
    }
}

TEST_F(SisetReg, MissingRowIsInsertedWithItsDefault) {
    // The default is stored in the text form of the named type. An int 0 for an amount is stored
    // as 0 and returned as a Currency, a boolean is stored as True, and a date as yyyy/MM/dd. An
    // unknown type still stores the default text but returns Data Type Error.
    const struct {
        const char* code;
        const char* type;
        QVariant defaultValue;
        const char* storedRow;
        QVariant expected;
    } cases[] = {
        {"M1", "金額", QVariant::fromValue(Currency()), "金額|0", QVariant::fromValue(Currency())},
        {"M2", "金額", QVariant(0), "金額|0", QVariant::fromValue(Currency())},
        {"M3", "論理", QVariant(true), "論理|True", QVariant(true)},
        {"M4", "日付", QVariant(QDate(2010, 3, 31)), "日付|2010/03/31", QVariant(QDate(2010, 3, 31))},
        {"M5", "整数", QVariant(7), "整数|7", QVariant(7)},
        {"M6", "文字", QVariant(QStringLiteral("R&D")), "文字|R&D", QVariant(QStringLiteral("R&D"))},
        {"M7", "XYZ", QVariant(QStringLiteral("v")), "XYZ|v", QVariant(QStringLiteral("Data Type Error"))},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        ASSERT_EQ(row(code), QStringLiteral("none"));
        const QVariant v =
            GetSisetReg(QStringLiteral("01"), QStringLiteral("G"), code, c.defaultValue, QString::fromUtf8(c.type));
        EXPECT_EQ(describe(v), describe(c.expected)) << c.code;
        EXPECT_EQ(row(code).toStdString(), std::string(c.storedRow)) << c.code;
        // A second read finds the inserted row and gives the same value.
        const QVariant again =
            GetSisetReg(QStringLiteral("01"), QStringLiteral("G"), code, QStringLiteral("other"), QString::fromUtf8(c.type));
        // The second call passes a different default, so an equal result proves the inserted row
        // was read rather than the default used again.
        EXPECT_EQ(describe(again), describe(v)) << c.code;
    }
}

TEST_F(SisetReg, TransactionOfTheCallerStaysOpenAndAFailureRollsBack) {
    {
        OwnTransaction caller(dm.IBTransactionDAT);
        // The caller's transaction is already active, so the insert joins it rather than being
        // committed on its own.
        GetSisetReg(QStringLiteral("01"), QStringLiteral("G"), QStringLiteral("T1"), 1, QStringLiteral("整数"));
        EXPECT_TRUE(dm.IBTransactionDAT.active());
        // leaving without commit rolls the caller's work back, the insert included
    }
    // No row is found, so GetSisetReg did not commit the caller's transaction.
    EXPECT_EQ(row(QStringLiteral("T1")), QStringLiteral("none"));

    // A type name longer than the column holds fails on the insert.
    EXPECT_THROW(GetSisetReg(QStringLiteral("01"), QStringLiteral("G"), QStringLiteral("T2"), 1,
                             QStringLiteral("長すぎる型名です")),
                 DbError);
    // After the failed insert, no transaction is left active and no row exists, so the work was
    // rolled back before the error escaped.
    EXPECT_FALSE(dm.IBTransactionDAT.active());
    EXPECT_EQ(row(QStringLiteral("T2")), QStringLiteral("none"));
}

}  // namespace
