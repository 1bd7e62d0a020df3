/*
 * Checks the period helpers of the fiscal calendar: conversion between month and period
 * numberings, month stepping with day clamping, moving a date to a closing day, the period number
 * of a date within a fiscal year, and resolving a period range by mode. Each test runs a table of
 * cases through one function and tags any failure with its inputs. The range test creates a
 * RecordingMessageSink before its calls, so that reports from ResolveKikanRange can be counted and
 * read afterwards.
 */
#include "accounting/FiscalCalendar.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace {

// Shorthand that keeps each case of the tables below on one short line.
QDate D(int y, int m, int d) { return QDate(y, m, d); }

TEST(FiscalCalendar, ConvertsBetweenTheFourNumberings) {
    // Month indices 0 to 11 map to period numbers 1 to 15 with 4, 8 and 12 left out, and the
    // out-of-range indices -1 and 12 both give -1.
    const int kikanOfMonthIndex[] = {-1, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, -1};  // month index -1 .. 12
    // The table starts at month index -1, so index m sits at position m + 1.
    for (int m = -1; m <= 12; ++m)
        EXPECT_EQ(MonthToKikanNo(MonthIndex(m)), KikanNo(kikanOfMonthIndex[m + 1])) << "month index " << m;

    // The reverse direction: month numbers 1 to 12 give period indices 0 to 14 without 3, 7 and
    // 11, and the out-of-range numbers 0 and 13 both fall back to index 0.
    const int indexOfMonthNo[] = {0, 0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0};  // month number 0 .. 13
    for (int m = 0; m <= 13; ++m)
        EXPECT_EQ(MonthToKikanIndex(MonthNo(m)), KikanIndex(indexOfMonthNo[m])) << "month number " << m;

    // A month's period index and its period number name the same period.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthToKikanIndex(MonthNo(m)).toNo(), MonthToKikanNo(MonthNo(m).toIndex())) << m;
    // Index is number minus one up to the last period, so period 16 is index 15 even though no
    // month maps to it.
    EXPECT_EQ(KikanNo(16).toIndex(), KikanIndex(15));
    EXPECT_EQ(MonthIndex(11).toNo(), MonthNo(12));
}

TEST(FiscalCalendar, StepsMonthsAcrossYearEndsAndLeapYears) {
    struct Case {
        int months;
        QDate from;
        QDate expected;
    };
    // The day is clamped to the target month's last day and never restored: 31 January 2024 plus
    // one month is 29 February, but 30 November plus two months is 30 January, not 31. 29 January
    // 2100 plus one month clamps to 28 February because 2100, divisible by 100 but not by 400, is
    // no leap year.
    const Case cases[] = {
        {1, D(2024, 1, 31), D(2024, 2, 29)},   {1, D(2023, 1, 31), D(2023, 2, 28)},
        {-1, D(2024, 1, 15), D(2023, 12, 15)}, {12, D(2024, 2, 29), D(2025, 2, 28)},
        {-13, D(2024, 1, 31), D(2022, 12, 31)}, {11, D(2024, 3, 31), D(2025, 2, 28)},
        {1, D(2024, 11, 30), D(2024, 12, 30)}, {2, D(2024, 11, 30), D(2025, 1, 30)},
        {-24, D(2024, 2, 29), D(2022, 2, 28)}, {1, D(2100, 1, 29), D(2100, 2, 28)},
        {0, D(2024, 8, 31), D(2024, 8, 31)},
    };
    for (const Case& c : cases) EXPECT_EQ(IncMonthClamp(c.months, c.from), c.expected) << c.from.toString().toStdString();

    const struct {
        int year;
        bool leap;
    } years[] = {{2024, true}, {2023, false}, {1900, false}, {2000, true}, {0, false}, {-4, false}, {10000, false}};
    for (const auto& y : years) EXPECT_EQ(IsLeapYearSafe(y.year), y.leap) << y.year;
}

