#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Exact arithmetic on the server's scaled integers (NUMERIC, DECIMAL): the value
// is `value` × 10^scale, scale ≤ 0 for decimals, > 0 never seen but handled.
namespace FbDecimal {

// "-12345.6789": all the declared decimals.
QString toString(int64_t value, int scale);
// The whole part, truncated toward zero; nullopt when it does not fit.
std::optional<int64_t> truncate(int64_t value, int scale);
// The value at another scale: more decimals are exact, fewer are rounded half
// away from zero; nullopt when the result does not fit in 64 bits.
std::optional<int64_t> toUnits(int64_t value, int scale, int targetScale);
double toDouble(int64_t value, int scale);

}  // namespace FbDecimal
