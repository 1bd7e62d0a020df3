#pragma once

#include <QString>

// The kana test of the input controls' reading capture.

// True for a non-empty text made only of hiragana, katakana (either width) and
// the prolonged sound mark.
bool IsKanaText(const QString& text);
