/*
 * Pins the texts the accounting date helpers give: periods, dates shaped by a style string in
 * Western or era form with ASCII or kanji separators, register date texts, and the parsing of date
 * texts. The fixture fills the era table before each test. Each style test is a table checked in
 * one loop, and the parsing table is run again under three default locales.
 */
#include "accounting/Gengo.h"
#include "accounting/Utf8Text.h"
#include "accounting/WarekiText.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Display choices for the formatters; the cases expect any value other than Era, such as 2 or 7,
// to give the Western form.
constexpr int Western = 0;
constexpr int Era = 1;

// One date style: the style, the era-text kind, the date, the display choice and the text.
struct StyleCase {
    const char* style;
    // Era-text kind: in the FormatDateByStyle cases 0 gives no era text, 1 and 9 give the era name
    // and a space, 2 gives the letter and a space, and 3 gives the letter alone; the Western form
    // ignores it.
    int kind;
    QDate date;
    int display;
    const char* expected;
};

class WarekiTextTest : public ::testing::Test {
protected:
    // Era texts need the era table, so it is filled before every test.
    void SetUp() override { InitGengoTable(); }
};

TEST_F(WarekiTextTest, FormatsPeriods) {
    const QDate from(2024, 4, 1), to(2025, 3, 31);
    EXPECT_EQ(FormatKikan(from, to, Western), U("2024/04/01 ～ 2025/03/31"));
    EXPECT_EQ(FormatKikan(from, to, 2), U("2024/04/01 ～ 2025/03/31"));
    EXPECT_EQ(FormatKikan(from, to, Era), U("R 06/04/01 ～ R 07/03/31"));
    // Each end of a period gets its own era, so 2019/04/01 is Heisei 31 while 2020/03/31 is Reiwa
    // 2.
    EXPECT_EQ(FormatKikan(QDate(2019, 4, 1), QDate(2020, 3, 31), Era), U("H 31/04/01 ～ R 02/03/31"));
}

TEST_F(WarekiTextTest, FormatsDatesByStyle) {
    const QDate d2005(2005, 3, 7), d2024(2024, 3, 5), heisei(2019, 4, 30), reiwa(2019, 5, 1);
    // In styles that begin with the year, y and yy give the year of the century padded with a
    // space, yy2 pads it with a zero, and a single m or d pads with a space. In era form even yyyy
    // gives the era year. An invalid QDate is expected as 1899/12/30, and an era style that does
    // not start with the year gives empty text.
    const StyleCase cases[] = {
        // Western form.
        {"yy/m/d", 0, d2005, Western, " 5/ 3/ 7"},
        {"y/m/d", 1, d2005, Western, " 5/ 3/ 7"},
        {"yyyy/m/d", 0, d2005, Western, "2005/ 3/ 7"},
        {"yyyy/m", 0, d2005, Western, "2005/ 3"},
        {"yy/m", 0, d2005, Western, " 5/ 3"},
        {"yy2/mm/dd", 0, d2005, Western, "05/03/07"},
        {"yyyy/mm/dd", 0, d2024, Western, "2024/03/05"},
        {"yyyy/mm/dd", 0, d2024, 7, "2024/03/05"},
        {"d/m/yy", 0, d2024, Western, "5/3/24"},
        {"yyyy年mm月dd日", 0, d2024, Western, "2024年03月05日"},
        {"yyyy/mm/dd (ddd)", 0, d2024, Western, "2024/03/05 (火)"},
        {"yyyy/mm/dd hh:mm", 0, d2024, Western, "2024/03/05 00:00"},  // m after an hour is the minute
        {"yyyy/mm/dd", 0, QDate(), Western, "1899/12/30"},
        // Era form.
        {"yyyy/mm/dd", 3, heisei, Era, "H31/04/30"},
        {"yyyy/mm/dd", 1, heisei, Era, "平成 31/04/30"},
        {"yy/mm/dd", 2, reiwa, Era, "R 01/05/01"},
        {"yyyy/mm/dd", 0, reiwa, Era, "01/05/01"},
        {"yyyy/mm/dd", 9, reiwa, Era, "令和 01/05/01"},
        {"yyyy/mm", 2, d2024, Era, "R 06/03"},
        {"yy", 1, d2024, Era, "令和 06"},
        {"y/m/d", 2, d2024, Era, "R  6/ 3/ 5"},
        {"y/m/d", 3, d2024, Era, "R6/3/5"},
        {"yyyy/m/d", 0, d2024, Era, "6/ 3/ 5"},
        {"y/m", 2, d2024, Era, "R  6/ 3"},
        {"y", 2, d2024, Era, "R  6"},
        {"yy2/mm/dd", 2, d2024, Era, "R06/03/05"},
        {"yy2/mm/dd", 0, d2024, Era, "06/03/05"},
        {"dd/mm/yyyy", 1, d2024, Era, ""},
        {"yyyy/mm/dd", 1, QDate(), Era, " 1899/12/30"},  // no date: no era text, Western year
    };
    for (const StyleCase& c : cases)
        EXPECT_EQ(FormatDateByStyle(U(c.style), c.kind, c.date, c.display), U(c.expected))
            << c.style << " kind " << c.kind << " display " << c.display;
}

