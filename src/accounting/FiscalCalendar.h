#pragma once

#include "accounting/PeriodTypes.h"

#include <QDate>

// Calendar arithmetic of a fiscal year of 16 periods. Plain functions: the
// company's fiscal-year dates and monthly closing day come in as arguments.
//
// Closing day: 1-28, the day on which each month period ends, or 99 for the last
// day of the month. A date after the closing day belongs to the next month's
// period. A null date counts as the zero date (30 December 1899).

inline constexpr int ClosingDayMonthEnd = 99;

// Month index 0-11 → its month period (1-3, 5-7, 9-11, 13-15); -1 for any other.
KikanNo MonthToKikanNo(MonthIndex month);
// Month number 1-12 → the period index of that month (0-2, 4-6, 8-10, 12-14); 0 for any other.
KikanIndex MonthToKikanIndex(MonthNo month);

// Gregorian leap year; false for a year outside 1-9999.
bool IsLeapYearSafe(int year);

// The date moved by n months (n may be negative); the day is reduced to the last
// day of the target month when that month is shorter.
QDate IncMonthClamp(int months, const QDate& date);

// The closing date of the month period that holds the date, moved n months on;
// the date unchanged when the closing day is neither 1-28 nor 99.
QDate MoveToClosingDay(int months, int closingDay, const QDate& date);

// Whole month periods from the first date's period to the second's (negative
// when the second lies before).
int MonthsBetween(int closingDay, const QDate& first, const QDate& second);

// Period number of the date within the fiscal year, or -1. closingEntry 1 asks for
// the closing period: a date in a quarter's third month gives that quarter's
// closing period, the fiscal-year end date gives 16. Any other flag value counts as 0.
KikanNo GetKikanNo(int closingDay, int closingEntry, const QDate& fiscalStart, const QDate& fiscalEnd,
                   const QDate& date);

// The period range a trial-balance computation uses for a range mode:
// 0 the given range, checked; 1-4 one quarter with its closing (1-4, 5-8, 9-12,
// 13-16); 5 the first half 1-8; 6 the second half 9-16; 7 and any other mode the
// given range unchecked. The check of mode 0 shows an error when the first period
// is below 1; the given range is used all the same.
KikanRange ResolveKikanRange(int rangeMode, KikanRange given);
