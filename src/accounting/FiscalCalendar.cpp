/*
 * Maps months and dates onto the 16 periods of a fiscal year, where a closing period follows each
 * quarter's third month. It also shifts dates by months with day clamping and snaps dates to a
 * monthly closing date. MonthsBetween and GetKikanNo build on MoveToClosingDay, which builds on
 * IncMonthClamp. A null date is replaced by the zero date before any arithmetic.
 */
#include "accounting/FiscalCalendar.h"

#include "accounting/ZeroDate.h"
#include "shared/DbErrorReport.h"

#include <algorithm>

namespace {

// month must be 1-12; it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYearSafe(year)) return 29;
    return days[month - 1];
}

bool IsValidClosingDay(int closingDay) {
    return (closingDay >= 1 && closingDay <= 28) || closingDay == ClosingDayMonthEnd;
}

// Floor division, so that month arithmetic stays right for any sign.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

KikanNo MonthToKikanNo(MonthIndex month) {
    const int m = month.value;
    if (m < 0 || m > 11) return KikanNo(-1);
    // m / 3 counts the closing periods that come before the month. For example, index 3 gives 3 +
    // 1 + 1 = 5, which skips closing period 4.
    return KikanNo(m + m / 3 + 1);
}

KikanIndex MonthToKikanIndex(MonthNo month) {
    const int m = month.value;
    if (m < 1 || m > 12) return KikanIndex(0);
    // Month number 4 gives 3 + 1 = 4, the index of period 5.
    return KikanIndex(m - 1 + (m - 1) / 3);
}

bool IsLeapYearSafe(int year) {
    if (year < 1 || year > 9999) return false;
    return QDate::isLeapYear(year);
}

QDate IncMonthClamp(int months, const QDate& date) {
    const QDate d = DateOrZero(date);
    // Months are counted from year zero, and a remainder of 0 means December of the year before.
    // For example, January of year Y moved by -1 gives 12·Y, so year Y and month 0, which becomes
    // December of Y-1.
    const int total = d.year() * 12 + d.month() + months;
    int year = FloorDiv(total, 12);
    int month = total - year * 12;
    if (month == 0) {
        month = 12;
        --year;
    }
    // The 31st moved into a 30-day month becomes the 30th, and a leap-year February gives the
    // 29th.
    const int day = std::min(d.day(), DaysInMonth(year, month));
    return QDate(year, month, day);
}

QDate MoveToClosingDay(int months, int closingDay, const QDate& date) {
    if (!IsValidClosingDay(closingDay)) return date;
    const QDate d = DateOrZero(date);
    // With closing day 20, the 25th belongs to next month's period. Month-end 99 never compares
    // below a day, so it stays in the same month.
    if (closingDay < d.day()) ++months;  // past this month's closing: next month's period
    const QDate target = IncMonthClamp(months, d);
    const int day = closingDay == ClosingDayMonthEnd ? DaysInMonth(target.year(), target.month()) : closingDay;
    return QDate(target.year(), target.month(), day);
}

int MonthsBetween(int closingDay, const QDate& first, const QDate& second) {
    // Both dates are first snapped to their period's closing date, so two dates in the same month
    // period give 0.
    const QDate a = DateOrZero(MoveToClosingDay(0, closingDay, first));
    const QDate b = DateOrZero(MoveToClosingDay(0, closingDay, second));
    return (b.year() - a.year()) * 12 + (b.month() - a.month());
}

KikanNo GetKikanNo(int closingDay, int closingEntry, const QDate& fiscalStart, const QDate& fiscalEnd,
                   const QDate& date) {
    // g is capped at the month count of the fiscal year, so a date past the fiscal end counts as
    // the last month.
    const int g = std::min(MonthsBetween(closingDay, fiscalStart, fiscalEnd),
                           MonthsBetween(closingDay, fiscalStart, date));
    int flag = closingEntry == 1 ? 1 : 0;
    if (flag == 1) {
        if (date == fiscalEnd) return KikanNo(16);
        // Only the third month of a quarter (g 2, 5, 8 or 11) keeps the closing flag.
        if (g != 2 && g != 5 && g != 8 && g != 11) flag = 0;
    }
    if (g < 0 || g > 11) return KikanNo(-1);
    // For example, g = 5 with the flag gives 1 + 5 + 1 + 1 = 8, and g = 5 without it gives 7.
    return KikanNo(flag + g + g / 3 + 1);
}

KikanRange ResolveKikanRange(int rangeMode, KikanRange given) {
    switch (rangeMode) {
    case 0:
        if (given.first.value < 1)
            ShowCommaMessage(
                QStringLiteral("期間番号は「1～16」です。 [%1-%2]").arg(given.first.value).arg(given.last.value),
                MessageKind::Error);
        return given;
    case 1: return {KikanNo(1), KikanNo(4)};
    case 2: return {KikanNo(5), KikanNo(8)};
    case 3: return {KikanNo(9), KikanNo(12)};
    case 4: return {KikanNo(13), KikanNo(16)};
    case 5: return {KikanNo(1), KikanNo(8)};
    case 6: return {KikanNo(9), KikanNo(16)};
    default: return given;
    }
}
