#pragma once

#include "platform/FbStatement.h"

// A statement used as a result set: opened, read row by row, closed.
class FbQuery : public FbStatement {
public:
    using FbStatement::FbStatement;

    // Runs a statement that returns rows; std::logic_error for any other.
    void open();
    // Runs any statement.
    void execSQL() { execQuery(); }
    bool active() const { return isOpen(); }
};
