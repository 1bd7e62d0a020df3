#pragma once

#include "platform/DbError.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

// Entry points of the Firebird client library and the status object every call
// of its interfaces takes. A failed call becomes a DbError through `check()`.
namespace FbApi {

Firebird::IMaster* master();
Firebird::IUtil* util();
// The dispatcher: a plain file name opens the database with the embedded engine,
// "host:file" goes to a server over TCP.
Firebird::IProvider* provider();

// SQL dialect and connection character set of every database of the program.
inline constexpr unsigned Dialect = 3;
inline constexpr unsigned CharsetOctets = 1;
inline constexpr unsigned CharsetUtf8 = 4;
inline constexpr unsigned CharsetSjis0208 = 5;
// The widest character of a character set, in bytes.
unsigned maxBytesPerChar(unsigned charset);

struct XpbDisposer {
    void operator()(Firebird::IXpbBuilder* b) const { b->dispose(); }
};
using Xpb = std::unique_ptr<Firebird::IXpbBuilder, XpbDisposer>;
// An empty parameter block of the kind (IXpbBuilder::DPB, TPB, SPB_ATTACH ...).
Xpb makeXpb(unsigned kind);

// A connection parameter's name ("user_name") and its tag in a parameter block.
struct ParamTag {
    const char* name;
    unsigned char tag;
};
// Adds "name=value" lines to a parameter block: names compare lower-cased and
// trimmed, values go in CP932. A name without a tag raises std::invalid_argument
// naming the connection kind (`kind`, e.g. "データベース").
void insertParams(Firebird::IXpbBuilder* xpb, Firebird::CheckStatusWrapper* status, const QStringList& lines,
                  std::initializer_list<ParamTag> tags, const QString& kind);

// The formatted text of a status's errors, trimmed. The server's texts may
// quote data in the connection character set.
QString statusText(Firebird::IStatus* status);

// The DbError of a status holding errors: its first error code, the SQL code and
// the formatted text.
DbError ToDbError(Firebird::IStatus* status);

}  // namespace FbApi

// A status for one or a few calls; `check()` throws the DbError of a failure.
class FbStatus {
public:
    FbStatus();
    ~FbStatus();
    FbStatus(const FbStatus&) = delete;
    FbStatus& operator=(const FbStatus&) = delete;

    // Passed to every interface call: `object->call(st.w(), ...)`.
    Firebird::CheckStatusWrapper* w() { return &wrapper_; }
    bool failed();
    void check();

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};
