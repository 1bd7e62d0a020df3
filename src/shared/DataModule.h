#pragma once

#include "platform/FbDatabase.h"
#include "platform/FbQuery.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"

// The data module: the one owner of every database connection of the program,
// their transactions and the reusable queries. One instance, `DM`, is created
// at start-up and lives until exit.
//
// System database: IBDatabaseDEF with IBTransactionDEF.
// Company database: IBDatabaseDAT with IBTransactionDAT, and IBTransactionDATSS
// for snapshot reads. File-manager database: IBFileMan with IBTransFileMan.
// Every connection uses SQL dialect 3; every transaction is inactive at first.
class TDM {
public:
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    FbDatabase IBDatabaseDEF;
    FbTransaction IBTransactionDEF;  // read_committed, rec_version, nowait
    FbTransaction IBTransactionDAT;  // read_committed, rec_version, nowait
    FbDatabase IBDatabaseDAT;
    FbQuery IBQSysDefGet;            // system database
    FbQuery IBQSysDefPut;            // system database
    FbQuery IBQACC1;                 // company database
    FbQuery QueryDef;                // system database
    FbTransaction IBTransactionDATSS;  // company database; concurrency, nowait
    FbQuery IBQACC2;                 // company database
    FbStatement IBSQLDEF;            // system database, named parameters on
    FbDatabase IBFileMan;
    FbTransaction IBTransFileMan;    // read_committed, rec_version, nowait
    FbQuery IBQueryFileMan;
    FbStatement IBSQLFileMan;
};

// The data module of the program; null until start-up creates it.
extern TDM* DM;
