/*
 * Describes consumption-tax codes from a fixed table and checks them against the opened company's
 * settings in AccInf: its tax method TAXKANNI, its business category TAXJIGYOU and the user codes
 * of its fixed accounts in SysUserCode. TaxCodeInfo looks a code up in the table, and
 * NormalizeTaxCode rewrites sales-side codes to suit the tax method. Each Check function tests one
 * rule for a journal side and reports through its message argument; some also reset the offending
 * code to 810. No state is kept between calls, and every answer reads AccInf at the time of the
 * call, so the company record must be loaded first.
 */
#include "accounting/TaxCodes.h"

#include "accounting/WarekiText.h"
#include "shared/AccRecord.h"
#include "shared/SjisText.h"

namespace {

// One code's row; Kind, TAXUH and TAXDC are copied unchanged into TTaxCodeInfo, so they mean what
// they mean there.
struct TaxCodeRow {
    int Code;
    const char* Category;
    const char* Label;
    int Kind;
    int TAXUH;
    int TAXDC;
};

// TaxCodeInfo searches this table linearly, so if a code were listed twice only its first row
// would ever be returned.
constexpr TaxCodeRow TaxCodeTable[] = {
    {110, "売上", "課税売上", 1, 1, 3},
    {111, "売上", "第１種課税売上", 2, 1, 3},
    {112, "売上", "第２種課税売上", 2, 1, 3},
    {113, "売上", "第３種課税売上", 2, 1, 3},
    {114, "売上", "第４種課税売上", 2, 1, 3},
    {115, "売上", "第５種課税売上", 2, 1, 3},
    {116, "売上", "第６種課税売上", 2, 1, 3},
    {120, "売上", "免税売上", 0, 0, 3},
    {130, "売上", "非課税売上", 0, 0, 3},
    {140, "売上", "非課税売上（有価証券）", 0, 0, 3},
    {150, "売上", "非課税売上（輸出等）", 0, 0, 3},
    {210, "貸倒回収", "課税売上", 0, 1, 3},
    {220, "貸倒回収", "免税売上", 0, 0, 3},
    {230, "貸倒回収", "非課税売上", 0, 0, 3},
    {240, "貸倒回収", "非課税売上（有価証券）", 0, 0, 3},
    {250, "貸倒回収", "非課税売上（輸出等）", 0, 0, 3},
    {310, "返還", "課税売上", 1, 1, 1},
    {311, "返還", "第１種課税返還", 2, 1, 1},
    {312, "返還", "第２種課税返還", 2, 1, 1},
    {313, "返還", "第３種課税返還", 2, 1, 1},
    {314, "返還", "第４種課税返還", 2, 1, 1},
    {315, "返還", "第５種課税返還", 2, 1, 1},
    {316, "返還", "第６種課税返還", 2, 1, 1},
    {320, "返還", "免税売上", 0, 0, 1},
    {330, "返還", "非課税売上", 0, 0, 1},
    {340, "返還", "非課税売上（有価証券）", 0, 0, 1},
    {350, "返還", "非課税売上（輸出等）", 0, 0, 1},
    {410, "貸倒", "課税売上", 0, 1, 1},
    {420, "貸倒", "免税売上", 0, 0, 1},
    {430, "貸倒", "非課税売上", 0, 0, 1},
    {440, "貸倒", "非課税売上（有価証券）", 0, 0, 1},
    {450, "貸倒", "非課税売上（輸出等）", 0, 0, 1},
    {511, "仕入", "課税売上対応課税仕入", 0, 2, 1},
    {512, "仕入", "共通売上対応課税仕入", 0, 2, 1},
    {513, "仕入", "非課売上対応課税仕入", 0, 2, 1},
    {521, "仕入", "課税売上対応課税輸入", 0, 2, 1},
    {522, "仕入", "共通売上対応課税輸入", 0, 2, 1},
    {523, "仕入", "非課売上対応課税輸入", 0, 2, 1},
    {531, "仕入", "課税売上対応調整（棚卸）", 0, 2, 1},
    {532, "仕入", "共通売上対応調整（棚卸）", 0, 2, 1},
    {533, "仕入", "非課税売上対調整（棚卸）", 0, 2, 1},
    {540, "仕入", "非課税仕入", 0, 0, 1},
    {551, "仕入", "課税売上対応特定課税仕入", 0, 2, 1},
    {552, "仕入", "共通売上対応特定課税仕入", 0, 2, 1},
    {553, "仕入", "非課売上対応特定課税仕入", 0, 2, 1},
    {561, "仕入", "課税売上対応課税仕入返還", 0, 2, 3},
    {562, "仕入", "共通売上対応課税仕入返還", 0, 2, 3},
    {563, "仕入", "非課売上対応課税仕入返還", 0, 2, 3},
    {571, "仕入", "課税売上対応課税輸入返還", 0, 2, 3},
    {572, "仕入", "共通売上対応課税輸入返還", 0, 2, 3},
    {573, "仕入", "非課売上対応課税輸入返還", 0, 2, 3},
    {581, "仕入", "課税売上対応特定仕入返還", 0, 2, 3},
    {582, "仕入", "共通売上対応特定仕入返還", 0, 2, 3},
    {583, "仕入", "非課売上対応特定仕入返還", 0, 2, 3},
    {610, "仮受", "売上", 1, 0, 3},
    {611, "仮受", "第１種課税売上", 2, 0, 3},
    {612, "仮受", "第２種課税売上", 2, 0, 3},
    {613, "仮受", "第３種課税売上", 2, 0, 3},
    {614, "仮受", "第４種課税売上", 2, 0, 3},
    {615, "仮受", "第５種課税売上", 2, 0, 3},
    {616, "仮受", "第６種課税売上", 2, 0, 3},
    {620, "仮受", "貸倒回収", 0, 0, 3},
    {630, "仮受", "返還", 1, 0, 1},
    {631, "仮受", "第１種課税返還", 2, 0, 1},
    {632, "仮受", "第２種課税返還", 2, 0, 1},
    {633, "仮受", "第３種課税返還", 2, 0, 1},
    {634, "仮受", "第４種課税返還", 2, 0, 1},
    {635, "仮受", "第５種課税返還", 2, 0, 1},
    {636, "仮受", "第６種課税返還", 2, 0, 1},
    {640, "仮受", "貸倒", 0, 0, 1},
    {711, "仮払", "課税売上対応課税仕入", 0, 0, 1},
    {712, "仮払", "共通売上対応課税仕入", 0, 0, 1},
    {713, "仮払", "非課売上対応課税仕入", 0, 0, 1},
    {721, "仮払", "課税売上対応課税輸入", 0, 0, 1},
    {722, "仮払", "共通売上対応課税輸入", 0, 0, 1},
    {723, "仮払", "非課売上対応課税輸入", 0, 0, 1},
    {724, "仮払", "課税売上対応課税輸入(国)", 0, 0, 1},
    {725, "仮払", "共通売上対応課税輸入(国)", 0, 0, 1},
    {726, "仮払", "非課売上対応課税輸入(国)", 0, 0, 1},
    {731, "仮払", "課税売上対応調整（棚卸）", 0, 0, 1},
    {732, "仮払", "共通売上対応調整（棚卸）", 0, 0, 1},
    {733, "仮払", "非課売上対応調整（棚卸）", 0, 0, 1},
    {761, "仮払", "課税売上対応課税仕入返還", 0, 0, 3},
    {762, "仮払", "共通売上対応課税仕入返還", 0, 0, 3},
    {763, "仮払", "非課売上対応課税仕入返還", 0, 0, 3},
    {771, "仮払", "課税売上対応課税輸入返還", 0, 0, 3},
    {772, "仮払", "共通売上対応課税輸入返還", 0, 0, 3},
    {773, "仮払", "非課売上対応課税輸入返還", 0, 0, 3},
    {774, "仮払", "課税売対課税輸入返還(国)", 0, 0, 3},
    {775, "仮払", "共通売対課税輸入返還(国)", 0, 0, 3},
    {776, "仮払", "非課売対課税輸入返還(国)", 0, 0, 3},
    {810, "課税対象外", "課税対象外・不課税", 0, 0, 0},
    {910, "区分未定", "区分未定　　　　　　", 0, 0, 0},
};

// Slots of the fixed accounts in the company record.
constexpr int KaribaraiSlot = 1;  // 仮払消費税
constexpr int KariukeSlot = 2;    // 仮受消費税
constexpr int SyokutiSlot = 3;    // 諸口

// An account is recognised only when its user code equals the code in the company record's
// fixed-account slot exactly; any difference in blanks or case means no match.
bool IsKaribarai(const QString& kamokuUserCode) { return kamokuUserCode == AccInf.SysUserCode[KaribaraiSlot]; }
bool IsKariuke(const QString& kamokuUserCode) { return kamokuUserCode == AccInf.SysUserCode[KariukeSlot]; }

bool InRange(int code, int first, int last) { return code >= first && code <= last; }

bool IsNeutralCode(int code) { return code == TaxCodeOutside || code == TaxCodeUndecided; }

// The codes the 仮払消費税 account accepts are 711-713, 721-726, 731-733, 761-763, 771-776, 810 and
// 910; codes such as 714 or 727 are in the 700s but are still refused.
bool IsKaribaraiCode(int code) {
    return InRange(code, 711, 713) || InRange(code, 721, 726) || InRange(code, 731, 733) ||
           InRange(code, 761, 763) || InRange(code, 771, 776) || IsNeutralCode(code);
}

// These are the 仮受 codes that name a business category, 611-616 and 631-636.
bool IsSalesCategoryCode(int code) {
    return InRange(code, 611, 616) || InRange(code, 631, 636);
}

}  // namespace

