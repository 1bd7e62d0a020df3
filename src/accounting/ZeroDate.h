#pragma once

#include <QDate>
#include <QDateTime>

// The zero date: day 0 of the stored date values, 30 December 1899. A null QDate
// or QDateTime stands for it ("no date"); routines that split a date into its
// parts treat a null date as this day.

inline QDate ZeroDate() { return QDate(1899, 12, 30); }

inline bool IsZeroDate(const QDateTime& moment) {
    return moment.isNull() || (moment.date() == ZeroDate() && moment.time() == QTime(0, 0));
}

// The date itself, or the zero date for a null one.
inline QDate DateOrZero(const QDate& date) { return date.isNull() ? ZeroDate() : date; }
