#pragma once

#include "platform/FbTransaction.h"

// The transaction rule of every database operation: note whether the
// transaction is active, start it if not, commit only what was started here,
// and on failure roll back only what was started here. A transaction the caller
// opened is left to the caller, open and uncommitted.
//
//     try {
//         OwnTransaction own(DM->IBTransactionDAT);
//         ... statements ...
//         own.commit();
//         return true;
//     } catch (const DbError& e) {
//         ReportDbError(e, "TDM.fnGetAccInfo", "...", true);  // after the guard rolled back
//         return false;
//     }
//
// Leaving the scope without commit() (an exception) rolls back what the guard
// started. A caller that must report before rolling back calls rollback() first.
class OwnTransaction {
public:
    explicit OwnTransaction(FbTransaction& transaction);  // may throw DbError on start
    ~OwnTransaction();
    OwnTransaction(const OwnTransaction&) = delete;
    OwnTransaction& operator=(const OwnTransaction&) = delete;

    // True when the transaction was started here.
    bool started() const { return started_; }
    // Commits when started here; otherwise does nothing.
    void commit();
    // Rolls back when started here and still active; otherwise does nothing.
    void rollback() noexcept;

private:
    FbTransaction& transaction_;
    bool started_ = false;
};
