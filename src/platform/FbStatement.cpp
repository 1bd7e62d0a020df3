/*
 * Prepares, binds and runs one SQL statement through the engine's object interface, and keeps the
 * statement in the lists of its database and of the transactions it reads through. setSql parses
 * the named markers and maps each marker position to a parameter. prepare fetches the metadata and
 * builds fields over row_. execQuery writes the parameter values into input_, using a message
 * layout that is rebuilt only when the slot types change. It then either opens a cursor on the
 * first row or executes once, and next, close and readBlob work on that result.
 */
#include "platform/FbStatement.h"

#include "platform/Cp932Codec.h"
#include "platform/FbApi.h"
#include "platform/FbDatabase.h"
#include "platform/FbTransaction.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// This is the largest byte count sent as a VARCHAR parameter; a longer text or bytes value is
// refused in bindParams.
constexpr unsigned MaxVaryingLength = 32765;
// Chunk size for blob transfer, used both per putSegment and for the read buffer.
constexpr unsigned BlobSegment = 32768;

template <typename T>
void store(unsigned char* p, T value) {
    std::memcpy(p, &value, sizeof value);
}

// A text for a column of the database's own character set goes in the engine's
// spelling, so that the engine checks it against the column.
bool sendsEngineText(const FbParam& value, const FbStatement::ParamSlot& declared) {
    // Only text aimed at a CHAR or VARCHAR SJIS_0208 input qualifies; blobs and other character
    // sets get the raw bytes.
    return value.kind() == FbParam::Kind::Text && declared.charset == FbApi::CharsetSjis0208 &&
           (declared.type == SQL_TEXT || declared.type == SQL_VARYING);
}

void addTo(std::vector<FbStatement*>& list, FbStatement* s) {
    // No duplicates: a statement can join a transaction's list both as the transaction it chose
    // and as a cursor reader.
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

void removeFrom(std::vector<FbStatement*>& list, FbStatement* s) {
    list.erase(std::remove(list.begin(), list.end(), s), list.end());
}

// Closes a blob after its transfer; when the transfer or the close failed, the
// handle is released and the error thrown.
void finishBlob(Firebird::IBlob* blob, FbStatus& st) {
    // Close is tried only when every segment went through, so the first error stays in st.
    if (!st.failed()) blob->close(st.w());
    if (st.failed()) {
        blob->release();
        st.check();
    }
}

}  // namespace

FbStatement::FbStatement(FbDatabase* database, FbTransaction* transaction) {
    setDatabase(database);
    setTransaction(transaction);
}

FbStatement::~FbStatement() {
    // Handles go first while database_ still gives the attachment; then the statement leaves both
    // lists, so no owner keeps pointing at it.
    releaseHandles();
    setTransaction(nullptr);
    setDatabase(nullptr);
}

void FbStatement::setDatabase(FbDatabase* database) {
    if (database == database_) return;
    // The prepared handles belong to the old attachment, so they are freed before the switch.
    releaseHandles();
    if (database_) removeFrom(database_->statements_, this);
    database_ = database;
    if (database_) database_->statements_.push_back(this);
}

void FbStatement::setTransaction(FbTransaction* transaction) {
    if (transaction == transaction_) return;
    // An open cursor reads through the old transaction, so it is closed first.
    close();
    if (transaction_) removeFrom(transaction_->statements_, this);
    transaction_ = transaction;
    if (transaction_) addTo(transaction_->statements_, this);
}

FbTransaction* FbStatement::transaction() const {
    if (transaction_) return transaction_;
    // The default is looked up on each call, so a changed default is followed.
    return database_ ? database_->defaultTransaction() : nullptr;
}

FbTransaction* FbStatement::activeTransaction() const {
    FbTransaction* tra = transaction();
    if (!tra) throw std::logic_error("the statement has no transaction");
    if (!tra->inTransaction()) throw std::logic_error("the statement's transaction is not active");
    return tra;
}

