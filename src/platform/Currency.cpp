/*
 * Parses, rounds and formats the fixed-point Currency, always working on the integer count of
 * ten-thousandths so that no floating value is involved.
 */
#include "platform/Currency.h"

#include <limits>

std::optional<Currency> Currency::parse(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    __int128 whole = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count, since isDigit alone would also accept full-width and other
        // digits.
        if (c.isDigit() && c.unicode() < 0x80) {
            anyDigit = true;
            const int d = c.unicode() - '0';
            if (inFraction) {
                // A fifth decimal makes the whole text invalid rather than being rounded.
                if (++fractionDigits > 4) return std::nullopt;
                fraction = fraction * 10 + d;
            } else {
                whole = whole * 10 + d;
                // whole is 128-bit, so the multiplication cannot wrap before this check rejects
                // amounts above max/Scale yen.
                if (whole > std::numeric_limits<int64_t>::max() / Scale) return std::nullopt;
            }
        } else if (c == QLatin1Char(',') && !inFraction) {
            // Commas are ignored anywhere in the whole part, so "1,2,3" reads as 123; a comma
            // after the point is invalid.
            continue;
        } else if (c == QLatin1Char('.') && !inFraction) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    // Text with no digit at all, such as "-" or ".", is rejected.
    if (!anyDigit) return std::nullopt;
    // Pads the fraction to four digits: "12.5" gives fraction 5000 and units 125000.
    for (int k = fractionDigits; k < 4; ++k) fraction *= 10;
    const int64_t units = int64_t(whole) * Scale + fraction;
    return Currency(negative ? -units : units);
}

Currency Currency::roundedToYen(YenRounding mode) const {
    const int64_t whole = units_ / Scale;  // toward zero
    // Example: units −25000 (−2.5 yen) give whole −2 and rest −5000, so HalfAwayFromZero gives −3,
    // Up gives −3 and Truncate gives −2.
    const int64_t rest = units_ % Scale;   // same sign as units_
    if (rest == 0) return *this;
    const int64_t away = units_ < 0 ? -1 : 1;
    switch (mode) {
    case YenRounding::Truncate: return fromYen(whole);
    case YenRounding::HalfAwayFromZero:
        return fromYen((rest >= Scale / 2 || rest <= -Scale / 2) ? whole + away : whole);
    case YenRounding::Up: return fromYen(whole + away);
    }
    return fromYen(whole);
}

QString Currency::formatted() const {
    return FormatThousands(roundedToYen(YenRounding::HalfAwayFromZero).wholeYen());
}

QString Currency::toPlainString() const {
    const bool negative = units_ < 0;
    // Negates in unsigned arithmetic so that the lowest int64 value also has a magnitude. Example:
    // units 5000 give "0" and fraction "5000", trimmed to "0.5".
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(units_) : uint64_t(units_);
    QString text = QString::number(magnitude / Scale);
    uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString FormatThousands(int64_t value) {
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const QString digits = QString::number(magnitude);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three,
        // so "1234567" gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return negative ? QLatin1Char('-') + out : out;
}
