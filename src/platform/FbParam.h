#pragma once

#include "platform/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// The value of one named parameter of a statement. Setting a value fixes the
// type sent to the server, which converts it to the column's type. A text is
// converted to Shift-JIS when it is set: a character CP932 cannot hold raises
// Cp932::ConversionError here, before anything reaches the database.
class FbParam {
public:
    enum class Kind { Null, Integer, Double, Text, Bytes, Date, DateTime, Boolean };

    explicit FbParam(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }
    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    void clear() { kind_ = Kind::Null; }
    void setNull() { clear(); }
    void setInteger(int value) { setScaled(value, 0); }
    void setInt64(qint64 value) { setScaled(value, 0); }
    void setCurrency(Currency value) { setScaled(value.units(), -4); }
    void setDouble(double value);
    void setBoolean(bool value);
    void setString(const QString& value);  // throws Cp932::ConversionError
    void setBytes(const QByteArray& value);  // a binary blob or OCTETS text
    void setDate(const QDate& value);        // an invalid date sets NULL
    void setDateTime(const QDateTime& value);  // an invalid date-time sets NULL

    qint64 integer() const { return integer_; }
    int scale() const { return scale_; }
    double number() const { return double_; }
    const QByteArray& bytes() const { return bytes_; }  // Text: CP932; Bytes: as given
    const QByteArray& engineText() const { return engineText_; }  // Text: see FbSjisText
    quint32 time() const { return time_; }  // DateTime: ten-thousandths of a second since midnight

private:
    void setScaled(qint64 value, int scale);

    QString name_;
    Kind kind_ = Kind::Null;
    qint64 integer_ = 0;  // Integer (with scale), Boolean, Date and DateTime (server day number)
    int scale_ = 0;
    quint32 time_ = 0;
    double double_ = 0;
    QByteArray bytes_;
    QByteArray engineText_;
};
