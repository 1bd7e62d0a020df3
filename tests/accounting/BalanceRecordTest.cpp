/*
 * Tests of balance rows and the total-line tables: the row capacity per data kind, what clearing a
 * row or the row and sort arrays keeps, the percentage rounding of ratios, and the slot tables of
 * the ordinary and medical layouts. AccInf and ZanTotalTable are globals the tests write, so
 * values set by one test remain for the next.
 */
#include "accounting/BalanceRecord.h"
#include "accounting/ZanTotalCodes.h"
#include "platform/Cp932Codec.h"
#include "shared/AccRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

Currency Units(int64_t u) { return Currency::fromUnits(u); }

// Each period index gets its own non-zero value base + i, so a clear that misses any index shows
// up.
void FillRun(TKikanRun& run, int64_t base) {
    for (int i = TKikanRun::FirstIndex; i <= TKikanRun::LastIndex; ++i) run[i] = Units(base + i);
}

bool RunIsZero(const TKikanRun& run) {
    for (int i = TKikanRun::FirstIndex; i <= TKikanRun::LastIndex; ++i)
        if (!run[i].isZero()) return false;
    return true;
}

// Every field a clear must reset is filled, and MSTREC, SUBREC, ADDCOUNT and the breakdown size
// get values the clear must keep.
TBALANCE FilledRow() {
    TBALANCE row;
    row.SISREC = {QStringLiteral("S1"), QStringLiteral("本社")};
    row.BUMREC = {QStringLiteral("B1"), QStringLiteral("営業部")};
    row.KMKREC = {QStringLiteral("111"), QStringLiteral("1110"), 7, QStringLiteral("1000"), QStringLiteral("1100"),
                  QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("現金"), 1, QStringLiteral("B")};
    row.HOJREC = {QStringLiteral("111"), QStringLiteral("01"), QStringLiteral("小口")};
    row.KAISIZAN = Currency::fromYen(100);
    row.KISHU0 = Currency::fromYen(90);
    row.HOJUTIWAKE.resize(2);
    row.HOJUTIWAKE[0].HCODE = QStringLiteral("01");
    row.HOJCOUNT = 2;
    row.MSTREC = 12;
    row.SUBREC = 3;
    row.ADDCOUNT = 4;
    row.Range = {Units(1), Units(2), Units(3), Units(4), Units(5), Units(6)};
    FillRun(row.KAR, 1000);
    FillRun(row.KAS, 2000);
    FillRun(row.HASSEI, 3000);
    FillRun(row.ZAN, 4000);
    row.KAISIZANCOPY = Currency::fromYen(100);
    return row;
}

TEST(BalanceRecord, RowCapacityFollowsTheDataKind) {
    // The capacity depends on AccInf.IryouHoujin: 1 gives 700 rows and 0 gives 500. The test
    // leaves 0 set.
    AccInf.IryouHoujin = 1;
    EXPECT_EQ(BalanceRowCapacity(), 700);
    AccInf.IryouHoujin = 0;
    EXPECT_EQ(BalanceRowCapacity(), 500);
}