// Returns on the first row that has the code. Example: 512 gives category 仕入, kind 0, TAXUH 2 and
// TAXDC 1.
bool TaxCodeInfo(int taxCode, TTaxCodeInfo& info) {
    for (const TaxCodeRow& row : TaxCodeTable) {
        if (row.Code != taxCode) continue;
        info.Category = QString::fromUtf8(row.Category);
        info.Label = LeftStrB(QString::fromUtf8(row.Label), 24);
        info.Kind = row.Kind;
        info.TAXUH = row.TAXUH;
        info.TAXDC = row.TAXDC;
        return true;
    }
    // A miss still fills every field, so a caller that ignores the result sees kind 9 and zeros
    // rather than values left over from an earlier call.
    info.Category = LeftStrB(QStringLiteral("Error"), 20);
    info.Label = QStringLiteral(" ");
    info.Kind = 9;
    info.TAXUH = 0;
    info.TAXDC = 0;
    return false;
}

int NormalizeTaxCode(int& taxCode) {
    // This is the code with its last digit cleared (613 → 610). Only the branch for methods other
    // than simplified taxation uses it.
    const int family = taxCode - taxCode % 10;
    // Under simplified taxation only the four generic codes change, by adding TAXJIGYOU (category
    // 5 turns 630 into 635), and codes that already name a category are kept. Under any other
    // method a category code returns to its family (314 → 310). Every other code passes through
    // unchanged.
    if (AccInf.TAXKANNI == 1) {
        if (taxCode == 110 || taxCode == 310 || taxCode == 610 || taxCode == 630) taxCode += AccInf.TAXJIGYOU;
    } else if (InRange(taxCode, 111, 116) || InRange(taxCode, 311, 316) || IsSalesCategoryCode(taxCode)) {
        taxCode = family;
    }
    return taxCode;
}

