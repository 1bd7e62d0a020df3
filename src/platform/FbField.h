#pragma once

#include "platform/Currency.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

class FbStatement;

// One column of the current row of a statement. Reads the row buffer in place;
// text is converted from Shift-JIS, NUMERIC and DECIMAL are read into Currency in
// integers. A NULL reads as 0, an empty text, a null date or empty bytes.
// A value that cannot be converted to the asked type raises std::runtime_error
// naming the column.
class FbField {
public:
    FbField(const FbStatement* owner, Firebird::IMessageMetadata* meta, unsigned index, const unsigned char* row);

    const QString& name() const { return name_; }

    bool isNull() const { return *reinterpret_cast<const short*>(null_) != 0; }
    QString asString() const;
    qint64 asInt64() const;     // scaled numbers truncated toward zero
    int asInteger() const;
    Currency asCurrency() const;  // more than four decimals: rounded half away from zero
    double asDouble() const;
    bool asBoolean() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;  // text (CHAR with all its padding) and blobs, unconverted

private:
    [[noreturn]] void cannotConvert(const char* target) const;
    QByteArray rawText() const;
    QString charText() const;
    qint64 scaledInteger() const;
    bool isText() const { return type_ == SQL_TEXT || type_ == SQL_VARYING; }
    bool isScaledInteger() const { return type_ == SQL_SHORT || type_ == SQL_LONG || type_ == SQL_INT64; }

    const FbStatement* owner_;
    QString name_;
    unsigned type_;
    int subType_;
    int scale_;
    unsigned length_;
    unsigned charset_;
    const unsigned char* data_;
    const unsigned char* null_;
};
