#pragma once

#include <QList>
#include <QString>

// The cash-flow items that a journal-entry side carries in SIKIN. Row 0 is code
// "0" (no item), the last row code "99"; between them one code a row in code
// order, so row i carries code i + 10. Medical data have a list of their own, and
// a code is read against the list in force.
struct TSikinguriItem {
    QString Code;     // decimal digits
    QString Name;
    QString Section;  // the section an "その他の収入/支出" row closes, e.g. "（経常収支）"; else empty
};

// The list in force, read by row index; empty until InitSikinguriItems.
extern QList<TSikinguriItem> SikinguriItems;

// Replaces SikinguriItems by the medical list (38 rows) or the ordinary list (39 rows).
void InitSikinguriItems(bool medical);
