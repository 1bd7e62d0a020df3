/*
 * Runs a statement as a result set, refusing one that returns no rows before it executes.
 */
#include "platform/FbQuery.h"

#include <stdexcept>

void FbQuery::open() {
    prepare();
    if (!returnsRows()) throw std::logic_error("open: the statement returns no rows; use execSQL");
    execQuery();
}
