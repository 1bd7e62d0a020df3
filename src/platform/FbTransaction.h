#pragma once

#include <firebird/Interface.h>

#include <vector>

class FbDatabase;
class FbStatus;
class FbStatement;

// How a transaction sees other transactions' work and meets their locks.
struct FbTransactionOptions {
    enum class Isolation { ReadCommitted, Snapshot };
    Isolation isolation = Isolation::ReadCommitted;
    bool recordVersion = true;  // read committed: read the last committed version
    bool wait = false;          // false: a lock conflict fails at once
    int lockTimeoutSeconds = 0;  // with wait: 0 waits without limit

    // "read_committed, rec_version, nowait": ordinary work.
    static FbTransactionOptions readCommitted() { return {}; }
    // "concurrency, nowait": one consistent state over several reads.
    static FbTransactionOptions snapshot() { return {Isolation::Snapshot, false, false, 0}; }
};

// A transaction on one database. Commits only when told; still active when
// destroyed (or when its database closes) it is rolled back. Ending it closes the
// cursors of the statements that read through it; commitRetaining keeps them.
class FbTransaction {
public:
    explicit FbTransaction(FbDatabase* database = nullptr,
                           FbTransactionOptions options = FbTransactionOptions::readCommitted());
    ~FbTransaction();
    FbTransaction(const FbTransaction&) = delete;
    FbTransaction& operator=(const FbTransaction&) = delete;

    void setDatabase(FbDatabase* database);
    FbDatabase* database() const { return database_; }

    bool inTransaction() const { return transaction_ != nullptr; }
    bool active() const { return inTransaction(); }

    // Each throws DbError on a server failure and std::logic_error when the
    // transaction is not in the state the call needs.
    void startTransaction();
    void commit();
    void commitRetaining();
    // Always ends the transaction; a failure of the server is thrown afterwards.
    void rollback();

    Firebird::ITransaction* handle() const { return transaction_; }

private:
    friend class FbDatabase;
    friend class FbStatement;
    void requireActive(const char* operation) const;
    void closeCursors() noexcept;
    // Rolls back, ignoring the server's answer: for destruction and closing.
    void abandon() noexcept;
    // Rolls back the active transaction; it ends whatever the server answers,
    // and the answer is left in `st`.
    void endWithRollback(FbStatus& st) noexcept;

    FbDatabase* database_ = nullptr;
    FbTransactionOptions options_;
    Firebird::ITransaction* transaction_ = nullptr;
    std::vector<FbStatement*> statements_;
};
