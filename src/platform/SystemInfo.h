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

// A window height corrected for the sizing frame: with f the frame height (the
// start-up keeps it in SystemDef.FrameHeight), when 2f is 8 or at most 6 the
// height stays; kind 0 gives height - 2f + 8, kind 1 height - 4f + 16, any other
// kind the height.
int AdjustForFrame(int height, int kind, int frameHeight);
