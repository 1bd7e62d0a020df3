/*
 * Runs map over pairs of flag sets and Japanese text. HalfWidth splits voiced kana into a base and
 * a separate mark, and FullWidth joins them back, leaving a mark separate where no joined form
 * exists. Katakana with HalfWidth converts, then narrows, while kanji, small ヵヶ and iteration
 * marks keep their width.
 */
#include "platform/StringMapping.h"

#include <gtest/gtest.h>

namespace {

using namespace StringMapping;

TEST(StringMapping, WidthAndKanaConversions) {
    struct Case {
        unsigned flags;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {HalfWidth, "ガギパポヴッー　ＡＢ１", "ｶﾞｷﾞﾊﾟﾎﾟｳﾞｯｰ AB1"},
        {FullWidth, "ｶﾞｷﾞﾊﾟﾎﾟｳﾞｯｰ AB1", "ガギパポヴッー　ＡＢ１"},
        {FullWidth, "ｱﾞﾀﾟ", "ア゛タ゜"},  // marks that do not combine stay separate
        {Katakana, "かぶしきがいしゃ", "カブシキガイシャ"},
        {Katakana | HalfWidth, "やまだ　たろう", "ﾔﾏﾀﾞ ﾀﾛｳ"},
        {Hiragana, "カブ", "かぶ"},
        {UpperCase, "abcａ", "ABCＡ"},
        {HalfWidth, "漢字。「」", "漢字｡｢｣"},
        {Katakana | HalfWidth, "がっこう", "ｶﾞｯｺｳ"},
        {Katakana | HalfWidth, "ぱーてぃー", "ﾊﾟｰﾃｨｰ"},
        {HalfWidth, "ヴァイオリン", "ｳﾞｧｲｵﾘﾝ"},
        {HalfWidth, "「ＡＢＣ１２３」　。、・", "｢ABC123｣ ｡､･"},
        {Katakana | HalfWidth, "ゝゞ山田abc", "ヽヾ山田abc"},
        {HalfWidth, "ヵヶ", "ヵヶ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map(c.flags, QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
