#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

// Japanese eras and era dates.

// One era: its name (令和), one-letter short name (R), first day, and the Western
// year in which it starts (era year 1).
struct TGengoRec {
    QString Name;
    QString ShortName;
    QDateTime StartDate;
    int StartYear = 0;
};

using TGengoArray = QList<TGengoRec>;

// One era date. For "no date" both names are empty and the era year holds the
// Western year.
struct TWarekiRec {
    QString Name;
    QString ShortName;
    uint16_t Year = 0;
    uint16_t Month = 0;
    uint16_t Day = 0;
};

// The era table of the program, newest era first; the conversions rely on that
// order. Filled from the system database after log-on, else by InitGengoTable.
extern TGengoArray GengoTable;

// Replaces GengoTable by the five built-in eras (令和, 平成, 昭和, 大正, 明治).
void InitGengoTable();

// The era date of a date-time; the time of day takes part in the comparison with
// an era's start. A null or zero date (or one before it) gives empty names, the
// Western year as era year, and its month and day. A date before the oldest
// era's start keeps the oldest era; an era year that would be below 1 is stored
// as 0.
void DateToWareki(TWarekiRec& wareki, const QDateTime& date);
void DateToWareki(TWarekiRec& wareki, const QDate& date);

// The date of an era date, or a null date ("no date") when both names are empty,
// the era year is 0, no era of the table has the name or short name, or month and
// day do not form a valid date. The era year is not checked against the era's length.
QDate WarekiToDate(const TWarekiRec& wareki);