bool CheckTaxCodeForKamoku(QString& message, const QString& kamokuUserCode, int taxCode) {
    // The checks run in a fixed order: the 仮払消費税 account, then any 7xx code on another account,
    // then 6xx codes on accounts other than 仮受消費税, then the 仮受消費税 rules for the tax method.
    // Testing 7xx first would refuse the valid codes of 仮払消費税.
    message.clear();
    if (IsKaribarai(kamokuUserCode)) {
        if (IsKaribaraiCode(taxCode)) return true;
        message = QStringLiteral("仮払消費税の税コードは[700番台,810,910]を使用してください。");
        return false;
    }
    if (InRange(taxCode, 700, 799)) {
        message = QStringLiteral("税コードが[700番台]は、科目に仮払消費税を使用してください。");
        return false;
    }
    if (!IsKariuke(kamokuUserCode)) {
        // Ordinary accounts accept every code outside 600-699, including 810, 910 and codes absent
        // from the table.
        if (!InRange(taxCode, 600, 699)) return true;
        message = QStringLiteral("税コードが[600番台]は、科目に仮受消費税を使用してください。");
        return false;
    }
    const QString wrongCode = QStringLiteral("仮受消費税の税コードは[600番台,810,910]を使用してください。");
    // Under general taxation the generic codes 610, 620, 630 and 640 pass silently, as do 810 and
    // 910. A category code such as 613 passes with a warning, and a code such as 110 on 仮受消費税
    // fails.
    if (AccInf.TAXKANNI == 0) {
        if (taxCode == 610 || taxCode == 620 || taxCode == 630 || taxCode == 640 || IsNeutralCode(taxCode))
            return true;
        if (IsSalesCategoryCode(taxCode)) {
            message = QStringLiteral("注意：原則課税が選択されています。");
            return true;
        }
        message = wrongCode;
        return false;
    }
    // Under simplified taxation it is the other way round: 610 and 630 pass with a warning because
    // they name no category, while 611-616 and 631-636 pass silently.
    if (AccInf.TAXKANNI == 1) {
        if (taxCode == 610 || taxCode == 630) {
            message = QStringLiteral("注意：簡易課税が選択されています。");
            return true;
        }
        if (IsSalesCategoryCode(taxCode) || taxCode == 620 || taxCode == 640 || IsNeutralCode(taxCode)) return true;
        message = wrongCode;
        return false;
    }
    // Any other TAXKANNI value accepts every code that was not already refused above.
    return true;
}