TEST(FiscalCalendar, MovesToTheClosingDayOfTheMonthPeriod) {
    struct Case {
        int months;
        int closingDay;
        QDate date;
        QDate expected;
    };
    // Closing day 99 stands for month end. A date after its closing day moves to the next month's
    // closing before the month count is added: 25 January with closing 20 goes to 20 February, and
    // with two more months to 20 April. A date on its closing day stays. Closing days 0, 29 and 31
    // return the date as given whatever the month count, and a null date stays null.
    const Case cases[] = {
        {0, 20, D(2024, 1, 25), D(2024, 2, 20)},  {2, 20, D(2024, 1, 25), D(2024, 4, 20)},
        {0, 99, D(2024, 2, 15), D(2024, 2, 29)},  {0, 99, D(2023, 2, 15), D(2023, 2, 28)},
        {0, 20, D(2024, 3, 20), D(2024, 3, 20)},  {0, 20, D(2024, 3, 21), D(2024, 4, 20)},
        {0, 1, D(2024, 1, 1), D(2024, 1, 1)},     {0, 1, D(2024, 1, 2), D(2024, 2, 1)},
        {0, 28, D(2023, 1, 29), D(2023, 2, 28)},  {0, 25, D(2024, 12, 26), D(2025, 1, 25)},
        {-1, 99, D(2024, 3, 31), D(2024, 2, 29)}, {0, 99, D(2024, 12, 31), D(2024, 12, 31)},
        {0, 0, D(2024, 1, 25), D(2024, 1, 25)},   {3, 31, D(2024, 1, 25), D(2024, 1, 25)},
        {0, 29, D(2024, 1, 30), D(2024, 1, 30)},  {0, 0, QDate(), QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveToClosingDay(c.months, c.closingDay, c.date), c.expected)
            << c.closingDay << " " << c.date.toString().toStdString();

    // Both dates move to their closing days first and the months between those are counted, signed
    // by order: with closing 20, 21 April and 20 May both close on 20 May, giving 0, while 20
    // April closes on 20 April and 21 April on 20 May, giving 1.
    EXPECT_EQ(MonthsBetween(99, D(2024, 4, 1), D(2025, 3, 31)), 11);
    EXPECT_EQ(MonthsBetween(99, D(2025, 3, 31), D(2024, 4, 1)), -11);
    EXPECT_EQ(MonthsBetween(20, D(2024, 4, 21), D(2024, 5, 20)), 0);
    EXPECT_EQ(MonthsBetween(20, D(2024, 4, 20), D(2024, 4, 21)), 1);
}

TEST(FiscalCalendar, GivesThePeriodNumberOfADate) {
    struct Case {
        int closingDay;
        int flag;
        QDate start;
        QDate end;
        QDate date;
        int expected;
    };
    // A fiscal year from 1 April 2024 to 31 March 2025.
    const QDate s = D(2024, 4, 1), e = D(2025, 3, 31);
    // With flag 0 a date gets the period of its month's place in the year, so 30 June, the third
    // month, is period 3 and 1 July is 5; dates after the end stay in 15 and dates before the
    // start give -1. With flag 1, 30 June, 1 September and 31 December give 4, 8 and 12, and the
    // whole last month 16; flags 2 and -1 give the flag-0 answer for 30 June.
    const Case cases[] = {
        // A year of twelve month periods, month-end closing.
        {99, 0, s, e, D(2024, 4, 10), 1},   {99, 0, s, e, e, 15},
        {99, 0, s, e, D(2025, 5, 10), 15},  {99, 0, s, e, D(2024, 3, 31), -1},
        {99, 0, s, e, D(2024, 6, 30), 3},   {99, 0, s, e, D(2024, 7, 1), 5},
        {99, 0, s, e, D(2024, 12, 31), 11}, {99, 0, s, e, D(2025, 1, 1), 13},
        {99, 1, s, e, D(2024, 6, 30), 4},   {99, 1, s, e, D(2024, 7, 10), 5},
        {99, 1, s, e, D(2024, 9, 1), 8},    {99, 1, s, e, D(2024, 12, 31), 12},
        {99, 1, s, e, e, 16},                {99, 1, s, e, D(2025, 3, 15), 16},
        {99, 1, s, e, D(2024, 3, 31), -1},  {99, 2, s, e, D(2024, 6, 30), 3},
        {99, -1, s, e, D(2024, 6, 30), 3},
        // Closing day 20: the year runs 21 March to 20 March.
        {20, 0, D(2024, 3, 21), D(2025, 3, 20), D(2024, 4, 20), 1},
        {20, 0, D(2024, 3, 21), D(2025, 3, 20), D(2024, 4, 21), 2},
        {20, 1, D(2024, 3, 21), D(2025, 3, 20), D(2024, 6, 20), 4},
        {20, 1, D(2024, 3, 21), D(2025, 3, 20), D(2024, 6, 21), 5},
        // Six months: the end date is the year-end closing, the day before the half-year closing.
        {99, 1, s, D(2024, 9, 30), D(2024, 9, 30), 16},
        {99, 1, s, D(2024, 9, 30), D(2024, 9, 29), 8},
        {99, 0, s, D(2024, 9, 30), D(2024, 9, 30), 7},
        // A year longer than twelve month periods has no period for its thirteenth month.
        {99, 0, s, D(2025, 4, 30), D(2025, 4, 10), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetKikanNo(c.closingDay, c.flag, c.start, c.end, c.date), KikanNo(c.expected))
            << "closing " << c.closingDay << " flag " << c.flag << " " << c.date.toString(Qt::ISODate).toStdString();
}

// Modes 1 to 4 give the fixed spans 1–4, 5–8, 9–12 and 13–16, modes 5 and 6 the halves 1–8 and
// 9–16, and modes 0, 7, 8 and -1 return the given range.
TEST(FiscalCalendar, ResolvesRangeModesAndChecksModeZero) {
    RecordingMessageSink sink;
    const KikanRange given{KikanNo(2), KikanNo(10)};
    const struct {
        int mode;
        int first;
        int last;
    } cases[] = {{0, 2, 10}, {1, 1, 4}, {2, 5, 8}, {3, 9, 12}, {4, 13, 16},
                 {5, 1, 8},  {6, 9, 16}, {7, 2, 10}, {8, 2, 10}, {-1, 2, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(ResolveKikanRange(c.mode, given), (KikanRange{KikanNo(c.first), KikanNo(c.last)})) << c.mode;
    // For a given range that starts at 1 or above, no mode reports anything.
    EXPECT_TRUE(sink.messages().isEmpty());

    const KikanRange low{KikanNo(0), KikanNo(5)};
    EXPECT_EQ(ResolveKikanRange(5, low), (KikanRange{KikanNo(1), KikanNo(8)}));
    // Only mode 0 checks the range; mode 7 returns a first period of 0 without a report.
    EXPECT_EQ(ResolveKikanRange(7, low), low);
    EXPECT_TRUE(sink.messages().isEmpty());
    EXPECT_EQ(ResolveKikanRange(0, low), low);  // reported, and computed all the same
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages()[0].kind, MessageKind::Error);
    // The error text carries the offending range as [first-last] and ends in a carriage return.
    EXPECT_EQ(sink.messages()[0].text, QStringLiteral("期間番号は「1～16」です。 [0-5]\r"));
    EXPECT_EQ(ResolveKikanRange(0, KikanRange{KikanNo(1), KikanNo(40)}), (KikanRange{KikanNo(1), KikanNo(40)}));
    EXPECT_EQ(sink.messages().size(), 1);  // no upper bound is checked
}

}  // namespace
