#pragma once

#include <QDate>
#include <QString>

// What each consumption-tax code means and which codes an account may carry,
// under the tax settings and fixed accounts of the opened company (AccInf).
// Codes are three-digit integers in families (1xx sales, 2xx recoveries of bad
// debts, 3xx sales returns, 4xx bad debts, 5xx purchases, 6xx temporary receipts,
// 7xx temporary payments, 810 outside the tax, 910 category not decided).

struct TTaxCodeInfo {
    QString Category;  // 売上, 仕入 ...
    QString Label;     // 24 bytes in Shift-JIS, padded with blanks
    int Kind = 9;      // 1 takes the company's business category, 2 names one, 0 others, 9 not a code
    int TAXUH = 0;     // 1 taxable sale type, 2 taxable purchase type, 0 untaxed on this side
    int TAXDC = 0;     // 3 credit-natured, 1 debit-natured, 0 for 810 and 910
};

inline constexpr int TaxCodeOutside = 810;    // outside the scope of the tax
inline constexpr int TaxCodeUndecided = 910;  // category not decided

// True for the 93 valid codes. For any other code: category "Error" padded to 20
// bytes, label " ", kind 9, TAXUH and TAXDC 0.
bool TaxCodeInfo(int taxCode, TTaxCodeInfo& info);

// Adapts a sales-side code to the company's tax method: under simplified taxation
// 110, 310, 610 and 630 get the business category added (110 → 113); under any
// other method 111-116, 311-316, 611-616, 631-636 fall back to their family code.
// The code is changed in place and returned.
int NormalizeTaxCode(int& taxCode);

// Whether the code fits the account (the accounts 仮払消費税 and 仮受消費税 take
// only their own codes). False with the reason in message; true
// possibly with a warning in message (empty otherwise).
bool CheckTaxCodeForKamoku(QString& message, const QString& kamokuUserCode, int taxCode);

// For a side on a temporary tax account: the other side's code must be 810 or
// 910; otherwise false, a message, and the other side's code becomes 810.
bool CheckAiteTaxCode(QString& message, const QString& kamokuUserCode, int& aiteTaxCode);

// For a side on 諸口: its own code must be 810 or 910; otherwise false, a message,
// and the code becomes 810.
bool CheckSyokutiTaxCode(QString& message, const QString& kamokuUserCode, int& taxCode);

// The account is 仮払消費税 or 仮受消費税.
bool IsTaxAccount(const QString& kamokuUserCode);

// The codes of specified taxable purchases: 551-553 and 581-583.
bool IsTokuteiShiireCode(int taxCode);

// A specified-taxable-purchase code needs an entry date from 2015/10/01 on and a
// rate key other than 1, 2 (3 %, 5 %) and 4 (reduced 8 %). The date in the
// message is in the operator's date form (SystemDef.WarekiDisplay).
bool CheckTokuteiShiireTaxCode(QString& message, int taxCode, int rateKey, const QDate& entryDate);
