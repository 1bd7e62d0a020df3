#pragma once

#include <QDate>
#include <QDateTime>

// "Now" and "today" of the program. Tests fix the clock; nothing else reads the
// system time directly.
namespace Clock {

QDateTime now();
QDate today();

void fix(const QDateTime& moment);  // every later now() answers this moment
void release();                     // back to the system time

}  // namespace Clock
