#pragma once

#include <QString>

// A UTF-8 literal of the test sources as a QString.
inline QString U(const char* s) { return QString::fromUtf8(s); }
