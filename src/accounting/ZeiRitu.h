#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

// Consumption-tax rates and the dates from which they apply.
//
// Rate keys, as journal entries (OLDRATE) and accounts (ZEIRITUKBN) store them:
// 0 the standard rate of the newest regime (10 % in data of version 11.1.0 and
// later, 8 % before), 1 3 %, 2 5 %, 3 8 %, 4 the reduced 8 %.
struct TZeiRituRec {
    QString Name;        // "10%", "8*%", "8%", "5%", "3%"
    Currency Rate;       // in percent
    int32_t Key = 0;
    int32_t Order = 0;   // 4 for the first row down to 0 for the last
    QString StartDate;   // first day of validity, "yyyy/mm/dd"
    int32_t Carried1 = 0;
    int32_t Carried2 = 0;
    uint8_t Current = 0;   // 1 for the rates of the current regime
    uint8_t Standard = 1;  // 0 for the reduced rate
    int32_t UseIndex = 0;  // index of the rate in the company's list of rates in use
    uint8_t Use = 1;
};

// The rate table of the opened company, newest first; empty until built.
extern QList<TZeiRituRec> ZeiRituTable;

// Builds ZeiRituTable for the data version of the opened company
// (AccInf.AccVerMajor, AccVerMinor1, AccVerMinor2): five rows from 11.1.0 on,
// three rows before.
void InitZeiRituList();

// The rate of the key; the first row's rate when no row has the key. The table is
// built first when empty. The date takes no part.
Currency GetZeiRitu(int rateKey, const QDate& date);

// A rate key valid on the date: the given key when its rate had started by then,
// else the key of the newest rate in force (0 before 1989/04/01).
int GetValidZeiRituKey(int rateKey, const QDate& date);
