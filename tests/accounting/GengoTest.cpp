/*
 * Checks the era table and the conversion between Gregorian dates and era records (era name, short
 * name, era year, month and day) in both directions. The tests read and overwrite the global
 * GengoTable, so the fixture reloads the built-in table before and after each one. Cases cover era
 * boundaries, times within a day, the zero date 30 December 1899, tables with no fitting era,
 * unknown or malformed era dates, and round trips around each change of era.
 */
#include "accounting/Gengo.h"
#include "accounting/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

// Builds a date-time at midnight unless an hour and minute are given.
QDateTime DT(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

class GengoTest : public ::testing::Test {
protected:
    // SetUp and TearDown both reload the table because several tests replace it with rows of their
    // own.
    void SetUp() override { InitGengoTable(); }
    void TearDown() override { InitGengoTable(); }
};

TEST_F(GengoTest, BuiltInTableHoldsFiveErasNewestFirst) {
    InitGengoTable();  // a second call replaces, never appends
    const struct {
        const char* name;
        const char* shortName;
        QDate start;
    } expected[] = {{"令和", "R", QDate(2019, 5, 1)},
                    {"平成", "H", QDate(1989, 1, 8)},
                    {"昭和", "S", QDate(1926, 12, 25)},
                    {"大正", "T", QDate(1912, 7, 30)},
                    {"明治", "M", QDate(1868, 9, 8)}};
    // Five rows, newest first, each StartYear being the Gregorian year of its StartDate.
    ASSERT_EQ(GengoTable.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GengoTable[i].Name, U(expected[i].name));
        EXPECT_EQ(GengoTable[i].ShortName, U(expected[i].shortName));
        EXPECT_EQ(GengoTable[i].StartDate, QDateTime(expected[i].start, QTime(0, 0)));
        EXPECT_EQ(GengoTable[i].StartYear, expected[i].start.year());
    }
}

TEST_F(GengoTest, ConvertsDatesToEraDatesAtTheBoundaries) {
    struct Case {
        QDateTime date;
        const char* name;
        const char* shortName;
        int year;
        int month;
        int day;
    };
    // The era year is the Gregorian year minus the era's start year plus one: 7 January 1989 is
    // Showa 1989 − 1926 + 1 = 64, and 29 February 2024 is Reiwa 6. A time of day does not move the
    // era. Any moment after the zero date, such as noon of that day, gets an era, while its
    // midnight, a null date and any earlier date keep the Gregorian year with an empty name.
    const Case cases[] = {
        {DT(1989, 1, 8), "平成", "H", 1, 1, 8},
        {DT(1989, 1, 7, 23, 59), "昭和", "S", 64, 1, 7},
        {DT(2019, 5, 1), "令和", "R", 1, 5, 1},
        {DT(2019, 5, 1, 15, 30), "令和", "R", 1, 5, 1},
        {DT(2019, 4, 30, 23, 59), "平成", "H", 31, 4, 30},
        {DT(2024, 2, 29), "令和", "R", 6, 2, 29},
        {DT(1926, 12, 25), "昭和", "S", 1, 12, 25},
        {DT(1926, 12, 24), "大正", "T", 15, 12, 24},
        {DT(1912, 7, 29), "明治", "M", 45, 7, 29},
        {DT(1899, 12, 30, 12, 0), "明治", "M", 32, 12, 30},  // half a day after the zero date
        {QDateTime(), "", "", 1899, 12, 30},                  // no date
        {DT(1899, 12, 30), "", "", 1899, 12, 30},
        {DT(1880, 3, 1), "", "", 1880, 3, 1},                 // before the zero date: no era
    };
    for (const Case& c : cases) {
        TWarekiRec w;
        // A non-empty name going in shows that a date with no era clears the name rather than
        // leaving it.
        w.Name = QStringLiteral("stale");
        DateToWareki(w, c.date);
        const std::string at = c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(w.Name, U(c.name)) << at;
        EXPECT_EQ(w.ShortName, U(c.shortName)) << at;
        EXPECT_EQ(w.Year, c.year) << at;
        EXPECT_EQ(w.Month, c.month) << at;
        EXPECT_EQ(w.Day, c.day) << at;
    }
    TWarekiRec fromDate;
    // The QDate form gives the same era as the date-time form.
    DateToWareki(fromDate, QDate(2019, 5, 1));
    EXPECT_EQ(fromDate.Name, U("令和"));
    EXPECT_EQ(fromDate.Year, 1);
}

