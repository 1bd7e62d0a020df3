#pragma once

#include "platform/FbApi.h"
#include "platform/FbField.h"
#include "platform/FbNamedSql.h"
#include "platform/FbParams.h"

#include <firebird/Interface.h>

#include <QHash>
#include <QString>

#include <vector>

class FbDatabase;
class FbTransaction;

// One SQL statement with named parameters ":NAME" and the fields of its current
// row. Prepared once, executed any number of times with new parameter values.
// A SELECT opens a cursor positioned on the first row; EXECUTE PROCEDURE gives
// its output values as one row; any other statement just runs.
class FbStatement {
public:
    explicit FbStatement(FbDatabase* database = nullptr, FbTransaction* transaction = nullptr);
    virtual ~FbStatement();
    FbStatement(const FbStatement&) = delete;
    FbStatement& operator=(const FbStatement&) = delete;

    void setDatabase(FbDatabase* database);
    FbDatabase* database() const { return database_; }
    // Without one, the database's default transaction is used.
    void setTransaction(FbTransaction* transaction);
    FbTransaction* transaction() const;

    // Replaces the text: closes, unprepares and makes new, empty parameters.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    // Off: the text goes to the server as it stands (procedure bodies, EXECUTE BLOCK).
    void setParamCheck(bool on);

    // Prepare and execution throw DbError on a server failure and
    // std::logic_error when the database is not connected or the transaction
    // not active.
    void prepare();
    bool prepared() const { return statement_ != nullptr; }
    void unprepare() noexcept;

    FbParams& params() { return params_; }
    FbParam& paramByName(const QString& name) { return params_.byName(name); }

    void execQuery();
    bool next();          // false at the end
    bool eof() const { return eof_; }
    bool isOpen() const { return cursor_ != nullptr || procedureRow_; }
    void close() noexcept;
    // Rows inserted, updated or deleted by the last execution.
    qint64 rowsAffected() const { return rowsAffected_; }
    bool returnsRows() const;

    int fieldCount() const { return int(fields_.size()); }
    FbField& field(int index) { return fields_[size_t(index)]; }
    // -1 when the result has no such column (older databases may lack one).
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // Throws std::invalid_argument when the result has no such column.
    FbField& fieldByName(const QString& name);

    // The contents of a blob of the current row, read through this statement's
    // transaction.
    QByteArray readBlob(const ISC_QUAD& id) const;

    // How one parameter travels in the message (internal).
    struct ParamSlot {
        unsigned type = 0;
        int subType = 0;
        unsigned length = 0;
        int scale = 0;
        unsigned charset = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
        bool operator==(const ParamSlot& o) const {
            return type == o.type && subType == o.subType && length == o.length && scale == o.scale &&
                   charset == o.charset;
        }
    };

private:
    friend class FbDatabase;
    friend class FbTransaction;

    FbTransaction* activeTransaction() const;
    void bindParams(FbTransaction* tra);
    ISC_QUAD writeBlob(FbTransaction* tra, const QByteArray& bytes) const;
    void releaseHandles() noexcept;

    FbDatabase* database_ = nullptr;
    FbTransaction* transaction_ = nullptr;
    FbTransaction* cursorTransaction_ = nullptr;  // the transaction an open cursor reads through
    QString sql_;
    bool paramCheck_ = true;
    FbNamedSql named_;
    FbParams params_;
    std::vector<int> paramOfPosition_;

    Firebird::IStatement* statement_ = nullptr;
    Firebird::IMessageMetadata* inputMeta_ = nullptr;
    Firebird::IMessageMetadata* messageMeta_ = nullptr;  // input as this side sends it
    Firebird::IMessageMetadata* outputMeta_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    FbStatus fetchStatus_;  // one for all rows: no allocation per fetch
    unsigned type_ = 0;
    std::vector<ParamSlot> slots_;
    std::vector<unsigned char> input_;
    std::vector<unsigned char> row_;
    std::vector<FbField> fields_;
    QHash<QString, int> fieldIndex_;
    bool eof_ = true;
    bool procedureRow_ = false;
    qint64 rowsAffected_ = 0;
};
