/*
 * Checks the consumption tax codes: TaxCodeInfo for every code from −5 to 1000 against a table of
 * code families and a digit rule for which codes exist, NormalizeTaxCode under general and
 * simplified taxation, the checks that tie 600- and 700-series codes to the two tax accounts, the
 * neutral-code checks for those accounts and the sundry account, and the date and rate checks for
 * specified taxable purchases. The fixture sets the globals AccInf and SystemDef per case and
 * resets them after each test.
 */
#include "accounting/Gengo.h"
#include "accounting/TaxCodes.h"
#include "accounting/Utf8Text.h"
#include "platform/Cp932Codec.h"
#include "shared/AccRecord.h"

#include <gtest/gtest.h>

namespace {

// The code families as category, kind, TAXUH, TAXDC.
struct Family {
    // First and last code of the family's span, both inclusive; not every code between them
    // exists.
    int first;
    int last;
    const char* category;
    // Expected Kind, then TAXUH and TAXDC.
    int kind;
    int uh;
    int dc;
};

// The spans never overlap, so each existing code falls into exactly one family.
const Family Families[] = {
    {110, 110, "売上", 1, 1, 3},     {111, 116, "売上", 2, 1, 3},     {120, 150, "売上", 0, 0, 3},
    {210, 210, "貸倒回収", 0, 1, 3}, {220, 250, "貸倒回収", 0, 0, 3}, {310, 310, "返還", 1, 1, 1},
    {311, 316, "返還", 2, 1, 1},     {320, 350, "返還", 0, 0, 1},     {410, 410, "貸倒", 0, 1, 1},
    {420, 450, "貸倒", 0, 0, 1},     {511, 533, "仕入", 0, 2, 1},     {540, 540, "仕入", 0, 0, 1},
    {551, 553, "仕入", 0, 2, 1},     {561, 583, "仕入", 0, 2, 3},     {610, 610, "仮受", 1, 0, 3},
    {611, 616, "仮受", 2, 0, 3},     {620, 620, "仮受", 0, 0, 3},     {630, 630, "仮受", 1, 0, 1},
    {631, 636, "仮受", 2, 0, 1},     {640, 640, "仮受", 0, 0, 1},     {711, 733, "仮払", 0, 0, 1},
    {761, 776, "仮払", 0, 0, 3},     {810, 810, "課税対象外", 0, 0, 0}, {910, 910, "区分未定", 0, 0, 0},
};

// Which codes of a family's span exist: 1x0 steps of ten, 5xx/7xx the listed rows.
bool Exists(int code) {
    // Splits the code into its three digits; negative codes and 1000 reach the default and do not
    // exist.
    const int ones = code % 10, tens = code / 10 % 10, hundreds = code / 100;
    switch (hundreds) {
    // 110 to 116 and the tens 120 to 150 exist, likewise in the 300s; 117 or 121 do not.
    case 1: case 3: return (tens == 1 && ones <= 6) || (tens >= 2 && tens <= 5 && ones == 0);
    case 2: case 4: return tens >= 1 && tens <= 5 && ones == 0;
    // In the 500s, 540 and the ones 1 to 3 of the tens 1, 2, 3, 5, 6, 7 and 8, from 511 to 513 up
    // to 581 to 583.
    case 5: return (tens == 4 && ones == 0) || ((tens == 1 || tens == 2 || tens == 3 || tens == 5 || tens == 6 ||
                                                  tens == 7 || tens == 8) && ones >= 1 && ones <= 3);
    // 610 to 616 and 630 to 636, plus the bare codes 620 and 640.
    case 6: return (tens == 1 || tens == 3) ? ones <= 6 : (tens == 2 || tens == 4) && ones == 0;
    // 711 to 713, 731 to 733 and 761 to 763, plus 721 to 726 and 771 to 776.
    case 7: return ((tens == 1 || tens == 3 || tens == 6) && ones >= 1 && ones <= 3) ||
                   ((tens == 2 || tens == 7) && ones >= 1 && ones <= 6);
    // Only 810 and 910.
    case 8: case 9: return tens == 1 && ones == 0;
    default: return false;
    }
}

// Sets the company's tax method and its fixed accounts 仮払消費税 190, 仮受消費税
// 350 and 諸口 999; the company record is emptied again after each test.
class TaxCodes : public ::testing::Test {
protected:
    // Restores an empty company record and the Gregorian date display.
    void TearDown() override {
        AccInf = TACCINF();
        SystemDef.WarekiDisplay = 0;
    }
    // jigyou is the ones digit that simplified taxation gives bare codes, 3 unless a case sets
    // another.
    static void SetCompany(int kanni, int jigyou = 3) {
        AccInf.TAXKANNI = kanni;
        AccInf.TAXJIGYOU = jigyou;
        AccInf.SysUserCode[1] = QStringLiteral("190");
        AccInf.SysUserCode[2] = QStringLiteral("350");
        AccInf.SysUserCode[3] = QStringLiteral("999");
    }
};

TEST_F(TaxCodes, ClassifiesEveryCode) {
    int valid = 0;
    // The loop runs past both ends of the code range so that rejection is checked there too.
    for (int code = -5; code <= 1000; ++code) {
        TTaxCodeInfo info;
        const bool ok = TaxCodeInfo(code, info);
        ASSERT_EQ(ok, Exists(code)) << code;
        if (!ok) {
            // A rejected code still fills the info with a placeholder: the category Error padded
            // to twenty characters, a single-space label, kind 9 and zero TAXUH and TAXDC.
            EXPECT_EQ(info.Category, U("Error               ")) << code;
            EXPECT_EQ(info.Label, U(" ")) << code;
            EXPECT_EQ(info.Kind, 9);
            EXPECT_EQ(info.TAXUH, 0);
            EXPECT_EQ(info.TAXDC, 0);
            continue;
        }
        ++valid;
        const Family* family = nullptr;
        for (const Family& f : Families)
            if (code >= f.first && code <= f.last) family = &f;
        ASSERT_NE(family, nullptr) << code;
        EXPECT_EQ(info.Category, U(family->category)) << code;
        EXPECT_EQ(info.Kind, family->kind) << code;
        EXPECT_EQ(info.TAXUH, family->uh) << code;
        EXPECT_EQ(info.TAXDC, family->dc) << code;
        // Valid labels are padded to 24 bytes in CP932, where each full-width character takes two.
        EXPECT_EQ(Cp932::byteLength(info.Label), 24) << code;
    }
    // 11 codes each in the 100s and 300s, 5 each in the 200s and 400s, 22 in the 500s, 16 in the
    // 600s, 21 in the 700s, and 810 and 910: 93 in all.
    EXPECT_EQ(valid, 93);

    const struct {
        int code;
        const char* label;
    } labels[] = {
        {110, "課税売上"},
        {114, "第４種課税売上"},
        {150, "非課税売上（輸出等）"},
        {316, "第６種課税返還"},
        {533, "非課税売上対調整（棚卸）"},
        {553, "非課売上対応特定課税仕入"},
        {583, "非課売上対応特定仕入返還"},
        {610, "売上"},
        {636, "第６種課税返還"},
        {640, "貸倒"},
        {726, "非課売上対応課税輸入(国)"},
        {733, "非課売上対応調整（棚卸）"},
        {774, "課税売対課税輸入返還(国)"},
        {810, "課税対象外・不課税"},
        {910, "区分未定　　　　　　"},
    };
    for (const auto& l : labels) {
        TTaxCodeInfo info;
        ASSERT_TRUE(TaxCodeInfo(l.code, info));
        QString label = info.Label;
        while (label.endsWith(QLatin1Char(' '))) label.chop(1);
        EXPECT_EQ(label, U(l.label)) << l.code;
    }
    TTaxCodeInfo info;
    // 100 lies in no family, and the failure still sets kind 9.
    EXPECT_FALSE(TaxCodeInfo(100, info));
    EXPECT_EQ(info.Kind, 9);
    // 617 lies past the run 610 to 616.
    EXPECT_FALSE(TaxCodeInfo(617, info));
}

TEST_F(TaxCodes, NormalisesToTheTaxMethod) {
    struct Case {
        int code;
        int kanni;
        int jigyou;
        int expected;
    };
    // Under simplified taxation (kanni 1) a bare 110, 310, 610 or 630 takes the business kind as
    // its ones digit, so 110 with kind 5 gives 115; under kanni 0 and 2 the ones digit of such a
    // code is dropped, so 636 becomes 630. Codes outside those runs, such as 120, 511 and 810, are
    // left as they are.
    const Case cases[] = {
        {110, 1, 5, 115}, {310, 1, 3, 313}, {610, 1, 2, 612}, {630, 1, 6, 636}, {115, 1, 5, 115},
        {120, 1, 5, 120}, {511, 1, 5, 511}, {115, 0, 5, 110}, {316, 0, 0, 310}, {611, 0, 0, 610},
        {636, 0, 0, 630}, {110, 0, 5, 110}, {120, 0, 5, 120}, {113, 2, 0, 110}, {810, 0, 0, 810},
    };
    for (const Case& c : cases) {
        SetCompany(c.kanni, c.jigyou);
        int code = c.code;
        EXPECT_EQ(NormalizeTaxCode(code), c.expected) << c.code << " kanni " << c.kanni;
        // The code passed by reference is rewritten to the returned value.
        EXPECT_EQ(code, c.expected) << c.code;
    }
}

TEST_F(TaxCodes, ChecksTheCodeOfAnAccount) {
    const char* karibarai = "仮払消費税の税コードは[700番台,810,910]を使用してください。";
    const char* needKaribarai = "税コードが[700番台]は、科目に仮払消費税を使用してください。";
    const char* needKariuke = "税コードが[600番台]は、科目に仮受消費税を使用してください。";
    const char* kariuke = "仮受消費税の税コードは[600番台,810,910]を使用してください。";
    const char* general = "注意：原則課税が選択されています。";
    const char* simplified = "注意：簡易課税が選択されています。";
    struct Case {
        const char* account;
        int code;
        int kanni;
        bool ok;
        const char* message;
    };
    // Account 190 accepts only existing 700-series codes, 810 and 910, so 734 is refused. A
    // 700-series code on any other account asks for 190, even on 350, and a 600-series code away
    // from 350 asks for 350, even the nonexistent 699. On 350, 611 and 636 pass with a warning
    // under kanni 0, 610 and 630 pass with a warning under kanni 1, and 110 is refused except
    // under kanni 2.
    const Case cases[] = {
        {"190", 711, 0, true, ""},          {"190", 726, 0, true, ""},       {"190", 776, 1, true, ""},
        {"190", 810, 0, true, ""},          {"190", 910, 0, true, ""},       {"190", 734, 0, false, karibarai},
        {"190", 610, 0, false, karibarai},  {"190", 511, 0, false, karibarai},
        {"500", 711, 0, false, needKaribarai}, {"350", 750, 0, false, needKaribarai},
        {"500", 610, 0, false, needKariuke}, {"999", 699, 1, false, needKariuke},
        {"500", 110, 0, true, ""},          {"500", 810, 1, true, ""},
        {"350", 610, 0, true, ""},          {"350", 640, 0, true, ""},       {"350", 910, 0, true, ""},
        {"350", 611, 0, true, general},     {"350", 636, 0, true, general},  {"350", 110, 0, false, kariuke},
        {"350", 617, 0, false, kariuke},    {"350", 610, 1, true, simplified}, {"350", 630, 1, true, simplified},
        {"350", 613, 1, true, ""},          {"350", 620, 1, true, ""},       {"350", 640, 1, true, ""},
        {"350", 810, 1, true, ""},          {"350", 110, 1, false, kariuke}, {"350", 110, 2, true, ""},
    };
    for (const Case& c : cases) {
        SetCompany(c.kanni);
        // The stale text shows that every outcome, success included, rewrites the message.
        QString message = QStringLiteral("stale");
        EXPECT_EQ(CheckTaxCodeForKamoku(message, U(c.account), c.code), c.ok)
            << c.account << " " << c.code << " kanni " << c.kanni;
        EXPECT_EQ(message, U(c.message)) << c.account << " " << c.code << " kanni " << c.kanni;
    }
}

TEST_F(TaxCodes, ForcesNeutralCodesOnTaxAndSundryAccounts) {
    const char* aite = "仮受消費税、仮払消費税の相手税コードは[810,910]を使用してください。";
    const char* syokuti = "諸口の消費税コードは、[810,910]を使用してください。";
    struct Case {
        bool sundryCheck;
        const char* account;
        int code;
        bool ok;
        int codeAfter;
        const char* message;
    };
    // CheckAiteTaxCode makes 190 and 350 take 810 or 910 and leaves other accounts alone, sundry
    // 999 included; CheckSyokutiTaxCode applies the same rule to 999 only. A refused code is
    // replaced by 810 and the call returns false.
    const Case cases[] = {
        {false, "190", 110, false, 810, aite}, {false, "350", 511, false, 810, aite},
        {false, "350", 910, true, 910, ""},    {false, "190", 810, true, 810, ""},
        {false, "500", 110, true, 110, ""},    {false, "999", 110, true, 110, ""},
        {true, "999", 110, false, 810, syokuti}, {true, "999", 910, true, 910, ""},
        {true, "999", 810, true, 810, ""},     {true, "500", 110, true, 110, ""},
        {true, "190", 711, true, 711, ""},
    };
    SetCompany(0);
    for (const Case& c : cases) {
        QString message = QStringLiteral("stale");
        int code = c.code;
        const bool ok = c.sundryCheck ? CheckSyokutiTaxCode(message, U(c.account), code)
                                      : CheckAiteTaxCode(message, U(c.account), code);
        EXPECT_EQ(ok, c.ok) << c.account << " " << c.code;
        EXPECT_EQ(code, c.codeAfter) << c.account << " " << c.code;
        EXPECT_EQ(message, U(c.message)) << c.account << " " << c.code;
    }
}

TEST_F(TaxCodes, ChecksSpecifiedTaxablePurchases) {
    // Exactly six codes out of 0 to 999 count as specified taxable purchases.
    for (int code = 0; code <= 999; ++code)
        EXPECT_EQ(IsTokuteiShiireCode(code),
                  code == 551 || code == 552 || code == 553 || code == 581 || code == 582 || code == 583)
            << code;

    // The era table is needed when the message writes its date in era form.
    InitGengoTable();
    const char* before = "特定課税仕入れ用の消費税コード[551,552,553,581,582,583]では[2015/10/01]より前の取引を登録できません。";
    const char* beforeEra = "特定課税仕入れ用の消費税コード[551,552,553,581,582,583]では[H27/10/01]より前の取引を登録できません。";
    const char* rate3 = "特定課税仕入れ用の消費税コード[551,552,553,581,582,583]では税率[3%]は使用できません。";
    const char* rate5 = "特定課税仕入れ用の消費税コード[551,552,553,581,582,583]では税率[5%]は使用できません。";
    const char* reduced = "特定課税仕入れ用の消費税コード[551,552,553,581,582,583]では税率[軽減8%]は使用できません。";
    struct Case {
        int code;
        int rateKey;
        QDate date;
        int display;
        bool ok;
        const char* message;
    };
    // The cutoff is 1 October 2015, and a null date counts as before it. Rate keys 1, 2 and 4 are
    // refused with the rate named in the text while keys 0 and 3 pass, and code 511, not among the
    // six, passes with any date and rate.
    const Case cases[] = {
        {551, 0, QDate(2015, 10, 1), 0, true, ""},
        {583, 3, QDate(2019, 9, 30), 0, true, ""},
        {551, 0, QDate(2015, 9, 30), 0, false, before},
        {552, 3, QDate(2015, 9, 30), 1, false, beforeEra},
        {581, 0, QDate(), 0, false, before},
        {583, 4, QDate(2020, 1, 1), 0, false, reduced},
        {553, 1, QDate(2020, 1, 1), 0, false, rate3},
        {582, 2, QDate(2014, 1, 1), 0, false, rate5},  // the rate message replaces the date message
        {511, 1, QDate(2000, 1, 1), 0, true, ""},
    };
    for (const Case& c : cases) {
        // Display 1 writes the cutoff as the era date H27/10/01, display 0 as 2015/10/01.
        SystemDef.WarekiDisplay = c.display;
        QString message = QStringLiteral("stale");
        EXPECT_EQ(CheckTokuteiShiireTaxCode(message, c.code, c.rateKey, c.date), c.ok) << c.code;
        EXPECT_EQ(message, U(c.message)) << c.code;
    }
}

}  // namespace