TEST_F(GengoTest, EraTablesWithoutAFittingEra) {
    TWarekiRec w;
    GengoTable.clear();
    // With no rows at all the name stays empty and the year stays Gregorian.
    DateToWareki(w, DT(2000, 1, 1));
    EXPECT_TRUE(w.Name.isEmpty());
    EXPECT_EQ(w.Year, 2000);

    // Only a newer era: the date keeps it, and an era year below 1 is stored as 0.
    GengoTable = {{U("令和"), U("R"), DT(2019, 5, 1), 2019}};
    DateToWareki(w, DT(2000, 1, 1));
    EXPECT_EQ(w.Name, U("令和"));
    EXPECT_EQ(w.Year, 0);
    EXPECT_FALSE(WarekiToDate(w).isValid());

    // An empty era name ends the walk.
    GengoTable = {{QString(), U("X"), DT(2019, 5, 1), 2019}, {U("平成"), U("H"), DT(1989, 1, 8), 1989}};
    DateToWareki(w, DT(2000, 1, 1));
    EXPECT_TRUE(w.Name.isEmpty());
    EXPECT_EQ(w.Year, 2000);
}

TEST_F(GengoTest, ConvertsEraDatesBackToDates) {
    struct Case {
        const char* name;
        const char* shortName;
        int year;
        int month;
        int day;
        QDate expected;  // null: no date
    };
    // An era is found by its name or, with an empty name, by its short name, so H with year 31
    // gives 2019. The month and day must form a real date and the era year must be at least 1; the
    // era's start and end are not checked, so Heisei 32 and Reiwa 1 January still convert.
    const Case cases[] = {
        {"令和", "", 6, 2, 29, QDate(2024, 2, 29)},
        {"", "H", 31, 4, 30, QDate(2019, 4, 30)},
        {"平成", "", 31, 2, 30, QDate()},
        {"昭和", "", 0, 1, 1, QDate()},
        {"平成", "", 32, 1, 1, QDate(2020, 1, 1)},  // the era's length is not checked
        {"令和", "", 1, 1, 1, QDate(2019, 1, 1)},   // nor its start
        {"", "", 5, 3, 1, QDate()},
        {"令和", "", 5, 0, 1, QDate()},
        {"令和", "", 5, 4, 31, QDate()},
        {"大化", "", 5, 3, 1, QDate()},     // unknown era: no date, never a day of 1899
        {"慶応", "K", 1, 12, 31, QDate()},
        {"明治", "", 33, 12, 31, QDate(1900, 12, 31)},
        {"Heisei", "h", 1, 1, 8, QDate()},  // names compare exactly
    };
    for (const Case& c : cases) {
        TWarekiRec w;
        w.Name = U(c.name);
        w.ShortName = U(c.shortName);
        // The record's fields are uint16_t, so the cases' ints are cast on the way in.
        w.Year = uint16_t(c.year);
        w.Month = uint16_t(c.month);
        w.Day = uint16_t(c.day);
        EXPECT_EQ(WarekiToDate(w), c.expected) << c.name << c.shortName << " " << c.year << "/" << c.month << "/" << c.day;
    }

    // Every day around the era changes goes there and back.
    for (const QDate& around : {QDate(1989, 1, 8), QDate(2019, 5, 1), QDate(1926, 12, 25), QDate(1912, 7, 30)}) {
        for (int offset = -3; offset <= 3; ++offset) {
            TWarekiRec w;
            // Three days either side of each boundary, the first day of the newer era among them.
            const QDate date = around.addDays(offset);
            DateToWareki(w, date);
            EXPECT_EQ(WarekiToDate(w), date) << date.toString().toStdString();
        }
    }
}

}  // namespace
