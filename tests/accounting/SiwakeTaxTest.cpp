/*
 * Checks consumption tax on journal entries: RoundHasuu's fraction modes, CalcSiwakeTaxAll filling
 * each side's net amount, tax and rate from the entry, CalcSiwakeTax for one side, and the error
 * report when an amount cannot be represented. Amounts are Currency values made from whole yen or
 * from units, ten thousand units to the yen as the cases show (108000000 units is 10,800 yen). The
 * fixture writes the company record AccInf and loads the rate table; TearDown resets both, so no
 * settings carry over between tests.
 */
#include "accounting/SiwakeTax.h"
#include "accounting/ZeiRitu.h"
#include "shared/AccRecord.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace {

Currency Yen(int64_t yen) { return Currency::fromYen(yen); }
Currency Units(int64_t units) { return Currency::fromUnits(units); }

// Mode 0 truncates toward zero, mode 1 rounds half away from zero and mode 2 rounds any fraction
// away from zero: 2.1 yen gives 2, 2 and 3, and 0.0001 yen gives 0, 0 and 1.
TEST(RoundHasuu, RoundsToWholeYenByFractionMode) {
    struct Case {
        int64_t units;
        int64_t mode0;
        int64_t mode1;
        int64_t mode2;
    };
    const Case cases[] = {
        {25000, 2, 3, 3},   {-25000, -2, -3, -3},  // −2.5 in mode 2 goes away from zero, like the positive side
        {20000, 2, 2, 2},   {-20000, -2, -2, -2}, {21000, 2, 2, 3},  {-21000, -2, -2, -3},
        {29000, 2, 3, 3},   {-29000, -2, -3, -3}, {-24000, -2, -2, -3}, {24999, 2, 2, 3},
        {1, 0, 0, 1},       {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHasuu(0, Units(c.units)), Yen(c.mode0)) << c.units;
        EXPECT_EQ(RoundHasuu(1, Units(c.units)), Yen(c.mode1)) << c.units;
        EXPECT_EQ(RoundHasuu(2, Units(c.units)), Yen(c.mode2)) << c.units;
        EXPECT_EQ(RoundHasuu(7, Units(c.units)), Yen(c.mode1)) << c.units;  // any other mode: half away from zero
    }
}

// A company of data version 11.1.0 with its fixed accounts 仮払消費税 190,
// 仮受消費税 350 and 諸口 999, and the given fraction modes of sales and purchase tax.
class SiwakeTax : public ::testing::Test {
protected:
    // SysUserCode slots 1 to 3 hold the account codes that the tax calculation compares sides
    // against; InitZeiRituList loads the rate table that TearDown clears again.
    void SetUp() override {
        AccInf.AccVerMajor = 11;
        AccInf.AccVerMinor1 = 1;
        AccInf.SysUserCode[1] = QStringLiteral("190");
        AccInf.SysUserCode[2] = QStringLiteral("350");
        AccInf.SysUserCode[3] = QStringLiteral("999");
        InitZeiRituList();
    }
    void TearDown() override {
        AccInf = TACCINF();
        ZeiRituTable.clear();
    }
    // TAXU_HASUU takes the sales fraction mode and TAXH_HASUU the purchase mode; each side of an
    // entry is rounded with the mode of its own kind.
    static void SetModes(int salesMode, int purchaseMode) {
        AccInf.TAXU_HASUU = salesMode;
        AccInf.TAXH_HASUU = purchaseMode;
    }
};

// One side of an entry: account code, tax code and rate key.
struct Side {
    const char* account;
    int code;
    int rateKey;
};

// Expected net amount and tax in yen, and the rate in percent.
struct Expected {
    int64_t nuk;
    int64_t zei;
    int rit;
};

