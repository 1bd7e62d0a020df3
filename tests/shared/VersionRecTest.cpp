/*
 * Checks that version text parses into four numeric parts with missing parts as zero, and that the
 * newer and at-least comparisons work on numbers, not text.
 */
#include "shared/VersionRec.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionRec, ParsesAndComparesNumerically) {
    const TVersionRec v = ParseVersion(QStringLiteral("7.1"));
    EXPECT_EQ(v.Major, 7);
    EXPECT_EQ(v.Minor, 1);
    EXPECT_EQ(v.Release, 0);
    EXPECT_EQ(v.Build, 0);
    EXPECT_EQ(v.VersionText, QStringLiteral("7.1"));
    const TVersionRec empty = ParseVersion(QString());
    // Empty text gives key 0 and keeps no text.
    EXPECT_EQ(VersionKey(empty), 0u);
    EXPECT_TRUE(empty.VersionText.isEmpty());

    struct Case {
        const char* a;
        const char* b;
        bool newer;
        bool atLeast;
    };
    const Case cases[] = {
        {"11.0.10", "11.0.9", true, true},   {"11.0.9", "11.0.10", false, false},
        {"8.0.2", "8.0.2.5", false, true},   {"1.300.0", "2.0.0", true, true},
        {"11.1.0", "11.1.0", false, true},   {"x.1.0", "0.1.0", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsVersionNewer(QLatin1String(c.a), QLatin1String(c.b)), c.newer) << c.a << " vs " << c.b;
        EXPECT_EQ(IsVersionAtLeast(QLatin1String(c.a), QLatin1String(c.b)), c.atLeast) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(VersionText3(11, 0, 1), QStringLiteral("11.0.1"));
}

}  // namespace
