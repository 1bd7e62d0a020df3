/*
 * Manages one attachment and the transactions and statements registered with it through
 * transactions_ and statements_, which those friend classes fill. open() builds a DPB from the
 * dialect and the parameter lines, then attaches. close() and dropDatabase() first call
 * releaseUsers(), so statements free their handles and transactions are abandoned before the
 * attachment goes.
 */
#include "platform/FbDatabase.h"

#include "platform/FbApi.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"

#include <QFile>

#include <stdexcept>

FbDatabase::~FbDatabase() {
    close();
    // Registered objects may outlive the database; clearing their back pointers leaves them
    // detached, with no pointer to a destroyed object.
    for (FbTransaction* t : transactions_) t->database_ = nullptr;
    for (FbStatement* s : statements_) s->database_ = nullptr;
    if (defaultTransaction_ && defaultTransaction_->database_ == this) defaultTransaction_ = nullptr;
}

void FbDatabase::open() {
    if (attachment_) return;
    FbApi::Xpb dpb = FbApi::makeXpb(Firebird::IXpbBuilder::DPB);
    FbStatus st;
    dpb->insertInt(st.w(), isc_dpb_sql_dialect, sqlDialect_);
    FbApi::insertParams(dpb.get(), st.w(), params_,
                        {{"user_name", isc_dpb_user_name},
                         {"password", isc_dpb_password},
                         {"lc_ctype", isc_dpb_lc_ctype},
                         {"sql_role_name", isc_dpb_sql_role_name}},
                        QStringLiteral("データベース"));
    // Checking here throws for a failed insert into the DPB before any attach is tried.
    st.check();
    // File names go to the engine in the system's file-name encoding.
    const QByteArray name = QFile::encodeName(databaseName_);
    Firebird::IAttachment* att = FbApi::provider()->attachDatabase(
        st.w(), name.constData(), dpb->getBufferLength(st.w()), dpb->getBuffer(st.w()));
    // attachment_ is set only after a successful check, so a failed attach leaves the database not
    // connected.
    st.check();
    attachment_ = att;
}

void FbDatabase::releaseUsers() noexcept {
    for (FbStatement* s : statements_) s->releaseHandles();
    for (FbTransaction* t : transactions_) t->abandon();
}

void FbDatabase::close() noexcept {
    if (!attachment_) return;
    releaseUsers();
    FbStatus st;
    attachment_->detach(st.w());
    // A failed detach leaves the interface unreleased, so release() drops it. attachment_ is
    // cleared either way, as close() must not throw.
    if (st.failed()) attachment_->release();  // a lost connection: drop the handle anyway
    attachment_ = nullptr;
}

void FbDatabase::dropDatabase() {
    if (!attachment_) throw std::logic_error("dropDatabase: the database is not connected");
    releaseUsers();
    FbStatus st;
    attachment_->dropDatabase(st.w());
    if (st.failed()) {
        // The file stays; so does the attachment, as the caller found it.
        st.check();
    }
    // Reached only on success; the drop has already ended the attachment.
    attachment_ = nullptr;
}
