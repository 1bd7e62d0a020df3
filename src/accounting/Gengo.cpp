/*
 * Keeps the program's era table and converts between Western dates and era dates. InitGengoTable
 * fills GengoTable from the built-in rows. DateToWareki walks the table from the newest era to the
 * first whose start the date reaches, and WarekiToDate finds an era by name and adds its start
 * year. Both conversions read the shared GengoTable, so it must be filled before they are called.
 */
#include "accounting/Gengo.h"

#include "accounting/ZeroDate.h"
#include "platform/DateFormats.h"

TGengoArray GengoTable;

namespace {

struct TGengo2Rec {
    const char* Name;
    const char* ShortName;
    const char* StartDate;  // yyyy/MM/dd
};

// Newest era first, the order the conversions rely on; start dates are parsed through
// DateFormats::parseShortDate.
constexpr TGengo2Rec BuiltInGengo[] = {
    {"令和", "R", "2019/05/01"},
    {"平成", "H", "1989/01/08"},
    {"昭和", "S", "1926/12/25"},
    {"大正", "T", "1912/07/30"},
    {"明治", "M", "1868/09/08"},
};

}  // namespace

void InitGengoTable() {
    TGengoArray table;
    for (const TGengo2Rec& row : BuiltInGengo) {
        const QDate start = DateFormats::parseShortDate(QLatin1String(row.StartDate));
        table.append({QString::fromUtf8(row.Name), QString::fromUtf8(row.ShortName), QDateTime(start, QTime(0, 0)),
                      start.year()});
    }
    // The table is built locally and assigned at the end, so GengoTable is replaced as a whole.
    GengoTable = table;
}

void DateToWareki(TWarekiRec& wareki, const QDateTime& date) {
    wareki = TWarekiRec();
    const bool noDate = date.isNull() || date <= QDateTime(ZeroDate(), QTime(0, 0));
    const QDate d = date.isNull() ? ZeroDate() : date.date();
    int year = d.year();
    if (!noDate) {
        for (const TGengoRec& era : GengoTable) {
            // A row with an empty name ends the scan.
            if (era.Name.isEmpty()) break;
            wareki.Name = era.Name;
            wareki.ShortName = era.ShortName;
            // Names and year are overwritten for each era tried, so a date before every start
            // keeps the oldest era. A date in an era's start year gives era year 1.
            year = d.year() - (era.StartYear - 1);
            if (date >= era.StartDate) break;
        }
        if (wareki.Name.isEmpty()) year = d.year();
    }
    // A negative era year is stored as 0.
    wareki.Year = uint16_t(year >= 0 && year <= 0xFFFF ? year : 0);
    wareki.Month = uint16_t(d.month());
    wareki.Day = uint16_t(d.day());
}

void DateToWareki(TWarekiRec& wareki, const QDate& date) {
    DateToWareki(wareki, date.isNull() ? QDateTime() : QDateTime(date, QTime(0, 0)));
}

QDate WarekiToDate(const TWarekiRec& wareki) {
    if ((wareki.Name.isEmpty() && wareki.ShortName.isEmpty()) || wareki.Year == 0) return QDate();
    for (const TGengoRec& era : GengoTable) {
        // The first era in table order that matches either the name or the short name is used.
        if (era.Name == wareki.Name || era.ShortName == wareki.ShortName) {
            const QDate result(era.StartYear - 1 + wareki.Year, wareki.Month, wareki.Day);
            return result.isValid() ? result : QDate();
        }
    }
    return QDate();
}
