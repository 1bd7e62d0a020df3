#pragma once

#include <QDate>
#include <QTime>

#include <cstdint>

// The server's date and time numbers: days since 1858-11-17 and ten-thousandths
// of a second since midnight.
namespace FbDateTime {

inline constexpr qint64 JulianDayOfDayZero = 2400001;  // 1858-11-17

inline int32_t toServerDate(const QDate& date) { return int32_t(date.toJulianDay() - JulianDayOfDayZero); }
inline QDate fromServerDate(int32_t days) { return QDate::fromJulianDay(days + JulianDayOfDayZero); }
inline uint32_t toServerTime(const QTime& time) { return uint32_t(time.msecsSinceStartOfDay()) * 10; }
inline QTime fromServerTime(uint32_t fractions) { return QTime::fromMSecsSinceStartOfDay(int(fractions / 10)); }

}  // namespace FbDateTime