TEST_F(SiwakeTax, ComputesTheTaxOfAnEntry) {
    struct Case {
        const char* what;
        int64_t kingakuUnits;
        int64_t zeigaku;
        int autcalcu;
        int taxcalcu;
        int oldrate;
        Side debit;
        Side credit;
        int salesMode;
        int purchaseMode;
        Expected d;
        Expected c;
        int64_t zeigakuAfter;
        int oldrateAfter;
        int taxcalcuAfter;
    };
    // In the first case rate key 3 gives 8 %, so the sale side gets 10,800 × 8 / 108 = 800 yen of
    // tax and 10,000 net, while the neutral debit keeps the full 10,800. For 1,000 yen including
    // 10 % the tax is 90.9… yen: mode 0 gives 90, modes 1 and 2 give 91. With AUTCALCU 0 the
    // entered ZEIGAKU is used as it stands, and TAXCALCU 2 yields no tax and clears ZEIGAKU. A
    // side key other than OLDRATE replaces it when that side alone is taxed.
    const Case cases[] = {
        {"10,800 sale incl. 8 %, truncated", 108000000, 0, 1, 0, 3, {"100", 810, 3}, {"400", 110, 3}, 0, 0,
         {10800, 0, 0}, {10000, 800, 8}, 800, 3, 0},
        {"10,000 sale excl. 10 %, rounded up", 100000000, 0, 1, 1, 0, {"100", 810, 0}, {"400", 110, 0}, 2, 0,
         {11000, 0, 0}, {10000, 1000, 10}, 1000, 0, 1},
        {"1,000 incl. 10 %, mode 0", 10000000, 0, 1, 0, 0, {"100", 910, 0}, {"400", 110, 0}, 0, 0,
         {1000, 0, 0}, {910, 90, 10}, 90, 0, 0},
        {"1,000 incl. 10 %, mode 1", 10000000, 0, 1, 0, 0, {"100", 910, 0}, {"400", 110, 0}, 1, 0,
         {1000, 0, 0}, {909, 91, 10}, 91, 0, 0},
        {"1,000 incl. 10 %, mode 2", 10000000, 0, 1, 0, 0, {"100", 910, 0}, {"400", 110, 0}, 2, 0,
         {1000, 0, 0}, {909, 91, 10}, 91, 0, 0},
        {"purchase and sale, each side its own mode", 10000000, 0, 1, 0, 0, {"500", 511, 0}, {"400", 110, 0}, 1, 0,
         {910, 90, 10}, {909, 91, 10}, 91, 0, 0},
        {"tax entered, included", 11000000, 100, 0, 0, 0, {"500", 511, 0}, {"100", 810, 0}, 0, 0,
         {1000, 100, 10}, {1100, 0, 0}, 100, 0, 0},
        {"tax entered, excluded", 10000000, 100, 0, 1, 0, {"500", 511, 0}, {"100", 810, 0}, 0, 0,
         {1000, 100, 10}, {1100, 0, 0}, 100, 0, 1},
        {"no tax computed", 10000000, 100, 1, 2, 0, {"500", 511, 0}, {"100", 810, 0}, 0, 0,
         {1000, 0, 10}, {1000, 0, 0}, 0, 0, 2},
        {"amount truncated to whole yen first", 10009999, 0, 1, 0, 0, {"100", 810, 0}, {"400", 110, 0}, 0, 0,
         {1000, 0, 0}, {910, 90, 10}, 90, 0, 0},
        {"temporary payment account: rate shown, no tax", 10000000, 0, 1, 0, 0, {"190", 711, 0}, {"100", 810, 0}, 0, 0,
         {1000, 0, 10}, {1000, 0, 0}, 0, 0, 0},
        {"temporary receipt account with a neutral code", 10000000, 0, 1, 0, 0, {"100", 810, 0}, {"350", 910, 0}, 0, 0,
         {1000, 0, 0}, {1000, 0, 0}, 0, 0, 0},
        {"side key other than the entry's", 10800000, 0, 1, 0, 0, {"100", 810, 0}, {"400", 110, 4}, 0, 0,
         {1080, 0, 0}, {1000, 80, 8}, 80, 4, 0},
        {"both sides taxed with different keys keep OLDRATE", 10000000, 0, 1, 0, 0, {"500", 511, 3}, {"400", 110, 0}, 0, 0,
         {926, 74, 8}, {910, 90, 10}, 90, 0, 0},
        {"specified taxable purchase: no tax", 10000000, 0, 1, 0, 0, {"500", 551, 0}, {"100", 810, 0}, 0, 0,
         {1000, 0, 10}, {1000, 0, 0}, 0, 0, 2},
        {"sales return on the debit side, excluded", 20000000, 0, 1, 1, 0, {"410", 310, 0}, {"100", 810, 0}, 0, 0,
         {2000, 200, 10}, {2200, 0, 0}, 200, 0, 1},
    };
    for (const Case& c : cases) {
        TSWKREC entry;
        // With this entry date, rate key 0 comes out as 10 % throughout these cases.
        entry.HIZUKE = QDate(2024, 6, 1);
        entry.KINGAKU = Units(c.kingakuUnits);
        entry.ZEIGAKU = Yen(c.zeigaku);
        entry.AUTCALCU = c.autcalcu;
        entry.TAXCALCU = c.taxcalcu;
        entry.OLDRATE = c.oldrate;
        entry.Debit.KCODE = QString::fromUtf8(c.debit.account);
        entry.Debit.TAXCODE = c.debit.code;
        entry.Debit.ZeiRituKey = c.debit.rateKey;
        entry.Credit.KCODE = QString::fromUtf8(c.credit.account);
        entry.Credit.TAXCODE = c.credit.code;
        entry.Credit.ZeiRituKey = c.credit.rateKey;
        SetModes(c.salesMode, c.purchaseMode);
        // Each case must compute without error before its sides are compared.
        ASSERT_TRUE(CalcSiwakeTaxAll(entry)) << c.what;
        EXPECT_EQ(entry.Debit.NUK, Yen(c.d.nuk)) << c.what;
        EXPECT_EQ(entry.Debit.ZEI, Yen(c.d.zei)) << c.what;
        EXPECT_EQ(entry.Debit.RIT, Yen(c.d.rit)) << c.what;
        EXPECT_EQ(entry.Credit.NUK, Yen(c.c.nuk)) << c.what;
        EXPECT_EQ(entry.Credit.ZEI, Yen(c.c.zei)) << c.what;
        EXPECT_EQ(entry.Credit.RIT, Yen(c.c.rit)) << c.what;
        EXPECT_EQ(entry.ZEIGAKU, Yen(c.zeigakuAfter)) << c.what;
        EXPECT_EQ(entry.OLDRATE, c.oldrateAfter) << c.what;
        EXPECT_EQ(entry.TAXCALCU, c.taxcalcuAfter) << c.what;
    }
}

