/*
 * Wraps one server transaction: it joins its database's list, starts with a parameter block built
 * from its options, and ends by commit or rollback. Statements reading through it sit in
 * statements_; their cursors close before the transaction ends, and on destruction their pointer
 * to it is cleared. Each path that ends it nulls the handle, which is what inTransaction tests.
 */
#include "platform/FbTransaction.h"

#include "platform/FbApi.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"

#include <algorithm>
#include <stdexcept>
#include <string>

FbTransaction::FbTransaction(FbDatabase* database, FbTransactionOptions options) : options_(options) {
    setDatabase(database);
}

FbTransaction::~FbTransaction() {
    abandon();
    // After abandon, only statements that chose this transaction remain in the list; clearing
    // their pointer sends them back to the database default.
    for (FbStatement* s : statements_) s->transaction_ = nullptr;
    setDatabase(nullptr);
}

void FbTransaction::setDatabase(FbDatabase* database) {
    if (database == database_) return;
    // An active transaction stays on the database it started on.
    if (transaction_) throw std::logic_error("setDatabase: the transaction is active");
    if (database_) {
        auto& list = database_->transactions_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    database_ = database;
    if (database_) database_->transactions_.push_back(this);
}

void FbTransaction::requireActive(const char* operation) const {
    if (!transaction_) throw std::logic_error(std::string(operation) + ": the transaction is not active");
}

void FbTransaction::startTransaction() {
    if (transaction_) throw std::logic_error("startTransaction: the transaction is active already");
    if (!database_ || !database_->connected())
        throw std::logic_error("startTransaction: the database is not connected");
    FbApi::Xpb tpb = FbApi::makeXpb(Firebird::IXpbBuilder::TPB);
    FbStatus st;
    tpb->insertTag(st.w(), isc_tpb_write);
    if (options_.isolation == FbTransactionOptions::Isolation::Snapshot) {
        tpb->insertTag(st.w(), isc_tpb_concurrency);
    } else {
        tpb->insertTag(st.w(), isc_tpb_read_committed);
        tpb->insertTag(st.w(), options_.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
    }
    if (options_.wait) {
        tpb->insertTag(st.w(), isc_tpb_wait);
        // The timeout tag is sent only with wait and a positive value; 0 leaves it out.
        if (options_.lockTimeoutSeconds > 0) tpb->insertInt(st.w(), isc_tpb_lock_timeout, options_.lockTimeoutSeconds);
    } else {
        tpb->insertTag(st.w(), isc_tpb_nowait);
    }
    // Builder failures are checked once, before the block goes to the server.
    st.check();
    Firebird::ITransaction* tra =
        database_->handle()->startTransaction(st.w(), tpb->getBufferLength(st.w()), tpb->getBuffer(st.w()));
    st.check();
    transaction_ = tra;
}

void FbTransaction::closeCursors() noexcept {
    // close takes a statement off this list when it joined only for a cursor, which would disturb
    // iteration over the live vector.
    const std::vector<FbStatement*> users = statements_;  // closing a cursor leaves the list
    for (FbStatement* s : users) s->close();
}

void FbTransaction::commit() {
    requireActive("commit");
    closeCursors();
    FbStatus st;
    transaction_->commit(st.w());
    st.check();  // a failed commit leaves the transaction active for a rollback
    transaction_ = nullptr;
}

void FbTransaction::commitRetaining() {
    requireActive("commitRetaining");
    FbStatus st;
    transaction_->commitRetaining(st.w());
    st.check();
}

void FbTransaction::rollback() {
    requireActive("rollback");
    FbStatus st;
    endWithRollback(st);
    st.check();
}

void FbTransaction::abandon() noexcept {
    if (!transaction_) return;
    FbStatus st;
    endWithRollback(st);
}

void FbTransaction::endWithRollback(FbStatus& st) noexcept {
    closeCursors();
    transaction_->rollback(st.w());
    // A failed rollback leaves the interface alive, so release frees it before the handle is
    // cleared.
    if (st.failed()) transaction_->release();
    transaction_ = nullptr;
}
