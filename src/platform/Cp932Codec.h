#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

// The one Shift-JIS converter of the program. Shift-JIS exists only at the edges
// (database connections, ini files, the XML file, logs, exchanged text files);
// everything inside is QString. Conversion uses iconv's "CP932", so ～ is 0x8160,
// － 0x817C and ① 0x8740, and nothing is ever dropped silently.
namespace Cp932 {

// Thrown when a text holds a character CP932 cannot represent, or a byte string
// is not valid CP932. `offending()` names the characters (or bytes, as \xNN).
class ConversionError : public std::runtime_error {
public:
    ConversionError(const QString& message, const QString& offending);
    const QString& offending() const { return offending_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    QString offending_;
};

// Called with a character CP932 cannot hold; returns the bytes written in its place.
using Fallback = std::function<QByteArray(char32_t)>;

QByteArray encode(const QString& text);                         // throws ConversionError
QByteArray encode(const QString& text, const Fallback& fallback);
bool canEncode(const QString& text, QString* offending = nullptr);

QString decode(const QByteArray& bytes);                         // throws ConversionError
QString decode(const char* data, qsizetype size);                // throws ConversionError
// Decodes what it can; an invalid byte becomes U+FFFD. For reading damaged files.
QString decodeLenient(const QByteArray& bytes);

// Width of one character in CP932 bytes: 1 or 2; a character CP932 cannot hold
// counts as two bytes.
int charWidth(char32_t cp);
// Length in CP932 bytes, counted the same way.
qsizetype byteLength(const QString& text);

}  // namespace Cp932