// TAXUH and TAXDC follow from the side's tax code alone, and RIT is set to 10 only when TAXUH is
// nonzero: sale code 110 gives 1 and 3, purchase code 511 gives 2 and 1, and 810 gives zeros.
TEST_F(SiwakeTax, ComputesOneSideByItsCode) {
    TSWKREC entry;
    entry.KINGAKU = Yen(100);
    entry.AUTCALCU = 1;
    const struct {
        int code;
        int uh;
        int dc;
    } cases[] = {{110, 1, 3}, {511, 2, 1}, {563, 2, 3}, {130, 0, 3}, {810, 0, 0}, {100, 0, 0}};
    for (const auto& c : cases) {
        TSwkBalance side;
        side.TAXCODE = c.code;
        side.NUK = Yen(5);
        ASSERT_TRUE(CalcSiwakeTax(entry, side));
        EXPECT_EQ(side.TAXUH, c.uh) << c.code;
        EXPECT_EQ(side.TAXDC, c.dc) << c.code;
        EXPECT_EQ(side.RIT, c.uh != 0 ? Yen(10) : Currency()) << c.code;
    }

    // The quotient is brought to the nearest ten-thousandth before the fraction
    // mode: 5.4995 yen including 10 % is 0.49995454… yen of tax, 0.5000 → 1 yen.
    entry.KINGAKU = Units(54995);
    TSwkBalance sale;
    sale.TAXCODE = 110;
    SetModes(1, 1);
    ASSERT_TRUE(CalcSiwakeTax(entry, sale));
    EXPECT_EQ(sale.ZEI, Yen(1));
    // Only the tax is rounded; the net is the remainder, 5.4995 − 1 = 4.4995 yen, kept to the
    // unit.
    EXPECT_EQ(sale.NUK, Units(44995));
}

// An entry whose amounts cannot be formed makes CalcSiwakeTaxAll return false and posts exactly
// one error.
TEST_F(SiwakeTax, ReportsAnEntryWhoseAmountsCannotBeComputed) {
    RecordingMessageSink sink;
    TSWKREC entry;
    entry.KINGAKU = Yen(-922337203685477);  // near the smallest amount
    entry.ZEIGAKU = Yen(1);
    entry.AUTCALCU = 0;
    entry.TAXCALCU = 0;
    entry.Debit.TAXCODE = 511;
    entry.Credit.TAXCODE = 810;
    // Taking the 1 yen of included tax off this amount goes below the smallest amount, so the net
    // cannot be formed.
    EXPECT_FALSE(CalcSiwakeTaxAll(entry));
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(sink.messages()[0].text, QStringLiteral("仕訳の消費税額が計算できません。\r"));

    // Tax excluded on the largest amount: the gross is no amount.
    sink.clear();
    entry.KINGAKU = Yen(922337203685477);
    entry.ZEIGAKU = Currency();
    entry.AUTCALCU = 1;
    entry.TAXCALCU = 1;
    EXPECT_FALSE(CalcSiwakeTaxAll(entry));
    EXPECT_EQ(sink.messages().size(), 1);
}

}  // namespace
