/*
 * Keeps the list of consumption-tax rates for the opened data in ZeiRituTable and answers rate and
 * rate-key queries from it. InitZeiRituList builds the list from the data's version in AccInf; if
 * the list is empty, the first query builds it instead. Rows run from the newest rate to the
 * oldest, and the choice of key depends on that order.
 */
#include "accounting/ZeiRitu.h"

#include "accounting/WarekiText.h"
#include "shared/AccRecord.h"
#include "shared/VersionRec.h"

QList<TZeiRituRec> ZeiRituTable;

namespace {

TZeiRituRec Row(const char* name, int rate, int key, int order, const char* start, int carried1, int carried2,
                int current, int standard, int useIndex) {
    TZeiRituRec r;
    r.Name = QString::fromUtf8(name);
    r.Rate = Currency::fromYen(rate);
    r.Key = key;
    r.Order = order;
    r.StartDate = QString::fromUtf8(start);
    r.Carried1 = carried1;
    r.Carried2 = carried2;
    r.Current = uint8_t(current);
    r.Standard = uint8_t(standard);
    r.UseIndex = useIndex;
    return r;
}

QList<TZeiRituRec> CurrentRegime() {
    return {
        Row("10%", 10, 0, 4, "2019/10/01", 11, 1, 1, 1, 4),
        Row("8*%", 8, 4, 3, "2019/10/01", 11, 1, 1, 0, 3),
        Row("8%", 8, 3, 2, "2014/04/01", 6, 1, 0, 1, 2),
        Row("5%", 5, 2, 1, "1997/04/01", 1, 0, 0, 1, 1),
        Row("3%", 3, 1, 0, "1989/04/01", 1, 0, 0, 1, 0),
    };
}

QList<TZeiRituRec> OldRegime() {
    return {
        Row("8%", 8, 0, 2, "2014/04/01", 6, 1, 1, 1, 2),
        Row("5%", 5, 2, 1, "1997/04/01", 1, 0, 0, 1, 1),
        Row("3%", 3, 1, 0, "1989/04/01", 1, 0, 0, 1, 0),
    };
}

void EnsureTable() {
    if (ZeiRituTable.isEmpty()) InitZeiRituList();
}

// A start date that cannot be read counts as not yet started.
bool StartedBy(const TZeiRituRec& row, const QDate& date) {
    const QDate start = StrToDateZero(row.StartDate);
    return start.isValid() && start <= date;
}

}  // namespace

void InitZeiRituList() {
    // Data older than 11.1.0 get the three-rate list, in which key 0 means 8 % instead of 10 %.
    ZeiRituTable = CurrentRegime();
    const QString dataVersion = VersionText3(AccInf.AccVerMajor, AccInf.AccVerMinor1, AccInf.AccVerMinor2);
    if (!IsVersionAtLeast(dataVersion, QStringLiteral("11.1.0")))
        ZeiRituTable = OldRegime();
}

Currency GetZeiRitu(int rateKey, const QDate& /*date*/) {
    EnsureTable();
    for (const TZeiRituRec& row : ZeiRituTable)
        if (row.Key == rateKey) return row.Rate;
    // The date is not used. An unknown key gives the first row's rate, which is 10 % in the
    // current list.
    return ZeiRituTable.first().Rate;
}

int GetValidZeiRituKey(int rateKey, const QDate& date) {
    EnsureTable();
    // candidate is the first row, in table order, that is already in force on the date, which is
    // the newest rate. Example: 2019/09/30 with key 0 gives candidate 3 (8 %), and since 10 %
    // starts on 2019/10/01 the result is 3. A date before 1989/04/01 gives 0.
    int candidate = 0;
    for (const TZeiRituRec& row : ZeiRituTable) {
        if (StartedBy(row, date)) {
            candidate = row.Key;
            break;
        }
    }
    if (candidate == rateKey) return rateKey;
    for (const TZeiRituRec& row : ZeiRituTable)
        if (row.Key == rateKey && StartedBy(row, date)) return rateKey;
    return candidate;
}
