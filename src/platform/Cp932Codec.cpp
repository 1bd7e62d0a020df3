/*
 * Converts between QString and CP932 bytes through iconv, keeping one handle per direction and
 * thread. Encoding takes an ASCII shortcut and otherwise works one code point at a time, handing
 * each character it cannot convert to a fallback. decode and decodeLenient share decodeWith and
 * differ only in what happens on an invalid byte. Each time a handle is fetched, its shift state
 * is reset first.
 */
#include "platform/Cp932Codec.h"

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace Cp932 {
namespace {

// One iconv handle per direction and thread, opened on first use.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~IconvHandle() { iconv_close(handle_); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    // Resets the shift state on every call, so each conversion starts from the initial state,
    // including after a failed one.
    iconv_t get() {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // reset shift state
        return handle_;
    }

private:
    iconv_t handle_;
};

iconv_t toCp932() {
    // thread_local gives each thread its own handle, since an iconv handle carries state between
    // calls.
    thread_local IconvHandle h("CP932", "UTF-32LE");
    return h.get();
}

iconv_t fromCp932() {
    thread_local IconvHandle h("UTF-32LE", "CP932");
    return h.get();
}

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool isAscii(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) return false;
    return true;
}

// Encodes one code point; returns false when CP932 has no byte form for it.
bool encodeOne(iconv_t cd, char32_t cp, QByteArray& out) {
    // The code point is laid out as UTF-32LE bytes, so U+3042 becomes 42 30 00 00.
    char in[4] = {char(cp & 0xFF), char((cp >> 8) & 0xFF), char((cp >> 16) & 0xFF), char((cp >> 24) & 0xFF)};
    char buf[8];
    char* inp = in;
    size_t inLeft = 4;
    char* outp = buf;
    size_t outLeft = sizeof buf;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1)) return false;
    out.append(buf, qsizetype(sizeof buf - outLeft));
    return true;
}

QString describe(char32_t cp) {
    return QString::fromUcs4(&cp, 1) + QStringLiteral(" (U+") +
           QStringLiteral("%1").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char(')');
}

}  // namespace

ConversionError::ConversionError(const QString& message, const QString& offending)
    : std::runtime_error(message.toStdString()), offending_(offending) {}

QByteArray encode(const QString& text, const Fallback& fallback) {
    // Below 0x80 the CP932 bytes equal the Latin-1 bytes, so text that is all ASCII skips iconv.
    if (isAscii(text)) return text.toLatin1();
    iconv_t cd = toCp932();
    QByteArray out;
    out.reserve(text.size() * 2);
    const QList<uint> cps = text.toUcs4();
    for (uint cp : cps) {
        if (cp < 0x80) {
            out.append(char(cp));
            continue;
        }
        if (!encodeOne(cd, cp, out)) {
            // Fetching the handle again resets it after the failed call, before the next code
            // point is converted.
            cd = toCp932();
            out.append(fallback(cp));
        }
    }
    return out;
}

QByteArray encode(const QString& text) {
    QString offending;
    // Collects every character that cannot be converted instead of stopping at the first, so the
    // message lists all of them, separated by spaces.
    QByteArray out = encode(text, [&](char32_t cp) {
        if (!offending.isEmpty()) offending += QLatin1Char(' ');
        offending += describe(cp);
        return QByteArray();
    });
    if (!offending.isEmpty())
        throw ConversionError(QStringLiteral("Shift-JIS (CP932) に変換できない文字があります: %1").arg(offending),
                              offending);
    return out;
}

// Relies on the exception from encode; offending, when given, receives the listed characters.
bool canEncode(const QString& text, QString* offending) {
    try {
        encode(text);
        return true;
    } catch (const ConversionError& e) {
        if (offending) *offending = e.offending();
        return false;
    }
}

namespace {

// Decodes; invalid sequences go to `onInvalid` with the bad byte, which may throw.
template <typename OnInvalid>
QString decodeWith(const char* data, qsizetype size, OnInvalid onInvalid) {
    if (size == 0) return QString();
    if (isAscii(data, size)) return QString::fromLatin1(data, size);
    iconv_t cd = fromCp932();
    // Each input byte yields at most one code point, so size+1 slots hold the whole output of a
    // single call.
    std::vector<char32_t> out(size_t(size) + 1);
    char* inp = const_cast<char*>(data);
    size_t inLeft = size_t(size);
    QString result;
    result.reserve(size);
    while (inLeft > 0) {
        char* outp = reinterpret_cast<char*>(out.data());
        size_t outLeft = out.size() * sizeof(char32_t);
        size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        const qsizetype produced = qsizetype((out.size() * sizeof(char32_t) - outLeft) / sizeof(char32_t));
        result += QString::fromUcs4(out.data(), produced);
        if (rc == static_cast<size_t>(-1)) {
            // Any other error, including an incomplete sequence at the end, reports the first
            // unconsumed byte, adds U+FFFD, skips that one byte and resets the handle.
            if (errno == E2BIG) continue;
            onInvalid(static_cast<unsigned char>(*inp));
            result += QChar(0xFFFD);
            ++inp;
            --inLeft;
            cd = fromCp932();
        }
    }
    return result;
}

}  // namespace

QString decode(const char* data, qsizetype size) {
    return decodeWith(data, size, [](unsigned char bad) {
        const QString hex = QStringLiteral("\\x%1").arg(uint(bad), 2, 16, QLatin1Char('0')).toUpper();
        throw ConversionError(QStringLiteral("Shift-JIS (CP932) として読めないバイトがあります: %1").arg(hex), hex);
    });
}

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

QString decodeLenient(const QByteArray& bytes) {
    return decodeWith(bytes.constData(), bytes.size(), [](unsigned char) {});
}

int charWidth(char32_t cp) {
    if (cp < 0x80) return 1;
    QByteArray bytes;
    // Encodes just this code point and counts its bytes.
    return encodeOne(toCp932(), cp, bytes) ? int(bytes.size()) : 2;
}

qsizetype byteLength(const QString& text) {
    if (isAscii(text)) return text.size();
    // The fallback writes two bytes for each character that cannot be converted, so the total
    // matches charWidth.
    return encode(text, [](char32_t) { return QByteArray(2, '?'); }).size();
}

}  // namespace Cp932
