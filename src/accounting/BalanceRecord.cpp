/*
 * Clears trial-balance rows and their sort entries, and turns a ratio into a one-decimal
 * percentage amount. The clearing functions work in place on caller-owned arrays and stop at each
 * array's real length.
 */
#include "accounting/BalanceRecord.h"

#include "shared/AccRecord.h"

#include <cmath>

QString EmptyQSortKey() { return QString(QChar(0xFF9F)); }

// The capacity depends on the medical flag of the opened data, so it is only meaningful once
// AccInf has been filled.
int BalanceRowCapacity() { return AccInf.IryouHoujin ? 700 : 500; }

void ClearBalanceRec(TBALANCE& row) {
    row.SISREC = TSISREC();
    row.BUMREC = TBUMREC();
    row.KMKREC = TKMKREC();
    row.HOJREC = THOJREC();
    row.KAISIZAN = Currency();
    row.KISHU0 = Currency();
    row.HOJCOUNT = 0;
    row.Range = TRangeAmounts();
    row.KAR.clear();
    row.KAS.clear();
    row.HASSEI.clear();
    row.ZAN.clear();
    row.KAISIZANCOPY = Currency();
}

void ClearBalanceArrays(TBalanceArray& rows, int highestRow, TQSortArray& sorts, int highestSort) {
    // The bound check lets highestRow exceed the array without indexing past its end.
    for (int i = 0; i <= highestRow && i < rows.size(); ++i) ClearBalanceRec(rows[i]);
    // Each sort entry points back at its own row, so the sort array starts out in row order with
    // every key sorting last.
    for (int i = 0; i <= highestSort && i < sorts.size(); ++i) sorts[i] = TQSORT{EmptyQSortKey(), i};
}

Currency RoundKingaku(double ratio) {
    // Multiplying by 1000 gives tenths of a percent, and adding ±0.5 before truncating rounds half
    // away from zero. For example, 0.12345 gives 123.45 + 0.5 = 123.95, which truncates to 123
    // tenths, or 12.3; -0.12355 gives -123.55 - 0.5, which truncates to -124.
    const double scaled = ratio < 0 ? ratio * 1000 - 0.5 : ratio * 1000 + 0.5;
    // Tenths of a percent; an amount holds at most about 9.2e14 yen.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.0e15) return Currency();
    const auto tenths = static_cast<int64_t>(std::trunc(scaled));
    // One tenth of a percent is Scale / 10 units, so 123 tenths become 123 × Scale / 10 units,
    // which is 12.3.
    return Currency::fromUnits(tenths * (Currency::Scale / 10));
}