TEST(BalanceRecord, ClearingARowKeepsOnlyItsMasterNumbersAndBreakdownEntries) {
    TBALANCE row = FilledRow();
    // Writing through KikanNo(16) and reading index 16 checks that period number and run index
    // coincide before the clear.
    row.KAR[KikanNo(16)] = Currency::fromYen(5);
    EXPECT_EQ(row.KAR[16], Currency::fromYen(5));  // period number 16 is run index 16
    ClearBalanceRec(row);

    EXPECT_TRUE(row.SISREC.SCODE.isEmpty() && row.SISREC.SNAME.isEmpty());
    EXPECT_TRUE(row.BUMREC.BCODE.isEmpty() && row.BUMREC.BNAME.isEmpty());
    EXPECT_TRUE(row.KMKREC.KCODE.isEmpty() && row.KMKREC.USERCODE.isEmpty() && row.KMKREC.GROUPM1.isEmpty() &&
                row.KMKREC.GROUPM2.isEmpty() && row.KMKREC.GROUP3.isEmpty() && row.KMKREC.GROUP4.isEmpty() &&
                row.KMKREC.KNAME.isEmpty() && row.KMKREC.BSPL.isEmpty());
    EXPECT_EQ(row.KMKREC.TAISHAKU, 0);
    EXPECT_EQ(row.KMKREC.REC, 0);
    EXPECT_TRUE(row.HOJREC.HCODE.isEmpty() && row.HOJREC.HNAME.isEmpty() && row.HOJREC.KCODE.isEmpty());
    EXPECT_TRUE(row.KAISIZAN.isZero() && row.KISHU0.isZero() && row.KAISIZANCOPY.isZero());
    EXPECT_TRUE(row.Range.KISHUZAN.isZero() && row.Range.KARIKATA.isZero() && row.Range.KASHIKATA.isZero() &&
                row.Range.KIMATUZAN.isZero() && row.Range.KOUSEIHI.isZero() && row.Range.ZENKIZAN.isZero());
    EXPECT_TRUE(RunIsZero(row.KAR) && RunIsZero(row.KAS) && RunIsZero(row.HASSEI) && RunIsZero(row.ZAN));
    EXPECT_EQ(row.HOJCOUNT, 0);
    // HOJCOUNT drops to 0, but the vector keeps its two elements.
    EXPECT_EQ(row.HOJUTIWAKE.size(), 2);  // the breakdown keeps its allocation
    EXPECT_EQ(row.MSTREC, 12);
    EXPECT_EQ(row.SUBREC, 3);
    EXPECT_EQ(row.ADDCOUNT, 4);
}

TEST(BalanceRecord, ClearedRowsSortAfterEveryKeyInUse) {
    // The empty key encodes to one CP932 byte, and the loads below rely on it sorting above every
    // key they use.
    EXPECT_EQ(Cp932::encode(EmptyQSortKey()), QByteArray("\xDF"));

    const int capacity = BalanceRowCapacity();
    TBalanceArray rows(capacity, FilledRow());
    TQSortArray sorts(capacity, TQSORT{QStringLiteral("0000"), -1});
    // Every row and sort entry starts filled, so the clear must reset all capacity entries.
    // Afterwards each sort entry points at its own row.
    ClearBalanceArrays(rows, capacity - 1, sorts, capacity - 1);
    for (int i = 0; i < capacity; ++i) {
        ASSERT_EQ(sorts[i].Key, EmptyQSortKey()) << i;
        ASSERT_EQ(sorts[i].Index, i);
        ASSERT_TRUE(rows[i].KMKREC.GROUPM1.isEmpty() && RunIsZero(rows[i].ZAN)) << i;
    }

    // A load fills the total lines and a few account rows; rows 50 and after the
    // last account keep the empty key and go to the end in byte order.
    for (int i = 1; i <= 45; ++i) sorts[i].Key = QStringLiteral("%1").arg(1000 + i * 100);
    for (int i = 51; i <= 60; ++i) sorts[i].Key = QStringLiteral("9%1").arg(i, 3, 10, QLatin1Char('0'));
    sorts[0].Key = QStringLiteral("0000");
    std::stable_sort(sorts.begin(), sorts.end(), [](const TQSORT& a, const TQSORT& b) {
        return Cp932::encode(a.Key) < Cp932::encode(b.Key);
    });
    // After the stable sort, row 0 ("0000") comes first, then rows 1–45, then rows 51–60, which
    // puts row 60 at position 55. From position 56 the empty-key rows follow in index order: rows
    // 46 to 50 first, so row 50 is at 60, and row capacity − 1 last.
    EXPECT_EQ(sorts[0].Index, 0);
    EXPECT_EQ(sorts[55].Index, 60);
    EXPECT_EQ(sorts[56].Index, 46);
    EXPECT_EQ(sorts[56 + 4].Index, 50);
    EXPECT_EQ(sorts.last().Index, capacity - 1);

    // Highest indexes beyond the arrays clear what there is.
    TBalanceArray few(3, FilledRow());
    TQSortArray fewSorts(2);
    // Highest indexes of 10 against sizes 3 and 2 clear every entry and change neither size.
    ClearBalanceArrays(few, 10, fewSorts, 10);
    EXPECT_EQ(few.size(), 3);
    EXPECT_TRUE(few[2].KMKREC.KCODE.isEmpty());
    EXPECT_EQ(fewSorts[1].Index, 1);
    // A smaller highest index leaves the rest.
    TBalanceArray part(3, FilledRow());
    TQSortArray partSorts(3, TQSORT{QStringLiteral("1000"), 9});
    // Rows are cleared only through index 0 and sorts through index 1, so the two limits act
    // independently.
    ClearBalanceArrays(part, 0, partSorts, 1);
    EXPECT_TRUE(part[0].KMKREC.KCODE.isEmpty());
    EXPECT_FALSE(part[1].KMKREC.KCODE.isEmpty());
    EXPECT_EQ(partSorts[1].Key, EmptyQSortKey());
    EXPECT_EQ(partSorts[2].Key, QStringLiteral("1000"));
}

