/*
 * Checks the CP932 byte-width string helpers. The cases cover cutting and padding to a byte count,
 * full-width mapping capped at 256 bytes, repairing split double-byte characters, trimming and
 * cleaning, splitting, and sorting in Shift JIS byte order. Each case compares the result with
 * literal text, and Cp932::byteLength confirms the width in bytes rather than characters.
 */
#include "shared/SjisText.h"

#include "platform/Cp932Codec.h"
#include "platform/StringMapping.h"

#include <gtest/gtest.h>

namespace {

// Reads the source literals as UTF-8, so the Japanese cases do not depend on the local code page.
QString u(const char* s) { return QString::fromUtf8(s); }

TEST(SjisText, CutsAndPadsByBytes) {
    struct Case {
        const char* fn;
        const char* text;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"L", "現金", 3, "現 "},          // a cut double-byte character becomes a space
        {"L", "ab", 5, "ab   "},
        {"R", "ab", 5, "   ab"},
        {"L", "表示abc", 4, "表示"},      // 表 has trail byte 0x5C
        {"L", "表示abc", 5, "表示a"},
        {"R", "abc表示", 3, " 示"},       // only the trail byte of 表 would remain
        {"R", "abc表示", 4, "表示"},
        {"L", "ｱｲｳエ", 4, "ｱｲｳ "},        // half-width katakana are one byte each
        {"L", "abc", 0, ""},
        {"L", "¥¥¥", 2, "¥¥"},            // CP932 writes the yen sign as the one byte 0x5C
        {"L", "ab", 511, "ab"},           // above 510 no padding
        {"R", "ab", 511, "ab"},
    };
    for (const Case& c : cases) {
        // The first letter of fn picks the function: 'L' keeps the start of the text and pads on
        // the right, 'R' keeps the end and pads on the left.
        const QString got = c.fn[0] == 'L' ? LeftStrB(u(c.text), c.n) : RightStrB(u(c.text), c.n);
        EXPECT_EQ(got, u(c.expected)) << c.fn << "(" << c.text << ", " << c.n << ")";
        // The byte length is only checked for widths 1 to 510: width 0 gives an empty string, and
        // above 510 nothing is padded, so "ab" at 511 stays 2 bytes.
        if (c.n > 0 && c.n <= 510) {
            EXPECT_EQ(Cp932::byteLength(got), c.n) << c.text;
        }
    }
    EXPECT_EQ(SpaceStr(3), QStringLiteral("   "));
    // SpaceStr keeps the same 510 limit, so 511 gives an empty string while 510 gives 510 spaces.
    EXPECT_TRUE(SpaceStr(511).isEmpty());
    EXPECT_TRUE(SpaceStr(0).isEmpty());
    EXPECT_EQ(SpaceStr(510).size(), 510);
    EXPECT_EQ(RightAlignZero(QStringLiteral("123"), 6), QStringLiteral("000123"));
    // Longer text keeps its last n characters, so "1234567" at 4 gives "4567".
    EXPECT_EQ(RightAlignZero(QStringLiteral("1234567"), 4), QStringLiteral("4567"));
}

TEST(SjisText, MapsWithinTwoHundredFiftySixBytes) {
    // Half-width ｶﾞ is two characters that merge into the single full-width ガ.
    EXPECT_EQ(MapStringLocale(StringMapping::FullWidth, u("ab ｶﾞ")), u("ａｂ　ガ"));
    const QString mapped = MapStringLocale(StringMapping::FullWidth, u(" ") + QString(200, QLatin1Char('a')));
    // A full-width blank (2 bytes) plus 127 full-width letters (254 bytes) gives 256, so the last
    // 73 of the 200 letters are dropped.
    EXPECT_EQ(Cp932::byteLength(mapped), 256);
    EXPECT_EQ(mapped, u("　") + QString(127, QChar(0xFF41)));  // the leading blank is kept
}

