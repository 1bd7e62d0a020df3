#pragma once

#include <compare>

// The four ways the program counts the parts of a fiscal year. A year has 16
// periods: the month periods 1-3, 5-7, 9-11, 13-15 and the closing periods 4, 8,
// 12 and 16 after each quarter's third month. Each numbering is its own type, so
// handing a month index where a period number is expected does not compile.

struct KikanIndex;
struct MonthIndex;

// Period number 1-16; -1 where no period applies.
struct KikanNo {
    int value = -1;
    constexpr KikanNo() = default;
    constexpr explicit KikanNo(int v) : value(v) {}
    constexpr KikanIndex toIndex() const;
    constexpr auto operator<=>(const KikanNo&) const = default;
};

// Period index 0-15: the period number less one (the period panels keep ranges so).
struct KikanIndex {
    int value = 0;
    constexpr KikanIndex() = default;
    constexpr explicit KikanIndex(int v) : value(v) {}
    constexpr KikanNo toNo() const { return KikanNo(value + 1); }
    constexpr auto operator<=>(const KikanIndex&) const = default;
};

// Fiscal month 1-12, counted from the fiscal-year start.
struct MonthNo {
    int value = 0;
    constexpr MonthNo() = default;
    constexpr explicit MonthNo(int v) : value(v) {}
    constexpr MonthIndex toIndex() const;
    constexpr auto operator<=>(const MonthNo&) const = default;
};

// Fiscal month index 0-11: the month number less one.
struct MonthIndex {
    int value = 0;
    constexpr MonthIndex() = default;
    constexpr explicit MonthIndex(int v) : value(v) {}
    constexpr MonthNo toNo() const { return MonthNo(value + 1); }
    constexpr auto operator<=>(const MonthIndex&) const = default;
};

constexpr KikanIndex KikanNo::toIndex() const { return KikanIndex(value - 1); }
constexpr MonthIndex MonthNo::toIndex() const { return MonthIndex(value - 1); }

// An inclusive range of period numbers.
struct KikanRange {
    KikanNo first;
    KikanNo last;
    constexpr bool operator==(const KikanRange&) const = default;
};