TEST(BalanceRecord, RoundsRatiosToPercentWithOneDecimal) {
    struct Case {
        double ratio;
        int64_t tenths;  // expected percentage × 10
    };
    // The expected tenths follow ratio × 1000 rounded half away from zero: 0.12355 gives 124,
    // −0.0005 gives −1 and 0.00049 gives 0. NaN, both infinities and 1e20 all give 0.
    const Case cases[] = {
        {0.12345, 123},  {0.12355, 124},   {-0.12355, -124}, {1.0, 1000},   {0.00049, 0},  {0.0005, 1},
        {-0.0005, -1},   {-0.00049, 0},    {99.9999, 100000}, {0.0, 0},     {-1.5, -1500}, {0.12349, 123},
        {std::numeric_limits<double>::quiet_NaN(), 0},       {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},       {1e20, 0},
    };
    // Each expected tenth of a percent is compared as tenths × 1000 currency units.
    for (const Case& c : cases) EXPECT_EQ(RoundKingaku(c.ratio), Units(c.tenths * 1000)) << c.ratio;
}

TEST(ZanTotalCodes, LineSlotsOfBothLayouts) {
    InitZanTotalCodes(false);
    // In the ordinary layout slot n is line n, there is no appropriation line, and account rows
    // start at 51, as the sort test assumes.
    for (int n = 1; n <= 45; ++n) EXPECT_EQ(ZanTotalTable.Line[n], n) << n;
    EXPECT_EQ(ZanTotalTable.Appropriation, 0);
    EXPECT_EQ(ZanTotalTable.FirstAccountRow, 51);

    InitZanTotalCodes(true);
    // slot → medical row, for every slot 1-45 (0: no such line)
    const int medical[46] = {0,
                             1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,  // 1-13
                             0,  14, 15, 0,  0,  16, 0,  0,  17,                  // 14-22
                             21, 22, 0,  23, 24, 32,                              // 23-28
                             0,  0,  0,  0,  0,  0,  0,                           // 29-35
                             32, 33, 42, 43, 44, 45, 46, 47, 48, 0};              // 36-45
    for (int n = 1; n <= 45; ++n) EXPECT_EQ(ZanTotalTable.Line[n], medical[n]) << n;
    EXPECT_EQ(ZanTotalTable.Appropriation, 19);
    EXPECT_EQ(ZanTotalTable.FirstAccountRow, 61);

    // Switching back and forth gives the same tables each time.
    const TZanTotalTable medicalTable = ZanTotalTable;
    InitZanTotalCodes(false);
    const TZanTotalTable ordinaryTable = ZanTotalTable;
    InitZanTotalCodes(true);
    EXPECT_EQ(ZanTotalTable.Line, medicalTable.Line);
    EXPECT_EQ(ZanTotalTable.Appropriation, medicalTable.Appropriation);
    InitZanTotalCodes(false);
    EXPECT_EQ(ZanTotalTable.Line, ordinaryTable.Line);
    EXPECT_NE(ordinaryTable.Line, medicalTable.Line);

    // The total codes are those of both layouts.
    EXPECT_EQ(ZanTotalTable.PlFirstCode, QStringLiteral("4100"));
    const std::array<QString, 6> names = {QStringLiteral("5880"), QStringLiteral("5580"), QStringLiteral("5680"),
                                          QStringLiteral("5780"), QStringLiteral("5688"), QStringLiteral("5790")};
    EXPECT_EQ(ZanTotalTable.TotalNameCodes, names);
}

}  // namespace