TEST_F(WarekiTextTest, FormatsDatesByKanjiStyle) {
    const QDate d2005(2005, 3, 7), d2024(2024, 3, 5), heisei(2019, 4, 30);
    // The kanji formatter keeps the separators of the style. In era form it gives the era name for
    // kind 3 as well as kind 1, adds 年 after a bare y, and gives empty text for a style without
    // kanji.
    const StyleCase cases[] = {
        {"yyyy年m月d日", 0, d2005, Western, "2005年 3月 7日"},
        {"yy年m月d日", 0, d2005, Western, " 5年 3月 7日"},
        {"yyyy年m月", 0, d2005, Western, "2005年 3月"},
        {"y年m月", 0, d2005, Western, "05年 3月"},
        {"yyyy年 m月 d日", 0, d2005, Western, "2005年 3月 7日"},
        {"yyyy年 m月", 0, d2005, Western, "2005年 3月"},
        {"y年 m月 d日", 0, d2005, Western, "05年 3月 7日"},
        {"yy年 m月", 0, d2005, Western, "05年 3月"},
        {"yyyy/mm/dd", 0, d2005, Western, "2005/03/07"},
        {"yyyy年mm月dd日", 1, heisei, Era, "平成 31年04月30日"},
        {"yyyy年mm月dd日", 3, heisei, Era, "平成 31年04月30日"},
        {"yy年mm月dd日", 2, heisei, Era, "H 31年04月30日"},
        {"yyyy年mm月dd日", 0, heisei, Era, "31年04月30日"},
        {"yyyy年mm月", 1, d2024, Era, "令和 06年03月"},
        {"yy年", 1, d2024, Era, "令和 06年"},
        {"y年m月d日", 1, d2024, Era, "令和  6年 3月 5日"},
        {"yy年m月", 2, d2024, Era, "R  6年 3月"},
        {"y", 2, d2024, Era, "R  6年"},
        {"yyyy年 m月 d日", 1, d2024, Era, "令和  6年 3月 5日"},
        {"y年 m月", 1, d2024, Era, "令和  6年 3月"},
        {"yyyy年 mm月 dd日", 1, d2024, Era, "令和 06年 03月 05日"},
        {"yy年 mm月", 1, d2024, Era, "令和 06年 03月"},
        {"yyyy/mm/dd", 1, d2024, Era, ""},
    };
    for (const StyleCase& c : cases)
        EXPECT_EQ(FormatDateByStyleKanji(U(c.style), c.kind, c.date, c.display), U(c.expected))
            << c.style << " kind " << c.kind << " display " << c.display;
}

TEST_F(WarekiTextTest, WritesRegisterDateTexts) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(9, 7, 30));
    // The register kind picks the shape: 4 gives a four-digit year, 2 a two-digit one, and 0 adds
    // the time to the minute, dropping the 30 seconds.
    EXPECT_EQ(DateToRegText(4, moment), U("2024/03/05"));
    EXPECT_EQ(DateToRegText(2, moment), U("24/03/05"));
    EXPECT_EQ(DateToRegText(0, moment), U("2024/03/05 09:07"));
    // An invalid moment and the zero moment 1899/12/30 00:00 both give empty text, but the same
    // day at 06:00 is written out.
    EXPECT_EQ(DateToRegText(4, QDateTime()), QString());
    EXPECT_EQ(DateToRegText(0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))), QString());
    EXPECT_EQ(DateToRegText(0, QDateTime(QDate(1899, 12, 30), QTime(6, 0))), U("1899/12/30 06:00"));
}

TEST_F(WarekiTextTest, ParsesDateTextsWhateverTheLocale) {
    struct Case {
        const char* text;
        QDate zero;      // StrToDateZero
        QDateTime fixed; // StrToDateFixed
    };
    const QDate d(2024, 3, 5);
    // StrToDateZero takes a trimmed date alone, with unpadded month and day allowed, and gives an
    // invalid QDate once a time follows. StrToDateFixed also takes h:mm and h:mm:ss. Both reject
    // hour 25, February 30, day-first or month-first order, dashes, empty text and non-dates.
    const Case cases[] = {
        {"2024/03/05", d, QDateTime(d, QTime(0, 0))},
        {"2024/3/5", d, QDateTime(d, QTime(0, 0))},
        {" 2024/03/05 ", d, QDateTime(d, QTime(0, 0))},
        {"2024/03/05 09:07", QDate(), QDateTime(d, QTime(9, 7))},
        {"2024/03/05 9:07:30", QDate(), QDateTime(d, QTime(9, 7, 30))},
        {"2024/03/05 25:00", QDate(), QDateTime()},
        {"2024/02/30", QDate(), QDateTime()},
        {"05.03.2024", QDate(), QDateTime()},
        {"3/5/2024", QDate(), QDateTime()},
        {"2024-03-05", QDate(), QDateTime()},
        {"", QDate(), QDateTime()},
        {"abc", QDate(), QDateTime()},
    };
    // The default locale is put back afterwards; the loop uses only EXPECTs, so a failure cannot
    // skip the restore and leave a German or US default for later tests.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Japanese, QLocale::Japan)}) {
        QLocale::setDefault(locale);
        for (const Case& c : cases) {
            EXPECT_EQ(StrToDateZero(U(c.text)), c.zero) << c.text << " " << locale.name().toStdString();
            EXPECT_EQ(StrToDateFixed(U(c.text)), c.fixed) << c.text << " " << locale.name().toStdString();
        }
        EXPECT_EQ(FormatDateByStyle(U("yyyy/mm/dd"), 0, d, Western), U("2024/03/05"));
    }
    QLocale::setDefault(before);
}

}  // namespace
