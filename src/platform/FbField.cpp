/*
 * Decodes one column of a fetched row in place. The constructor reads the column's name, type,
 * subtype, scale, length, character set and data and null offsets from the message metadata once.
 * Each accessor then interprets the bytes at data_ by that type. Text is decoded with
 * Cp932::decode, or decodeLenient for OCTETS. Scaled integers go through FbDecimal, dates and
 * times through FbDateTime, and blobs are fetched through the owning statement. Every accessor
 * tests NULL first, and a type it does not handle ends in cannotConvert.
 */
#include "platform/FbField.h"

#include "platform/Cp932Codec.h"
#include "platform/DateFormats.h"
#include "platform/FbApi.h"
#include "platform/FbDateTime.h"
#include "platform/FbDecimal.h"
#include "platform/FbStatement.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

template <typename T>
T load(const unsigned char* p) {
    // memcpy reads the value without relying on the alignment of the row buffer.
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

}  // namespace

FbField::FbField(const FbStatement* owner, Firebird::IMessageMetadata* meta, unsigned index, const unsigned char* row)
    : owner_(owner) {
    FbStatus st;
    const char* alias = meta->getAlias(st.w(), index);
    const char* field = meta->getField(st.w(), index);
    // A non-empty alias wins: in "SELECT X AS Y" the field is named Y.
    name_ = QString::fromLatin1(alias && *alias ? alias : field);
    // The low bit of the type marks a nullable column; masking it lets one case cover both forms.
    type_ = meta->getType(st.w(), index) & ~1u;
    subType_ = meta->getSubType(st.w(), index);
    scale_ = meta->getScale(st.w(), index);
    length_ = meta->getLength(st.w(), index);
    charset_ = meta->getCharSet(st.w(), index);
    data_ = row + meta->getOffset(st.w(), index);
    null_ = row + meta->getNullOffset(st.w(), index);
    // One check after all metadata calls throws DbError if any of them failed.
    st.check();
}

void FbField::cannotConvert(const char* target) const {
    throw std::runtime_error(
        QStringLiteral("列 %1 の値を%2に変換できません。").arg(name_, QString::fromUtf8(target)).toStdString());
}

QByteArray FbField::rawText() const {
    if (type_ == SQL_VARYING)
        return QByteArray(reinterpret_cast<const char*>(data_) + 2, load<unsigned short>(data_));
    return QByteArray(reinterpret_cast<const char*>(data_), length_);
}

QString FbField::charText() const {
    // The server pads the whole CHAR buffer with blanks; in a multi-byte character
    // set that is more blanks than the declared length. The value is the text
    // padded to the declared number of characters.
    const char* text = reinterpret_cast<const char*>(data_);
    qsizetype size = length_;
    while (size > 0 && text[size - 1] == ' ') --size;
    QString value = charset_ == FbApi::CharsetOctets ? Cp932::decodeLenient(QByteArray(text, size))
                                                    : Cp932::decode(text, size);
    // For a CHAR(10) in UTF8 the buffer is 40 bytes, so declared is 40/4 = 10, and "abc" is padded
    // back to 10 characters.
    const qsizetype declared = length_ / FbApi::maxBytesPerChar(charset_);
    if (value.size() < declared) value.append(QString(declared - value.size(), u' '));
    return value;
}

qint64 FbField::scaledInteger() const {
    switch (type_) {
    case SQL_SHORT: return load<qint16>(data_);
    case SQL_LONG: return load<qint32>(data_);
    // Reached only for the three scaled integer types, so this reads SQL_INT64's 8 bytes.
    default: return load<qint64>(data_);
    }
}

QString FbField::asString() const {
    if (isNull()) return QString();
    switch (type_) {
    case SQL_TEXT: return charText();
    case SQL_VARYING:
        if (charset_ == FbApi::CharsetOctets) return Cp932::decodeLenient(rawText());
        return Cp932::decode(reinterpret_cast<const char*>(data_) + 2, load<unsigned short>(data_));
    case SQL_SHORT:
    case SQL_LONG:
    // Keeps every declared decimal: 123456 with scale -2 gives "1234.56".
    case SQL_INT64: return FbDecimal::toString(scaledInteger(), scale_);
    // 7 and 15 significant digits match the precision of float and double.
    case SQL_FLOAT: return QString::number(load<float>(data_), 'g', 7);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QString::number(load<double>(data_), 'g', 15);
    case SQL_BOOLEAN: return load<unsigned char>(data_) ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_TYPE_DATE: return DateFormats::shortDate(asDate());
    case SQL_TYPE_TIME: return DateFormats::longTime(FbDateTime::fromServerTime(load<quint32>(data_)));
    case SQL_TIMESTAMP: return DateFormats::dateTime(asDateTime());
    case SQL_BLOB: {
        const QByteArray bytes = asBytes();
        // Subtype 1 (text) is decoded with Cp932::decode; any other subtype is decoded leniently.
        return subType_ == 1 ? Cp932::decode(bytes) : Cp932::decodeLenient(bytes);
    }
    default: cannotConvert("文字列");
    }
}

