/*
 * Checks how TMojiBunkatu splits text. Items are separated by Delimiter and by blanks, and blanks
 * at the ends or beside a delimiter add no item. A double quote starts a quoted item in which the
 * delimiter is literal and a doubled quote stands for one quote. Empty or blank text gives one
 * empty item.
 */
#include "shared/MojiBunkatu.h"

#include <gtest/gtest.h>

namespace {

TEST(MojiBunkatu, SplitsByTheQuotingAndBlankRules) {
    struct Case {
        char delimiter;
        const char* text;
        QStringList items;
    };
    const Case cases[] = {
        {',', "", {""}},
        {',', "   ", {""}},
        {',', "a,b,,c", {"a", "b", "", "c"}},
        {',', "a,", {"a", ""}},
        {',', "\"x, y\"", {"x, y"}},
        {',', "a b", {"a", "b"}},
        {',', "\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
        {',', "\"q\"rest", {"q", "rest"}},
        {',', " 株式会社 , 表示 ", {"株式会社", "表示"}},
        {'.', "11.0.0", {"11", "0", "0"}},
        {'\\', "C:\\Program Files\\dorvan", {"C:", "Program", "Files", "dorvan"}},
        {'\\', "D:\\表\\データ", {"D:", "表", "データ"}},
    };
    for (const Case& c : cases) {
        TMojiBunkatu m;
        m.Delimiter = QLatin1Char(c.delimiter);
        m.SetText(QString::fromUtf8(c.text));
        QStringList got;
        for (int i = 0; i < m.Count(); ++i) got << m.GetItem(i);
        EXPECT_EQ(got, c.items) << c.text;
    }
}

TEST(MojiBunkatu, OutOfRangeItemsAreEmpty) {
    // For '1.2' Count is 2; any index outside 0 to Count-1 returns an empty string, and Clear
    // empties the list.
    TMojiBunkatu m;
    m.Delimiter = QLatin1Char('.');
    m.SetText(QStringLiteral("1.2"));
    EXPECT_EQ(m.Count(), 2);
    EXPECT_EQ(m.GetItem(2), QString());
    EXPECT_EQ(m.GetItem(-1), QString());
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.GetItem(0), QString());
}

}  // namespace
