#include "platform/FbDecimal.h"

#include <cmath>
#include <limits>

namespace FbDecimal {
namespace {

constexpr int MaxPower = 18;

// 10^n for 0 ≤ n ≤ 18.
int64_t power10(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

QString toString(int64_t value, int scale) {
    if (scale >= 0) {
        QString text = QString::number(value);
        if (value != 0) text += QString(scale, u'0');
        return text;
    }
    const int decimals = -scale;
    // The magnitude as unsigned, so that the smallest 64-bit value works too.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    QString digits = QString::number(magnitude);
    if (digits.size() <= decimals) digits = QString(decimals - digits.size() + 1, u'0') + digits;
    digits.insert(digits.size() - decimals, u'.');
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

std::optional<int64_t> truncate(int64_t value, int scale) {
    if (scale >= 0) return toUnits(value, scale, 0);
    if (-scale > MaxPower) return 0;
    return value / power10(-scale);
}

std::optional<int64_t> toUnits(int64_t value, int scale, int targetScale) {
    const int shift = scale - targetScale;
    if (shift == 0 || value == 0) return value;
    if (shift > 0) {
        if (shift > MaxPower) return std::nullopt;
        const int64_t factor = power10(shift);
        if (value > std::numeric_limits<int64_t>::max() / factor ||
            value < std::numeric_limits<int64_t>::min() / factor)
            return std::nullopt;
        return value * factor;
    }
    if (-shift > MaxPower) return 0;
    const int64_t divisor = power10(-shift);
    const int64_t quotient = value / divisor;
    const int64_t remainder = value % divisor;
    // |remainder| ≥ divisor/2 rounds away from zero; compared without overflow.
    const int64_t absRemainder = remainder < 0 ? -remainder : remainder;
    if (absRemainder >= divisor - absRemainder) return quotient + (value < 0 ? -1 : 1);
    return quotient;
}

double toDouble(int64_t value, int scale) {
    // Dividing by an exact power of ten rounds once; multiplying by 10^-n would not.
    return scale < 0 ? double(value) / std::pow(10.0, -scale) : double(value) * std::pow(10.0, scale);
}

}  // namespace FbDecimal
