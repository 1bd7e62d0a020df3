/*
 * Checks small helpers: flag bits, grey conversion of colours, word codes, currency parsing,
 * amount formatting and the medical data kind test.
 */
#include "shared/NumberHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberHelpers, FlagBits) {
    struct Case {
        int n;
        qint32 expected;
    };
    // SetFlagBit sets bit n-1 only for n from 1 to 24, so 24 gives 1 << 23 = 0x800000, while 0, 25
    // and negative n leave the value zero.
    const Case sets[] = {{1, 0x1}, {24, 0x800000}, {0, 0}, {25, 0}, {-3, 0}};
    for (const Case& c : sets) {
        qint32 set = 0;
        SetFlagBit(set, c.n);
        EXPECT_EQ(set, c.expected) << c.n;
    }
    EXPECT_EQ(GetFlagBit(0x1000000, 25), 1);  // reads bit 24 although it cannot be set
    EXPECT_EQ(GetFlagBit(0x2, 2), 1);
    EXPECT_EQ(GetFlagBit(0x2, 1), 0);
    EXPECT_EQ(GetFlagBit(0x1, 33), 1);  // modulo 32
}

TEST(NumberHelpers, GreyAndCodes) {
    EXPECT_EQ(ToGrayColor(0x0000FF), 0x555555);  // pure red → 85 in every channel
    EXPECT_EQ(ToGrayColor(0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(ToGrayColor(0), 0);
    EXPECT_EQ(ToGrayColor(0x010000), 0x000000);  // 1/3 rounds down
    EXPECT_EQ(ToGrayColor(0x020000), 0x010101);  // 2/3 rounds up
    // MakeWordCode(3, 25, 1000) gives 3 × 1000 + 25 = 3025.
    EXPECT_EQ(MakeWordCode(3, 25, 1000), 3025);
    EXPECT_EQ(StrToCurrZero(QStringLiteral("12.5")), Currency::parse(QStringLiteral("12.5")).value());
    // Text that does not parse gives a zero Currency rather than an error.
    EXPECT_EQ(StrToCurrZero(QStringLiteral("x")), Currency());
    EXPECT_EQ(FormatKingaku(-1234567), QStringLiteral("-1,234,567"));
    // Both listed kinds count as medical and plain 法人 does not.
    EXPECT_TRUE(IsMedicalDataKind(QStringLiteral("医療法人")));
    EXPECT_TRUE(IsMedicalDataKind(QStringLiteral("個人(クリニック)")));
    EXPECT_FALSE(IsMedicalDataKind(QStringLiteral("法人")));
}

}  // namespace
