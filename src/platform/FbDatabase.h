#pragma once

#include <firebird/Interface.h>

#include <QString>
#include <QStringList>

#include <vector>

class FbTransaction;
class FbStatement;

// One attachment to a database. The name is a file path for the embedded engine
// or "host:path" for a server over TCP. The parameters are "name=value" lines:
// user_name, password, lc_ctype, sql_role_name. The password is passed to the
// engine only; it is never logged or put into an error text.
class FbDatabase {
public:
    FbDatabase() = default;
    ~FbDatabase();
    FbDatabase(const FbDatabase&) = delete;
    FbDatabase& operator=(const FbDatabase&) = delete;

    void setDatabaseName(const QString& name) { databaseName_ = name; }
    const QString& databaseName() const { return databaseName_; }
    QStringList& params() { return params_; }
    const QStringList& params() const { return params_; }
    void setSqlDialect(int dialect) { sqlDialect_ = dialect; }
    int sqlDialect() const { return sqlDialect_; }
    void setDefaultTransaction(FbTransaction* transaction) { defaultTransaction_ = transaction; }
    FbTransaction* defaultTransaction() const { return defaultTransaction_; }

    // Attaches; throws DbError, or std::invalid_argument for an unknown parameter.
    // Does nothing when already connected.
    void open();
    // Rolls back the transactions still active, frees the prepared statements and
    // detaches. Always ends not connected, whatever the server answers.
    void close() noexcept;
    bool connected() const { return attachment_ != nullptr; }
    // Deletes the attached database file; afterwards not connected. Throws DbError.
    void dropDatabase();

    Firebird::IAttachment* handle() const { return attachment_; }

private:
    friend class FbTransaction;
    friend class FbStatement;
    void releaseUsers() noexcept;

    QString databaseName_;
    QStringList params_;
    int sqlDialect_ = 3;
    FbTransaction* defaultTransaction_ = nullptr;
    Firebird::IAttachment* attachment_ = nullptr;
    std::vector<FbTransaction*> transactions_;
    std::vector<FbStatement*> statements_;
};
