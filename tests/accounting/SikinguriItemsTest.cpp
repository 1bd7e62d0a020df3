#include "accounting/SikinguriItems.h"
#include "accounting/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

// Checks the layout both lists share: "0" first, "99" last, row i carries code
// i + 10 in between, and only the six "その他の収入/支出" rows carry a section.
void ExpectCommonLayout(const QList<TSikinguriItem>& items) {
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first().Code, U("0"));
    EXPECT_EQ(items.first().Name, U("－"));
    EXPECT_EQ(items.last().Code, U("99"));
    EXPECT_EQ(items.last().Name, U("流動性現預金"));
    int sections = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0 && i < items.size() - 1) {
            EXPECT_EQ(items[i].Code, QString::number(i + 10)) << i;
        }
        const bool closesSection = items[i].Name == U("その他の収入") || items[i].Name == U("その他の支出");
        EXPECT_EQ(!items[i].Section.isEmpty(), closesSection) << i;
        sections += closesSection ? 1 : 0;
    }
    EXPECT_EQ(sections, 6);
}

TEST(SikinguriItems, BothListsAndSwitchingBetweenThem) {
    struct Case {
        bool medical;
        int rows;
        int taxRow;          // row of 法人税等
        const char* taxCode;
        int row;             // a further row with its code, name and section
        const char* code;
        const char* name;
        const char* section;
    };
    const Case cases[] = {
        {false, 39, 25, "35", 27, "37", "手形割引", ""},
        {true, 38, 35, "45", 30, "40", "その他の収入", "（財務収支）"},
        {false, 39, 25, "35", 8, "18", "その他の収入", "（経常収支）"},
        {false, 39, 25, "35", 26, "36", "その他の支出", "（設備等収支）"},
        {true, 38, 35, "45", 1, "11", "窓口収入", ""},
        {true, 38, 35, "45", 36, "46", "その他の支出", "（財務収支）"},
    };
    for (const Case& c : cases) {
        InitSikinguriItems(c.medical);
        InitSikinguriItems(c.medical);  // refilled, never appended
        ASSERT_EQ(SikinguriItems.size(), c.rows) << c.medical;
        ExpectCommonLayout(SikinguriItems);
        EXPECT_EQ(SikinguriItems[c.taxRow].Name, U("法人税等"));
        EXPECT_EQ(SikinguriItems[c.taxRow].Code, U(c.taxCode));
        EXPECT_EQ(SikinguriItems[c.row].Code, U(c.code));
        EXPECT_EQ(SikinguriItems[c.row].Name, U(c.name));
        EXPECT_EQ(SikinguriItems[c.row].Section, U(c.section));
    }
    // The medical list has no bill discounting.
    for (const TSikinguriItem& item : SikinguriItems) EXPECT_NE(item.Name, U("手形割引"));
}

}  // namespace
