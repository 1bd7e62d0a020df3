/*
 * Table-driven check of the helpers that turn a scaled integer (value times ten to the power of
 * scale) into text, into units at four decimals, into a whole number and into a double. Each row
 * is run through toString, toUnits and truncate.
 */
#include "platform/FbDecimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
    int64_t value;
    int scale;
    const char* text;
    // Empty where rescaling to four decimals would not fit in int64_t.
    std::optional<int64_t> units;  // at four decimals
    int64_t whole;
};

TEST(FbDecimal, ConvertsScaledIntegersExactly) {
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // A rounding example: 1234567 at scale -6 is 1.234567, and dropping two digits leaves
    // 12345.67, which becomes 12346 units. The min rows probe the ends: at scale -4 min is already
    // in units, but at scale 0 multiplying by 10^4 overflows, so toUnits gives no value.
    const Case cases[] = {
        {-123456789, -4, "-12345.6789", -123456789, -12345},
        {1234, -2, "12.34", 123400, 12},
        {-5, -2, "-0.05", -500, 0},
        {123455, -5, "1.23455", 123455 / 10 + 1, 1},     // half rounds away from zero
        {-123455, -5, "-1.23455", -(123455 / 10 + 1), -1},
        {123454, -5, "1.23454", 12345, 1},
        {1234567, -6, "1.234567", 12346, 1},
        {42, 0, "42", 420000, 42},
        {0, -4, "0.0000", 0, 0},
        {min, -4, "-922337203685477.5808", min, -922337203685477},
        {min, 0, "-9223372036854775808", std::nullopt, min},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FbDecimal::toString(c.value, c.scale), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(FbDecimal::toUnits(c.value, c.scale, -4), c.units) << c.text;
        // truncate cuts toward zero, so -0.05 gives 0 and -12345.6789 gives -12345 rather than the
        // floor.
        EXPECT_EQ(FbDecimal::truncate(c.value, c.scale), c.whole) << c.text;
    }
    EXPECT_DOUBLE_EQ(FbDecimal::toDouble(-123456789, -4), -12345.6789);
}

}  // namespace
