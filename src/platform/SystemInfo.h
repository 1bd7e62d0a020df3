#pragma once

#include <QString>

// The log-on user's name; empty when the system cannot give it.
QString GetWinUserName();

// This computer's name; empty when the system cannot give it.
QString GetComputerHostName();

// Waits the given time while the application keeps processing its events,
// sleeping 1 ms between rounds. The wait is measured on a monotonic clock.
bool WaitMilliSec(int milliseconds);

// value × (numerator ÷ denominator), the fraction in double precision and the
// product truncated toward zero. A denominator of 0 means the screen's
// resolution in dots per inch; equal numerator and denominator give the value.
int ScaleByDpi(int value, int numerator, int denominator);
