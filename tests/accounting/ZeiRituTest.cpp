/*
 * Checks the consumption tax rate table built for the open company's data version, and the rate
 * and valid-key lookups on it. The fixture writes the version into the global account record and
 * builds the table. TearDown empties both, so each test, and each check of building on first use,
 * starts from nothing.
 */
#include "accounting/Utf8Text.h"
#include "accounting/ZeiRitu.h"
#include "shared/AccRecord.h"

#include <gtest/gtest.h>

namespace {

// Opens a company of the given data version; the record is emptied after each test.
class ZeiRitu : public ::testing::Test {
protected:
    void TearDown() override {
        AccInf = TACCINF();
        ZeiRituTable.clear();
    }
    static void OpenData(int major, int minor1, int minor2) {
        AccInf.AccVerMajor = major;
        AccInf.AccVerMinor1 = minor1;
        AccInf.AccVerMinor2 = minor2;
        InitZeiRituList();
    }
};

TEST_F(ZeiRitu, TableFollowsTheDataVersion) {
    struct Row {
        const char* name;
        int rate;
        int key;
        int order;
        const char* start;
        int carried1;
        int carried2;
        int current;
        int standard;
        int useIndex;
    };
    const Row current[] = {
        {"10%", 10, 0, 4, "2019/10/01", 11, 1, 1, 1, 4}, {"8*%", 8, 4, 3, "2019/10/01", 11, 1, 1, 0, 3},
        {"8%", 8, 3, 2, "2014/04/01", 6, 1, 0, 1, 2},    {"5%", 5, 2, 1, "1997/04/01", 1, 0, 0, 1, 1},
        {"3%", 3, 1, 0, "1989/04/01", 1, 0, 0, 1, 0},
    };
    const Row old[] = {
        {"8%", 8, 0, 2, "2014/04/01", 6, 1, 1, 1, 2},
        {"5%", 5, 2, 1, "1997/04/01", 1, 0, 0, 1, 1},
        {"3%", 3, 1, 0, "1989/04/01", 1, 0, 0, 1, 0},
    };
    const struct {
        int major, minor1, minor2;
        bool currentRegime;
    } versions[] = {{11, 1, 0, true}, {11, 1, 5, true}, {12, 0, 0, true}, {11, 0, 99, false}, {10, 9, 9, false}, {0, 0, 0, false}};
    for (const auto& v : versions) {
        OpenData(v.major, v.minor1, v.minor2);
        const Row* rows = v.currentRegime ? current : old;
        const int count = v.currentRegime ? 5 : 3;
        // ASSERT ends this version's checks when the count differs, so rows past the end of the
        // table are never read.
        ASSERT_EQ(ZeiRituTable.size(), count) << v.major << "." << v.minor1 << "." << v.minor2;
        for (int i = 0; i < count; ++i) {
            const TZeiRituRec& r = ZeiRituTable[i];
            EXPECT_EQ(r.Name, U(rows[i].name));
            EXPECT_EQ(r.Rate, Currency::fromYen(rows[i].rate));
            EXPECT_EQ(r.Key, rows[i].key);
            EXPECT_EQ(r.Order, rows[i].order);
            EXPECT_EQ(r.StartDate, U(rows[i].start));
            EXPECT_EQ(r.Carried1, rows[i].carried1);
            EXPECT_EQ(r.Carried2, rows[i].carried2);
            EXPECT_EQ(r.Current, rows[i].current);
            EXPECT_EQ(r.Standard, rows[i].standard);
            EXPECT_EQ(r.UseIndex, rows[i].useIndex);
            EXPECT_EQ(r.Use, 1);
        }
    }
}

TEST_F(ZeiRitu, RatesAndValidKeysByDate) {
    struct Case {
        bool currentRegime;
        int key;
        QDate date;
        int rate;      // GetZeiRitu
        int validKey;  // GetValidZeiRituKey
    };
    // GetZeiRitu returns the key's rate whatever the date, and an unknown key gives key 0's rate.
    // GetValidZeiRituKey keeps the key once its start date is reached and otherwise falls back to
    // the newest rate in force; for example, key 4 on 2019/09/30 becomes 3. It gives 0 before
    // 1989/04/01, for an invalid date or for an unknown key.
    const Case cases[] = {
        {true, 4, QDate(2019, 10, 1), 8, 4},  {true, 4, QDate(2019, 9, 30), 8, 3},
        {true, 0, QDate(1989, 3, 31), 10, 0}, {true, 0, QDate(2019, 10, 1), 10, 0},
        {true, 0, QDate(2019, 9, 30), 10, 3}, {true, 2, QDate(2019, 10, 1), 5, 2},
        {true, 1, QDate(1989, 4, 1), 3, 1},   {true, 3, QDate(1989, 4, 1), 8, 1},
        {true, 3, QDate(1997, 3, 31), 8, 1},  {true, 3, QDate(2014, 4, 1), 8, 3},
        {true, 7, QDate(2020, 1, 1), 10, 0},  {true, 4, QDate(1989, 3, 31), 8, 0},
        {true, 1, QDate(), 3, 0},
        {false, 0, QDate(2014, 4, 1), 8, 0},  {false, 0, QDate(2014, 3, 31), 8, 2},
        {false, 4, QDate(2020, 1, 1), 8, 0},  {false, 3, QDate(2020, 1, 1), 8, 0},
        {false, 2, QDate(1997, 4, 1), 5, 2},  {false, 0, QDate(1989, 3, 31), 8, 0},
    };
    for (const Case& c : cases) {
        // Minor version 1 or 0 selects the regime for each case, and the table is rebuilt for
        // every case.
        OpenData(11, c.currentRegime ? 1 : 0, 0);
        const std::string at = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(GetZeiRitu(c.key, c.date), Currency::fromYen(c.rate)) << c.currentRegime << " key " << c.key << " " << at;
        EXPECT_EQ(GetValidZeiRituKey(c.key, c.date), c.validKey) << c.currentRegime << " key " << c.key << " " << at;
    }
}

TEST_F(ZeiRitu, BuildsTheTableOnFirstUse) {
    AccInf.AccVerMajor = 11;
    AccInf.AccVerMinor1 = 1;
    ZeiRituTable.clear();
    // The table was cleared by hand, so this lookup has to build it from the version set just
    // before; minor2 keeps the record's reset value.
    EXPECT_EQ(GetZeiRitu(0, QDate(2024, 1, 1)), Currency::fromYen(10));
    EXPECT_EQ(ZeiRituTable.size(), 5);
    AccInf.AccVerMinor1 = 0;
    ZeiRituTable.clear();
    EXPECT_EQ(GetValidZeiRituKey(0, QDate(2000, 1, 1)), 2);
    EXPECT_EQ(ZeiRituTable.size(), 3);
}

}  // namespace
