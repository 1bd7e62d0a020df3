/*
 * Setters store the value with its Kind, which tells readers which of integer_, double_, bytes_,
 * engineText_ or time_ holds it. Fields of an earlier kind are left as they were.
 */
#include "platform/FbParam.h"

#include "platform/Cp932Codec.h"
#include "platform/FbDateTime.h"
#include "platform/FbSjisText.h"

void FbParam::setScaled(qint64 value, int scale) {
    kind_ = Kind::Integer;
    integer_ = value;
    scale_ = scale;
}

void FbParam::setDouble(double value) {
    kind_ = Kind::Double;
    double_ = value;
}

void FbParam::setBoolean(bool value) {
    kind_ = Kind::Boolean;
    // A boolean is stored as 1 or 0 in integer_; scale_ keeps whatever an earlier setter left.
    integer_ = value ? 1 : 0;
}

void FbParam::setString(const QString& value) {
    bytes_ = Cp932::encode(value);
    engineText_ = FbSjisText::toEngineUtf8(bytes_);
    // kind_ is set last, so if encoding throws, the parameter keeps its earlier kind.
    kind_ = Kind::Text;
}

void FbParam::setBytes(const QByteArray& value) {
    bytes_ = value;
    kind_ = Kind::Bytes;
}

void FbParam::setDate(const QDate& value) {
    if (!value.isValid()) return clear();
    kind_ = Kind::Date;
    // The date is stored as the server's day number, counted from 1858-11-17.
    integer_ = FbDateTime::toServerDate(value);
}

void FbParam::setDateTime(const QDateTime& value) {
    if (!value.isValid()) return clear();
    kind_ = Kind::DateTime;
    integer_ = FbDateTime::toServerDate(value.date());
    // The time is stored in ten-thousandths of a second: 09:05:07 is 32,707,000 ms, giving
    // 327,070,000.
    time_ = FbDateTime::toServerTime(value.time());
}
