/*
 * A scope guard over a transaction. The constructor starts the transaction only when none is
 * active and records that in started_. commit() and rollback() act only while started_ is set, and
 * the destructor calls rollback() for whatever was not committed.
 */
#include "shared/OwnTransaction.h"

OwnTransaction::OwnTransaction(FbTransaction& transaction) : transaction_(transaction) {
    if (!transaction_.inTransaction()) {
        transaction_.startTransaction();
        started_ = true;
    }
}

OwnTransaction::~OwnTransaction() { rollback(); }

void OwnTransaction::commit() {
    if (started_ && transaction_.inTransaction()) transaction_.commit();
    // started_ is cleared even when nothing was committed, so the destructor's rollback afterwards
    // does nothing.
    started_ = false;
}

void OwnTransaction::rollback() noexcept {
    if (started_ && transaction_.inTransaction()) {
        try {
            transaction_.rollback();
        } catch (...) {
            // The transaction has ended either way; the first failure is the caller's.
        }
    }
    started_ = false;
}