bool CheckAiteTaxCode(QString& message, const QString& kamokuUserCode, int& aiteTaxCode) {
    message.clear();
    // Only the other side's code is tested and changed; the side's own code is not looked at.
    // Example: 仮受消費税 against a side with 110 gives false, and that code becomes 810.
    if (!IsTaxAccount(kamokuUserCode) || IsNeutralCode(aiteTaxCode)) return true;
    message = QStringLiteral("仮受消費税、仮払消費税の相手税コードは[810,910]を使用してください。");
    aiteTaxCode = TaxCodeOutside;
    return false;
}

bool CheckSyokutiTaxCode(QString& message, const QString& kamokuUserCode, int& taxCode) {
    message.clear();
    // The account is compared with slot 3 of SysUserCode. A code of 810 or 910 passes untouched;
    // any other code becomes 810.
    if (kamokuUserCode != AccInf.SysUserCode[SyokutiSlot] || IsNeutralCode(taxCode)) return true;
    message = QStringLiteral("諸口の消費税コードは、[810,910]を使用してください。");
    taxCode = TaxCodeOutside;
    return false;
}

bool IsTaxAccount(const QString& kamokuUserCode) { return IsKaribarai(kamokuUserCode) || IsKariuke(kamokuUserCode); }

bool IsTokuteiShiireCode(int taxCode) { return InRange(taxCode, 551, 553) || InRange(taxCode, 581, 583); }

bool CheckTokuteiShiireTaxCode(QString& message, int taxCode, int rateKey, const QDate& entryDate) {
    message.clear();
    // Codes outside 551-553 and 581-583 pass with an empty message, whatever the date or rate.
    if (!IsTokuteiShiireCode(taxCode)) return true;
    const QString codes = QStringLiteral("特定課税仕入れ用の消費税コード[551,552,553,581,582,583]では");
    bool ok = true;
    // Both the date and the rate are tested. When both fail, the rate message replaces the date
    // message, so only the rate message reaches the caller (for example 2015/09/01 with rate key
    // 2).
    const QDate firstDay(2015, 10, 1);
    if (entryDate < firstDay) {
        // Era-text kind 3 is used here: in era form this gives the era letter directly followed by
        // zero-padded era numbers with no spaces, and in Western form it gives 2015/10/01.
        message = codes + QStringLiteral("[") + FormatDateByStyle(QStringLiteral("yyyy/mm/dd"), 3, firstDay, SystemDef.WarekiDisplay) +
                  QStringLiteral("]より前の取引を登録できません。");
        ok = false;
    }
    QString rateName;
    // Only rate keys 1, 2 and 4 are refused; every other key passes, including keys not found in
    // the rate table.
    if (rateKey == 1) rateName = QStringLiteral("3%");
    else if (rateKey == 2) rateName = QStringLiteral("5%");
    else if (rateKey == 4) rateName = QStringLiteral("軽減8%");
    if (!rateName.isEmpty()) {
        message = codes + QStringLiteral("税率[") + rateName + QStringLiteral("]は使用できません。");
        ok = false;
    }
    return ok;
}
