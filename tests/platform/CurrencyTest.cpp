/*
 * Tests the fixed-point Currency type, which counts ten-thousandths of a yen. It covers parsing,
 * rounding to whole yen in three modes, and the grouped and plain text forms.
 */
#include "platform/Currency.h"

#include <gtest/gtest.h>

namespace {

TEST(Currency, RoundsToYenInTheThreeModes) {
    struct Case {
        const char* amount;
        YenRounding mode;
        int64_t yen;
    };
    // Truncate drops the fraction toward zero, and HalfAwayFromZero rounds .5 away from zero. Up
    // moves any fraction away from zero, so -2.0001 becomes -3 while a whole 2 stays 2.
    const Case cases[] = {
        {"2.5", YenRounding::Truncate, 2},          {"-2.5", YenRounding::Truncate, -2},
        {"2.5", YenRounding::HalfAwayFromZero, 3},  {"-2.5", YenRounding::HalfAwayFromZero, -3},
        {"2.4999", YenRounding::HalfAwayFromZero, 2}, {"-2.4999", YenRounding::HalfAwayFromZero, -2},
        {"2.0001", YenRounding::Up, 3},             {"-2.0001", YenRounding::Up, -3},
        {"2", YenRounding::Up, 2},                  {"0.9999", YenRounding::Truncate, 0},
    };
    for (const Case& c : cases) {
        const auto v = Currency::parse(QString::fromLatin1(c.amount));
        ASSERT_TRUE(v) << c.amount;
        EXPECT_EQ(v->roundedToYen(c.mode), Currency::fromYen(c.yen)) << c.amount << " mode " << int(c.mode);
    }
}

TEST(Currency, ParsesAndFormats) {
    // Four decimals fit exactly, so -12,345.6789 is -123456789 units and 10 is 100000. Commas and
    // surrounding spaces are accepted.
    EXPECT_EQ(Currency::parse(QStringLiteral("-12,345.6789"))->units(), -123456789);
    EXPECT_EQ(Currency::parse(QStringLiteral(" 10 "))->units(), 100000);
    // A fifth decimal makes parsing fail rather than being rounded.
    EXPECT_FALSE(Currency::parse(QStringLiteral("1.23456")));
    EXPECT_FALSE(Currency::parse(QStringLiteral("abc")));
    EXPECT_FALSE(Currency::parse(QString()));
    EXPECT_FALSE(Currency::parse(QStringLiteral("-")));
    EXPECT_EQ(Currency::fromYen(1234567).formatted(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Currency::fromYen(-1000).formatted(), QStringLiteral("-1,000"));
    // formatted rounds to whole yen, half away from zero, so 999.5 shows as 1,000.
    EXPECT_EQ(Currency::parse(QStringLiteral("999.5"))->formatted(), QStringLiteral("1,000"));
    EXPECT_EQ(Currency::fromYen(0).formatted(), QStringLiteral("0"));
    EXPECT_EQ(Currency::parse(QStringLiteral("-12345.6789"))->toPlainString(), QStringLiteral("-12345.6789"));
    // toPlainString drops trailing zeros of the fraction, so 5000 units print as 0.5.
    EXPECT_EQ(Currency::parse(QStringLiteral("0.5"))->toPlainString(), QStringLiteral("0.5"));
}

}  // namespace
