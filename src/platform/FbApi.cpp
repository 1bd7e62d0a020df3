/*
 * Holds the process-wide Firebird entry points as statics created on first use, builds and fills
 * parameter blocks, and turns a failed status into a DbError. FbStatus owns one status object from
 * the master interface for a few calls. Callers pass w() to each interface call and then call
 * check(). On failure, check() formats the errors through ToDbError and statusText and throws.
 */
#include "platform/FbApi.h"

#include "platform/Cp932Codec.h"

#include <ibase.h>

#include <algorithm>
#include <stdexcept>

namespace FbApi {

Firebird::IMaster* master() {
    // A function-local static is initialised once, on the first call. util() and provider() both
    // go through master().
    static Firebird::IMaster* const m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util() {
    static Firebird::IUtil* const u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider* provider() {
    // Lives as long as the process: the engine is shut down by the library at exit.
    static Firebird::IProvider* const p = master()->getDispatcher();
    return p;
}

// Turns a CHAR column's byte length into its declared character count. A character set not listed
// counts as one byte per character.
unsigned maxBytesPerChar(unsigned charset) {
    switch (charset) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    case CharsetSjis0208:
    case 6:            // EUCJ_0208
    case 44:           // KSC_5601
    case 56:           // GB_2312
    case 57:           // BIG_5
    case 64: return 2; // GBK
    case 67: return 4; // GB18030
    case 68: return 3; // CP943C
    default: return 1;
    }
}

Xpb makeXpb(unsigned kind) {
    FbStatus st;
    Xpb xpb(util()->getXpbBuilder(st.w(), kind, nullptr, 0));
    st.check();
    return xpb;
}

void insertParams(Firebird::IXpbBuilder* xpb, Firebird::CheckStatusWrapper* status, const QStringList& lines,
                  std::initializer_list<ParamTag> tags, const QString& kind) {
    for (const QString& line : lines) {
        // With no '=', eq is -1. left(-1) then yields the whole line as the name, and the value is
        // empty.
        const qsizetype eq = line.indexOf(u'=');
        const QString name = line.left(eq).trimmed().toLower();
        const auto tag = std::find_if(tags.begin(), tags.end(),
                                      [&](const ParamTag& t) { return name == QLatin1String(t.name); });
        if (tag == tags.end())
            throw std::invalid_argument(
                QStringLiteral("%1の接続パラメータ %2 は使えません。").arg(kind, name).toStdString());
        // A failing insertString leaves its error in status, to be thrown by the caller's check().
        // Encoding may throw for a character CP932 cannot hold.
        xpb->insertString(status, tag->tag, Cp932::encode(eq < 0 ? QString() : line.mid(eq + 1)).constData());
    }
}

QString statusText(Firebird::IStatus* status) {
    char buffer[2048];
    const unsigned length = util()->formatStatus(buffer, sizeof buffer, status);
    // The length formatStatus returns is clamped to the 2048-byte buffer before the bytes are
    // copied.
    return Cp932::decodeLenient(QByteArray(buffer, int(qMin<unsigned>(length, sizeof buffer)))).trimmed();
}

DbError ToDbError(Firebird::IStatus* status) {
    const intptr_t* errors = status->getErrors();
    long code = 0;
    // Only a vector that starts with isc_arg_gds carries a status code; otherwise code stays 0.
    if (errors[0] == isc_arg_gds) code = long(errors[1]);
    const int sqlCode = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(errors)));
    return DbError(code, sqlCode, statusText(status));
}

}  // namespace FbApi

FbStatus::FbStatus() : status_(FbApi::master()->getStatus()), wrapper_(status_) {}

FbStatus::~FbStatus() { status_->dispose(); }

bool FbStatus::failed() { return wrapper_.getState() & Firebird::IStatus::STATE_ERRORS; }

void FbStatus::check() {
    if (!failed()) return;
    DbError error = FbApi::ToDbError(&wrapper_);
    // The wrapper is reset before throwing, so the FbStatus can make further calls after the
    // exception is caught.
    wrapper_.init();
    throw error;
}
