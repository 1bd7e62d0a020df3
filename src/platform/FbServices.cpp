/*
 * Attaches to a server's service manager with the user and password taken from the parameter
 * lines. While attached, it lists the database files the server has open by parsing the server's
 * info reply. attach must come before attachedDatabases; detach, also run by the destructor, gives
 * the handle back.
 */
#include "platform/FbServices.h"

#include "platform/FbApi.h"

#include <QFile>

#include <stdexcept>

namespace {

// Decodes the little-endian integer of `length` bytes used for numbers in the service reply.
int readInt(const unsigned char* p, int length) {
    return int(isc_portable_integer(p, short(length)));
}

}  // namespace

FbServices::~FbServices() { detach(); }

void FbServices::attach() {
    // A second attach keeps the existing connection.
    if (service_) return;
    FbApi::Xpb spb = FbApi::makeXpb(Firebird::IXpbBuilder::SPB_ATTACH);
    FbStatus st;
    FbApi::insertParams(spb.get(), st.w(), params_,
                        {{"user_name", isc_spb_user_name}, {"password", isc_spb_password}},
                        QStringLiteral("サービス"));
    st.check();
    // For example, server db1 gives db1:service_mgr.
    const QByteArray name =
        serverName_.isEmpty() ? QByteArray("service_mgr") : QFile::encodeName(serverName_) + ":service_mgr";
    Firebird::IService* service = FbApi::provider()->attachServiceManager(
        st.w(), name.constData(), spb->getBufferLength(st.w()), spb->getBuffer(st.w()));
    st.check();
    service_ = service;
}

void FbServices::detach() noexcept {
    if (!service_) return;
    FbStatus st;
    service_->detach(st.w());
    // A failed detach leaves the interface alive, so release frees it; either way the pointer is
    // cleared.
    if (st.failed()) service_->release();
    service_ = nullptr;
}

QStringList FbServices::attachedDatabases() {
    if (!service_) throw std::logic_error("attachedDatabases: the service is not attached");
    const unsigned char items[] = {isc_info_svc_svr_db_info};
    unsigned char buffer[32768];
    FbStatus st;
    service_->query(st.w(), 0, nullptr, sizeof items, items, sizeof buffer, buffer);
    st.check();
    QStringList names;
    const unsigned char* p = buffer;
    const unsigned char* const end = buffer + sizeof buffer;
    // The reply must begin with the requested item's tag; otherwise the list is empty.
    if (*p++ != isc_info_svc_svr_db_info) return names;
    while (p < end && *p != isc_info_flag_end && *p != isc_info_end) {
        const unsigned char tag = *p++;
        if (tag == isc_spb_dbname) {
            // A database name is a 2-byte length followed by that many bytes.
            const int length = readInt(p, 2);
            p += 2;
            names.append(QFile::decodeName(QByteArray(reinterpret_cast<const char*>(p), length)));
            p += length;
        } else if (tag == isc_spb_num_att || tag == isc_spb_num_db) {
            // Attachment and database counts are 4-byte values that are skipped.
            p += 4;
        } else {
            break;  // an item this reader does not know: the rest cannot be parsed
        }
    }
    return names;
}