qint64 FbField::asInt64() const {
    if (isNull()) return 0;
    if (isScaledInteger()) {
        // Truncates toward zero: -12345 with scale -2 gives -123.
        const std::optional<qint64> whole = FbDecimal::truncate(scaledInteger(), scale_);
        if (!whole) cannotConvert("整数");
        return *whole;
    }
    switch (type_) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const double v = asDouble();
        // 9.2e18 stays below the int64 maximum of about 9.22e18. The negated comparison also
        // rejects NaN, for which every comparison is false.
        if (!(std::fabs(v) < 9.2e18)) cannotConvert("整数");
        return qint64(v);
    }
    case SQL_BOOLEAN: return load<unsigned char>(data_) ? 1 : 0;
    case SQL_TEXT:
    case SQL_VARYING: {
        bool ok = false;
        const qint64 v = asString().trimmed().toLongLong(&ok);
        if (!ok) cannotConvert("整数");
        return v;
    }
    default: cannotConvert("整数");
    }
}

int FbField::asInteger() const {
    const qint64 v = asInt64();
    // The range test comes before the narrowing cast, so a value outside int throws instead of
    // wrapping.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) cannotConvert("整数");
    return int(v);
}

Currency FbField::asCurrency() const {
    if (isNull()) return Currency();
    if (isScaledInteger()) {
        // Currency counts ten-thousandths. 1234 at scale -2 becomes 123400. 1234567 at scale -6
        // becomes 12346, since the remainder 67 of 100 rounds up.
        const std::optional<qint64> units = FbDecimal::toUnits(scaledInteger(), scale_, -4);
        if (!units) cannotConvert("金額");
        return Currency::fromUnits(*units);
    }
    switch (type_) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        // Multiplying by Currency::Scale gives units, which llround rounds to the nearest integer
        // after the range test.
        const double v = asDouble() * Currency::Scale;
        if (!(std::fabs(v) < 9.2e18)) cannotConvert("金額");
        return Currency::fromUnits(std::llround(v));
    }
    case SQL_TEXT:
    case SQL_VARYING: {
        const std::optional<Currency> c = Currency::parse(asString());
        if (!c) cannotConvert("金額");
        return *c;
    }
    default: cannotConvert("金額");
    }
}

double FbField::asDouble() const {
    if (isNull()) return 0;
    if (isScaledInteger()) return FbDecimal::toDouble(scaledInteger(), scale_);
    switch (type_) {
    case SQL_FLOAT: return load<float>(data_);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return load<double>(data_);
    case SQL_TEXT:
    case SQL_VARYING: {
        bool ok = false;
        const double v = asString().trimmed().toDouble(&ok);
        if (!ok) cannotConvert("数値");
        return v;
    }
    default: cannotConvert("数値");
    }
}

bool FbField::asBoolean() const {
    if (isNull()) return false;
    if (type_ == SQL_BOOLEAN) return load<unsigned char>(data_) != 0;
    // Other types go through asInt64, so a NUMERIC 0.5 truncates to 0 and reads false.
    return asInt64() != 0;
}

QDate FbField::asDate() const {
    if (isNull()) return QDate();
    switch (type_) {
    case SQL_TYPE_DATE:
    // A TIMESTAMP starts with its day number, so its first 4 bytes read the same way as a DATE.
    case SQL_TIMESTAMP: return FbDateTime::fromServerDate(load<qint32>(data_));
    default: cannotConvert("日付");
    }
}

QDateTime FbField::asDateTime() const {
    if (isNull()) return QDateTime();
    switch (type_) {
    // A DATE column becomes that day at midnight.
    case SQL_TYPE_DATE: return QDateTime(asDate(), QTime(0, 0));
    case SQL_TIMESTAMP:
        return QDateTime(FbDateTime::fromServerDate(load<qint32>(data_)),
                         FbDateTime::fromServerTime(load<quint32>(data_ + 4)));
    default: cannotConvert("日時");
    }
}

QByteArray FbField::asBytes() const {
    if (isNull()) return QByteArray();
    if (isText()) return rawText();
    // The column holds only the blob id; the owning statement reads the contents.
    if (type_ == SQL_BLOB) return owner_->readBlob(load<ISC_QUAD>(data_));
    cannotConvert("バイト列");
}
