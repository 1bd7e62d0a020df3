#pragma once

#include "platform/FbStatement.h"

#include <QString>

// A call of an executable stored procedure by name: its input parameters are
// named as the procedure declares them, its output values are the fields of the
// one row the call gives.
class FbStoredProc : public FbStatement {
public:
    using FbStatement::FbStatement;

    // Reads the procedure's input parameters from the database catalogue (in the
    // statement's transaction, which must be active) and prepares the call.
    // Throws std::invalid_argument when the database has no such procedure.
    void setStoredProcName(const QString& name);
    void execProc() { execQuery(); }
};