void FbStatement::setSql(const QString& sql) {
    unprepare();
    sql_ = sql;
    // With the check off, the text is kept whole and no parameters are made.
    named_ = paramCheck_ ? FbNamedSql::parse(sql) : FbNamedSql{sql, {}};
    params_.reset(named_.positions);
    paramOfPosition_.clear();
    // Example: positions A, B, a give parameters A and B and the map 0, 1, 0, so the third marker
    // sends A's value.
    for (const QString& name : named_.positions) paramOfPosition_.push_back(params_.indexOf(name));
}

void FbStatement::setParamCheck(bool on) {
    if (on == paramCheck_) return;
    paramCheck_ = on;
    // Re-parsing applies the new mode, and it also drops the prepared statement and all parameter
    // values.
    setSql(sql_);
}

void FbStatement::prepare() {
    if (statement_) return;
    if (!database_ || !database_->connected()) throw std::logic_error("prepare: the database is not connected");
    FbTransaction* tra = activeTransaction();
    const QByteArray text = Cp932::encode(named_.sql);
    FbStatus st;
    Firebird::IStatement* stmt = database_->handle()->prepare(
        st.w(), tra->handle(), unsigned(text.size()), text.constData(),
        unsigned(database_->sqlDialect()), Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    // The handle is stored before the metadata calls, so that the catch block's unprepare frees it
    // if a later call fails.
    statement_ = stmt;
    try {
        type_ = statement_->getType(st.w());
        st.check();
        inputMeta_ = statement_->getInputMetadata(st.w());
        st.check();
        outputMeta_ = statement_->getOutputMetadata(st.w());
        st.check();
        const unsigned inputs = inputMeta_->getCount(st.w());
        // bindParams sends engine input p the value of paramOfPosition_[p], so the engine's input
        // count must equal the number of named markers.
        if (inputs != unsigned(named_.positions.size()))
            throw std::invalid_argument(
                QStringLiteral("SQL のパラメータは名前 (:NAME) で書いてください: %1").arg(sql_).toStdString());
        const unsigned outputs = outputMeta_->getCount(st.w());
        // Fields read their values from row_ through the pointer given here, so row_ is sized once
        // and cleared only together with fields_.
        row_.assign(outputMeta_->getMessageLength(st.w()), 0);
        st.check();
        fields_.clear();
        fields_.reserve(outputs);
        fieldIndex_.clear();
        for (unsigned i = 0; i < outputs; ++i) {
            fields_.emplace_back(this, outputMeta_, i, row_.data());
            const QString key = fields_.back().name().toUpper();
            // Keys are upper-cased for lookup without case; when two columns share a name the
            // first wins, e.g. two ID columns map ID to the lower index.
            if (!fieldIndex_.contains(key)) fieldIndex_.insert(key, int(i));
        }
    } catch (...) {
        unprepare();
        throw;
    }
}

void FbStatement::releaseHandles() noexcept {
    close();
    if (messageMeta_) messageMeta_->release();
    if (inputMeta_) inputMeta_->release();
    if (outputMeta_) outputMeta_->release();
    messageMeta_ = inputMeta_ = outputMeta_ = nullptr;
    if (statement_) {
        FbStatus st;
        statement_->free(st.w());
        // A failed free leaves the interface alive, so release disposes it.
        if (st.failed()) statement_->release();
        statement_ = nullptr;
    }
    // With messageMeta_ null as well, the next bindParams rebuilds the layout.
    slots_.clear();
}

void FbStatement::unprepare() noexcept {
    releaseHandles();
    fields_.clear();
    fieldIndex_.clear();
    row_.clear();
}

bool FbStatement::returnsRows() const {
    return type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd ||
           (type_ == isc_info_sql_stmt_exec_procedure && !fields_.empty());
}

void FbStatement::execQuery() {
    prepare();
    FbTransaction* tra = activeTransaction();
    close();
    bindParams(tra);
    FbStatus st;
    Firebird::ITransaction* handle = tra->handle();
    rowsAffected_ = 0;
    if (type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd) {
        Firebird::IResultSet* rs = statement_->openCursor(st.w(), handle, messageMeta_, input_.data(), outputMeta_, 0);
        st.check();
        cursor_ = rs;
        // Recording the transaction and joining its list means that ending the transaction, even
        // the database default, closes this cursor; addTo keeps the entry single.
        cursorTransaction_ = tra;
        addTo(tra->statements_, this);
        eof_ = false;
        // The cursor is positioned on the first row, so eof() is already true for an empty result.
        next();
        return;
    }
    const bool hasOutput = !fields_.empty();
    statement_->execute(st.w(), handle, messageMeta_, input_.data(), hasOutput ? outputMeta_ : nullptr,
                        hasOutput ? row_.data() : nullptr);
    st.check();
    rowsAffected_ = qint64(statement_->getAffectedRecords(st.w()));
    st.check();
    // A procedure's output is one current row: eof() is false and isOpen() true until next.
    procedureRow_ = hasOutput;
    eof_ = !hasOutput;
}

bool FbStatement::next() {
    // Example: after EXECUTE PROCEDURE, eof() is false; the first next() returns false and eof()
    // becomes true.
    if (procedureRow_) {
        procedureRow_ = false;
        eof_ = true;
        return false;
    }
    if (!cursor_ || eof_) return false;
    // fetchNext gives RESULT_OK for a row; any other non-error result marks the end.
    const int rc = cursor_->fetchNext(fetchStatus_.w(), row_.data());
    fetchStatus_.check();
    if (rc == Firebird::IStatus::RESULT_OK) return true;
    eof_ = true;
    return false;
}

void FbStatement::close() noexcept {
    procedureRow_ = false;
    eof_ = true;
    if (!cursor_) return;
    FbStatus st;
    cursor_->close(st.w());
    if (st.failed()) cursor_->release();
    cursor_ = nullptr;
    // A statement leaves only a list it joined for this cursor, not the list of the transaction it
    // chose.
    if (cursorTransaction_ && cursorTransaction_ != transaction_) removeFrom(cursorTransaction_->statements_, this);
    cursorTransaction_ = nullptr;
}

int FbStatement::fieldIndex(const QString& name) const { return fieldIndex_.value(name.toUpper(), -1); }

FbField& FbStatement::fieldByName(const QString& name) {
    const int index = fieldIndex(name);
    if (index < 0) throw std::invalid_argument(QStringLiteral("列 %1 がありません。").arg(name).toStdString());
    return fields_[size_t(index)];
}

void FbStatement::bindParams(FbTransaction* tra) {
    FbStatus st;
    const size_t count = paramOfPosition_.size();
    // wanted holds, per input position, the slot this side will send, derived from the declared
    // input and the kind of value.
    std::vector<ParamSlot> wanted(count);
    for (size_t p = 0; p < count; ++p) {
        const unsigned i = unsigned(p);
        ParamSlot declared;
        // Bit 0 of the type is the nullable flag; it is cleared here so slots compare by type, and
        // set again when the message is built, so every input can carry NULL.
        declared.type = inputMeta_->getType(st.w(), i) & ~1u;
        declared.subType = inputMeta_->getSubType(st.w(), i);
        declared.length = inputMeta_->getLength(st.w(), i);
        declared.scale = inputMeta_->getScale(st.w(), i);
        declared.charset = inputMeta_->getCharSet(st.w(), i);
        st.check();
        const FbParam& value = params_.at(paramOfPosition_[p]);
        ParamSlot& slot = wanted[p];
        // A NULL value keeps the declared slot; only its null indicator is set below.
        slot = declared;
        switch (value.kind()) {
        case FbParam::Kind::Null: break;
        case FbParam::Kind::Integer:
            // Integers travel as 64-bit values with the value's own scale, e.g. 12345 at scale -2
            // sends 123.45, and the engine converts to the declared type.
            slot = {SQL_INT64, 0, 8, value.scale(), 0, 0, 0};
            break;
        case FbParam::Kind::Double: slot = {SQL_DOUBLE, 0, 8, 0, 0, 0, 0}; break;
        case FbParam::Kind::Boolean:
            // A boolean goes as BOOLEAN only into a BOOLEAN input; otherwise it goes as a 64-bit 0
            // or 1.
            slot = declared.type == SQL_BOOLEAN ? ParamSlot{SQL_BOOLEAN, 0, 1, 0, 0, 0, 0}
                                                : ParamSlot{SQL_INT64, 0, 8, 0, 0, 0, 0};
            break;
        case FbParam::Kind::Date: slot = {SQL_TYPE_DATE, 0, 4, 0, 0, 0, 0}; break;
        case FbParam::Kind::DateTime: slot = {SQL_TIMESTAMP, 0, 8, 0, 0, 0, 0}; break;
        case FbParam::Kind::Text:
        case FbParam::Kind::Bytes: {
            // For a blob input the declared slot stays, and the value is written as a blob below.
            if (declared.type == SQL_BLOB) break;
            const bool engineText = sendsEngineText(value, declared);
            const QByteArray& bytes = engineText ? value.engineText() : value.bytes();
            if (unsigned(bytes.size()) > MaxVaryingLength)
                throw std::invalid_argument(
                    QStringLiteral("パラメータ %1 の値が長すぎます。").arg(value.name()).toStdString());
            unsigned charset = FbApi::CharsetOctets;
            // Engine text goes as UTF-8, other text as SJIS_0208 bytes, and Bytes as OCTETS.
            if (value.kind() == FbParam::Kind::Text)
                charset = engineText ? FbApi::CharsetUtf8 : FbApi::CharsetSjis0208;
            // Room for the declared length in the sent character set, so that the
            // engine, not this side, decides about a value that is too long.
            const unsigned room = declared.length * (charset == FbApi::CharsetUtf8 ? 2 : 1);
            // Example: declared length 10 in UTF-8 gives room 20, so a 25-byte value gets a
            // 25-byte slot and an empty one a 1-byte slot.
            slot = {SQL_VARYING, 0, std::clamp(std::max(room, unsigned(bytes.size())), 1u, MaxVaryingLength), 0,
                    charset, 0, 0};
            break;
        }
        }
    }
    // The layout is rebuilt on the first binding, or when any slot's type, subtype, length, scale
    // or charset differs; offsets are not compared, so reruns with values of the same kinds reuse
    // messageMeta_ and input_.
    if (!messageMeta_ || wanted != slots_) {
        Firebird::IMetadataBuilder* builder = inputMeta_->getBuilder(st.w());
        st.check();
        for (size_t p = 0; p < count; ++p) {
            const unsigned i = unsigned(p);
            builder->setType(st.w(), i, wanted[p].type | 1u);
            builder->setSubType(st.w(), i, wanted[p].subType);
            builder->setLength(st.w(), i, wanted[p].length);
            builder->setScale(st.w(), i, wanted[p].scale);
            builder->setCharSet(st.w(), i, wanted[p].charset);
        }
        // After a failed setter, getMetadata is skipped, so the builder is still released before
        // the error is thrown.
        Firebird::IMessageMetadata* meta = st.failed() ? nullptr : builder->getMetadata(st.w());
        builder->release();
        st.check();
        if (messageMeta_) messageMeta_->release();
        messageMeta_ = meta;
        for (size_t p = 0; p < count; ++p) {
            // Offsets exist only once the metadata is built, so they are filled in here and kept
            // in slots_.
            wanted[p].offset = messageMeta_->getOffset(st.w(), unsigned(p));
            wanted[p].nullOffset = messageMeta_->getNullOffset(st.w(), unsigned(p));
        }
        input_.assign(messageMeta_->getMessageLength(st.w()), 0);
        st.check();
        slots_ = std::move(wanted);
    }
    for (size_t p = 0; p < count; ++p) {
        const ParamSlot& slot = slots_[p];
        const FbParam& value = params_.at(paramOfPosition_[p]);
        unsigned char* data = input_.data() + slot.offset;
        // The null indicator is -1 for NULL and 0 otherwise; a NULL value writes no value bytes.
        store<short>(input_.data() + slot.nullOffset, value.isNull() ? -1 : 0);
        switch (value.kind()) {
        case FbParam::Kind::Null: break;
        case FbParam::Kind::Integer:
        case FbParam::Kind::Boolean:
            // Integer and Boolean share this path: a BOOLEAN slot takes one byte, any other slot
            // takes the 64-bit value.
            if (slot.type == SQL_BOOLEAN)
                store<unsigned char>(data, value.integer() ? 1 : 0);
            else
                store<qint64>(data, value.integer());
            break;
        case FbParam::Kind::Double: store<double>(data, value.number()); break;
        case FbParam::Kind::Date: store<qint32>(data, qint32(value.integer())); break;
        case FbParam::Kind::DateTime:
            // A timestamp is the same 32-bit date word followed by time() in the next four bytes.
            store<qint32>(data, qint32(value.integer()));
            store<quint32>(data + 4, value.time());
            break;
        case FbParam::Kind::Text:
        case FbParam::Kind::Bytes:
            if (slot.type == SQL_BLOB) {
                // The blob is created in the same transaction before execution, and only its id
                // goes into the message.
                store<ISC_QUAD>(data, writeBlob(tra, value.bytes()));
            } else {
                // A UTF-8 slot was chosen only for engine text, so it is filled from engineText.
                const QByteArray& bytes = slot.charset == FbApi::CharsetUtf8 ? value.engineText() : value.bytes();
                // The VARCHAR layout is a 2-byte length and then the bytes; the size was checked
                // against MaxVaryingLength on this same call.
                store<unsigned short>(data, static_cast<unsigned short>(bytes.size()));
                std::memcpy(data + 2, bytes.constData(), size_t(bytes.size()));
            }
            break;
        }
    }
}

ISC_QUAD FbStatement::writeBlob(FbTransaction* tra, const QByteArray& bytes) const {
    FbStatus st;
    ISC_QUAD id{};
    Firebird::IBlob* blob = database_->handle()->createBlob(st.w(), tra->handle(), &id, 0, nullptr);
    st.check();
    // The loop stops at the first failed segment and leaves the error for finishBlob; e.g. 70000
    // bytes go as 32768, 32768 and 4464.
    for (qsizetype pos = 0; pos < bytes.size() && !st.failed(); pos += BlobSegment) {
        const unsigned n = unsigned(std::min<qsizetype>(BlobSegment, bytes.size() - pos));
        blob->putSegment(st.w(), n, bytes.constData() + pos);
    }
    finishBlob(blob, st);
    return id;
}

QByteArray FbStatement::readBlob(const ISC_QUAD& id) const {
    FbTransaction* tra = activeTransaction();
    FbStatus st;
    ISC_QUAD blobId = id;
    Firebird::IBlob* blob = database_->handle()->openBlob(st.w(), tra->handle(), &blobId, 0, nullptr);
    st.check();
    QByteArray result;
    char buffer[BlobSegment];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(st.w(), sizeof buffer, buffer, &got);
        // RESULT_SEGMENT means the buffer took only part of a segment; both codes append what
        // arrived and read on.
        if (rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT) {
            result.append(buffer, got);
            continue;
        }
        break;  // no more data, or an error
    }
    finishBlob(blob, st);
    return result;
}
