#include "shared/DataModule.h"

TDM* DM = nullptr;

TDM::TDM()
    : IBTransactionDEF(&IBDatabaseDEF, FbTransactionOptions::readCommitted()),
      IBTransactionDAT(&IBDatabaseDAT, FbTransactionOptions::readCommitted()),
      IBQSysDefGet(&IBDatabaseDEF, &IBTransactionDEF),
      IBQSysDefPut(&IBDatabaseDEF, &IBTransactionDEF),
      IBQACC1(&IBDatabaseDAT, &IBTransactionDAT),
      QueryDef(&IBDatabaseDEF, &IBTransactionDEF),
      IBTransactionDATSS(&IBDatabaseDAT, FbTransactionOptions::snapshot()),
      IBQACC2(&IBDatabaseDAT, &IBTransactionDAT),
      IBSQLDEF(&IBDatabaseDEF, &IBTransactionDEF),
      IBTransFileMan(&IBFileMan, FbTransactionOptions::readCommitted()),
      IBQueryFileMan(&IBFileMan, &IBTransFileMan),
      IBSQLFileMan(&IBFileMan, &IBTransFileMan) {
    IBDatabaseDEF.setDefaultTransaction(&IBTransactionDEF);
    IBDatabaseDAT.setDefaultTransaction(&IBTransactionDAT);
    IBFileMan.setDefaultTransaction(&IBTransFileMan);
    for (FbDatabase* db : {&IBDatabaseDEF, &IBDatabaseDAT, &IBFileMan}) db->setSqlDialect(3);
}

TDM::~TDM() {
    // Connections close before their members go: what is still active rolls back.
    IBFileMan.close();
    IBDatabaseDAT.close();
    IBDatabaseDEF.close();
}
