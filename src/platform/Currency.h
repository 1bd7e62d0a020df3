#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// How an amount is brought to whole yen: the company's fraction modes.
enum class YenRounding : int {
    Truncate = 0,          // toward zero
    HalfAwayFromZero = 1,  // 2.5 → 3, −2.5 → −3
    Up = 2,                // away from zero: 2.1 → 3, −2.1 → −3
};

// A fixed-point amount: a 64-bit count of ten-thousandths of a yen. Never a
// floating type for money.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(int64_t units) { return Currency(units); }
    static constexpr Currency fromYen(int64_t yen) { return Currency(yen * Scale); }

    // "1234", "-12,345.6789", " 12.5 "; at most four decimals; nullopt otherwise.
    static std::optional<Currency> parse(const QString& text);

    constexpr int64_t units() const { return units_; }
    // Whole yen toward zero.
    constexpr int64_t wholeYen() const { return units_ / Scale; }
    constexpr bool isZero() const { return units_ == 0; }

    Currency roundedToYen(YenRounding mode) const;

    // "#,##0": whole yen with thousands separators, rounded half away from zero.
    QString formatted() const;
    // Plain decimal text with the four decimals trimmed of trailing zeros: "-12345.6789", "10", "0.5".
    QString toPlainString() const;

    constexpr Currency operator-() const { return Currency(-units_); }
    constexpr Currency operator+(Currency o) const { return Currency(units_ + o.units_); }
    constexpr Currency operator-(Currency o) const { return Currency(units_ - o.units_); }
    constexpr Currency operator*(int64_t n) const { return Currency(units_ * n); }
    Currency& operator+=(Currency o) { units_ += o.units_; return *this; }
    Currency& operator-=(Currency o) { units_ -= o.units_; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

// "#,##0" of a whole number.
QString FormatThousands(int64_t value);
