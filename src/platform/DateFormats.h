#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's fixed date and time forms, whatever the locale.
namespace DateFormats {

inline constexpr const char* ShortDate = "yyyy/MM/dd";
inline constexpr const char* LongDate = "yyyy年MM月dd日";
inline constexpr const char* ShortTime = "hh:mm";
inline constexpr const char* LongTime = "hh:mm:ss";

QString shortDate(const QDate& date);     // 2026/04/01
QString longDate(const QDate& date);      // 2026年04月01日
QString shortTime(const QTime& time);     // 09:05
QString longTime(const QTime& time);      // 09:05:07
QString dateTime(const QDateTime& moment); // 2026/04/01 09:05:07

// Parses "yyyy/MM/dd" (also with single-digit month and day); invalid → null date.
QDate parseShortDate(const QString& text);

}  // namespace DateFormats
