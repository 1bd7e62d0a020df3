#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// One journal entry in memory. The table SIWAKE stores an entry as two rows with
// the same SWKREC, the debit view (TAISHAKU 1) and the credit view (TAISHAKU 2);
// a material change marks the rows superseded (DELFLG 2) and inserts new ones with
// a new SWKREC and the same SWKNO. Account codes here are the accounts' user codes;
// the stored procedures translate them to the internal codes. Journal amounts are
// whole yen.

// One side of an entry: debit (columns "L_" in the procedures) or credit ("R_").
struct TSwkBalance {
    QString KGROUP;  // statement line of the account (its GROUPM1)
    QString KCODE;   // account user code
    QString HCODE;   // sub-account code; " " for none
    QString BCODE;   // department code
    QString KNAME;
    QString HNAME;
    QString BNAME;
    int TAXCODE = 0;  // consumption-tax code
    int TAXUH = 0;    // derived from TAXCODE
    int TAXDC = 0;    // derived from TAXCODE
    Currency NUK;     // amount of the side without tax
    Currency ZEI;     // tax of the side
    Currency RIT;     // tax rate of the side in percent
    int SIKIN = 0;    // cash-flow item (FUN_LCODE on the debit side, FUN_RCODE on the credit side)
    int ZeiRituKey = 0;  // rate key of the side; not stored, taken from OLDRATE
};

struct TSWKREC {
    QString ComputerName;  // computer of the record's initialisation; not stored
    int REC = 0;           // row of the entry's TAISHAKU 1 row; 0 before the first write
    int SITREC = 0;
    int SWKREC = 0;        // entry number shared by the entry's two rows
    int SWKNO = 0;         // entry number kept across changes
    int DELFLG = 0;        // 0 live, 1 deleted, 2 superseded
    int TAISHAKU = 0;
    QDate HIZUKE;          // entry date
    int MNUM = 0;          // period number 1-16
    int KESSAN = 0;        // 1 for a closing entry
    int SDAYNUM = 0;       // order within the day
    int MDAYNUM = 0;
    int DNUM = 0;
    int SNUM = 0;          // individual-cost number; 0 for none
    QString SCODE;         // facility code
    TSwkBalance Debit;     // 借方
    TSwkBalance Credit;    // 貸方
    Currency KINGAKU;      // amount of the entry
    Currency ZEIGAKU;      // consumption tax of the entry
    int ZEIRITUNO = 0;
    int AUTCALCU = 0;      // 0 tax entered by hand, else computed
    int TAXCALCU = 0;      // 0 tax included, 1 tax excluded, 2 no tax computed
    int OLDRATE = 0;       // rate key of the entry
    int TEKCODE = 0;       // description
    QString TEKTEXT;
    int TORCODE = 0;       // business partner
    QString TORTEXT;
    int FUSEN1 = 0;
    int FUSEN2 = 0;
    int FUSEN3 = 0;
    int FUSEN4 = 0;
    int FUSEN5 = 0;
    QDateTime CTIME;       // audit check time; set on an audited entry
    QString COMMENT;
    QString AO_COMMENT;
    QString LINKKEY;       // link to a cash-book entry
    int LINKKUB = 0;
    int LINKREC = 0;
    int LOCALFLG = 0;      // origin mark
    int RESERVE1 = 0;
    int RESERVE2 = 0;
    QDateTime RTIME;       // time of the last write
    int OPCODE = 0;        // operator of the last write
    QDateTime SHONIN_HIZUKE;  // approval date; set on an approved entry
    int SHONIN_OPCODE = 0;
    QString SHONIN_NAME;
};