TEST(SjisText, RepairsHalfCharacters) {
    const QByteArray kanji = Cp932::encode(u("現金"));  // 8C BB 8B E0
    // Three bytes end on a lone lead byte, which becomes a space while the first character stays
    // whole.
    EXPECT_EQ(RepairSjisText(kanji.left(3)), kanji.left(2) + " ");
    EXPECT_EQ(RepairSjisText(QByteArray("\x8C" "A", 2)), QByteArray("\x8C" "A", 2));  // 'A' is a valid trail byte
    // A lead byte followed by a control character is no pair, so both bytes turn into spaces and
    // the rest is kept.
    EXPECT_EQ(RepairSjisText(QByteArray("\x8C\x0D" "x", 3)), QByteArray("  x"));
    // A character whose trail byte equals an ASCII code must pass through unchanged.
    EXPECT_EQ(RepairSjisText(Cp932::encode(u("表"))), Cp932::encode(u("表")));
}

TEST(SjisText, TrimsAndCleans) {
    const char* framed[] = {"　 勘定 　", " 　勘定　 ", "\t勘定\r\n", "　　勘定"};
    // Half- and full-width blanks, tabs and CR/LF are stripped from both ends in any mix.
    for (const char* t : framed) EXPECT_EQ(TrimZen(u(t)), u("勘定")) << t;
    EXPECT_EQ(TrimZen(u("　")), QString());
    EXPECT_EQ(DeleteAllSpace(u(" 株式　会社 ")), u("株式会社"));
    EXPECT_EQ(RemoveTabCrLf(u("a\tb\r\nc")), u("abc"));
    // Only full-width letters are upper-cased; ASCII 'a' and kanji stay as they are.
    EXPECT_EQ(ZenkakuLowerToUpper(u("ａｂｚ表a")), u("ＡＢＺ表a"));
}

TEST(SjisText, Splits) {
    QStringList items;
    // Text from "//" on is dropped and the trailing blank of "3 " is kept. The return value is one
    // less than the item count (3 items give 2, 2 give 1), while empty input gives 0 and an empty
    // list.
    EXPECT_EQ(SplitText(u("1,,3 //memo"), QLatin1Char(','), items), 2);
    EXPECT_EQ(items, QStringList({u("1"), u(""), u("3 ")}));
    EXPECT_EQ(SplitText(QString(), QLatin1Char(','), items), 0);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(SplitText(u("a|b"), QLatin1Char('|'), items), 1);

    // Items are counted from 1, and asking past the last item gives an empty string.
    EXPECT_EQ(GetSeparatedItem(u("a,b"), u(","), 3), QString());
    // The separator may be several characters, and a line break also ends an item.
    EXPECT_EQ(GetSeparatedItem(u("a::b\nc"), u("::"), 3), u("c"));
    EXPECT_EQ(GetSeparatedItem(u("a,b"), u(","), 2), u("b"));

    // The name matches case-insensitively, the first matching whole line wins, and both CRLF and
    // LF end a line.
    EXPECT_EQ(GetNamedLine(u("X=1\r\nsyoritype=2\nSyoriType=3"), u("SyoriType")), u("syoritype=2"));
    EXPECT_EQ(GetNamedLine(u("X=1"), u("Y")), QString());
    EXPECT_EQ(GetNamedLine(QString(), u("X")), QString());
}

TEST(SjisText, SortsByShiftJisBytes) {
    // CP932 bytes: A 41, ア 83 41, 亜 88 9F, ｱ B1 — not the Unicode order (ｱ is U+FF71).
    QList<TextIntPair> items = {{u("亜"), 1}, {u("ｱ"), 2}, {u("ア"), 3}, {u("A"), 4}};
    // The range is inclusive, so indexes 0 to 3 sort all four pairs.
    SortTextIntArray(items, 0, 3);
    QList<int> order;
    for (const auto& p : items) order << p.second;
    EXPECT_EQ(order, (QList<int>{4, 3, 1, 2}));
    QList<TextIntPair> part = {{u("c"), 1}, {u("b"), 2}, {u("a"), 3}};
    // Only indexes 1 and 2 are sorted, so "c" stays first.
    SortTextIntArray(part, 1, 2);
    EXPECT_EQ(part[0].second, 1);
    EXPECT_EQ(part[1].second, 3);
}

}  // namespace
