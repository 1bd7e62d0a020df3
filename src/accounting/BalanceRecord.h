#pragma once

#include "accounting/PeriodTypes.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>

#include <array>

// One trial-balance row and its sort entry. A trial balance is two parallel
// arrays of these, owned by the caller: the loaders fill them, the period
// computations derive the range amounts and totals, and readers walk the rows in
// the order of the sorted sort array.

// Amounts per period run index: 0 the opening of the fiscal year (of the data),
// 1-16 the current year's periods by period number, p - 16 the previous year's
// period p (-16 its opening). Indexes -32 to -17 and 17 to 19 exist unused.
class TKikanRun {
public:
    static constexpr int FirstIndex = -32;
    static constexpr int LastIndex = 19;

    Currency& operator[](int runIndex) { return values_[runIndex - FirstIndex]; }
    const Currency& operator[](int runIndex) const { return values_[runIndex - FirstIndex]; }
    // The current year's period.
    Currency& operator[](KikanNo period) { return (*this)[period.value]; }
    const Currency& operator[](KikanNo period) const { return (*this)[period.value]; }

    void clear() { values_.fill(Currency()); }

private:
    std::array<Currency, LastIndex - FirstIndex + 1> values_{};
};

// Facility part; not filled by the trial balances, only cleared.
struct TSISREC {
    QString SCODE;
    QString SNAME;
};

// Department part; not filled by the trial balances, only cleared.
struct TBUMREC {
    QString BCODE;
    QString BNAME;
};

// Account part.
struct TKMKREC {
    QString KCODE;     // account code
    QString USERCODE;  // account code shown to users
    int REC = 0;
    QString GROUPM1;   // four-digit statement line of the account; source of its sort key
    QString GROUPM2;   // four-digit total group: the total line the account is added into
    QString GROUP3;    // third and fourth group texts (the grouping by business kind)
    QString GROUP4;
    QString KNAME;     // account or line name
    int TAISHAKU = 0;  // balance side: 1, 4 debit; 2, 3 credit
    QString BSPL;      // "B" balance-sheet line, "P" profit-and-loss line
};

// Sub-account part; not filled by the trial balances, only cleared.
struct THOJREC {
    QString KCODE;
    QString HCODE;
    QString HNAME;
};

// The amounts of a chosen period range.
struct TRangeAmounts {
    Currency KISHUZAN;   // balance at the start of the range
    Currency KARIKATA;   // debit total of the range
    Currency KASHIKATA;  // credit total of the range
    Currency KIMATUZAN;  // balance at the end of the range
    Currency KOUSEIHI;   // composition ratio in percent, one decimal
    Currency ZENKIZAN;   // comparison amount of the previous year
};

// One sub-account of a row's breakdown.
struct THOJOUTIWAKE {
    QString HCODE;
    QString HNAME;
    TRangeAmounts Range;
    Currency KAISIZAN;
    TKikanRun KAR;
    TKikanRun KAS;
    TKikanRun HASSEI;
    TKikanRun ZAN;
    Currency KAISIZANCOPY;
};

struct TBALANCE {
    TSISREC SISREC;
    TBUMREC BUMREC;
    TKMKREC KMKREC;
    THOJREC HOJREC;
    Currency KAISIZAN;  // opening balance at the start of the data
    Currency KISHU0;    // opening balance at the fiscal-year start (data starting mid-year)
    int HOJCOUNT = 0;   // entries of HOJUTIWAKE in use
    QList<THOJOUTIWAKE> HOJUTIWAKE;
    int MSTREC = 0;     // record number in the account master
    int SUBREC = 0;     // order within the statement line
    int ADDCOUNT = 0;   // total line: accounts added into it
    TRangeAmounts Range;
    TKikanRun KAR;      // debit per period
    TKikanRun KAS;      // credit per period
    TKikanRun HASSEI;   // net movement per period
    TKikanRun ZAN;      // balance after each period
    Currency KAISIZANCOPY;  // copy of KAISIZAN taken when the row is loaded
};

// Sort entry: key and row index. The key of a row without content sorts after
// every key in use.
struct TQSORT {
    QString Key;
    int Index = 0;
};

using TBalanceArray = QList<TBALANCE>;
using TQSortArray = QList<TQSORT>;

// The key of a row without content: the one-byte text 0xDF (ﾟ).
QString EmptyQSortKey();

// Rows of both arrays: 700 when the opened data are medical (AccInf.IryouHoujin), 500 otherwise.
int BalanceRowCapacity();

// Empties the texts and zeroes the amounts and integers of the row; the
// sub-account breakdown keeps its entries but HOJCOUNT becomes 0; MSTREC, SUBREC
// and ADDCOUNT stay.
void ClearBalanceRec(TBALANCE& row);

// Clears rows 0 to highestRow and sets sort entries 0 to highestSort to
// (EmptyQSortKey(), i). Indexes beyond an array's length are left out.
void ClearBalanceArrays(TBalanceArray& rows, int highestRow, TQSortArray& sorts, int highestSort);

// A ratio as a percentage with one decimal, rounded half away from zero:
// 0.12345 gives 12.3, -0.12355 gives -12.4. A ratio that is no finite number, or
// too large for an amount, gives 0.
Currency RoundKingaku(double ratio);
