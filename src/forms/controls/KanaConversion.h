#pragma once

#include <QString>

// The kana mappings of the input controls.

// Hiragana to full-width katakana; everything else unchanged.
QString ToKatakana(const QString& text);

// Full-width forms to half-width ones: katakana (a voiced or semi-voiced
// katakana becomes two characters, ガ → ｶﾞ), the Japanese punctuation that has
// a half-width form, full-width ASCII and the ideographic space. Characters
// without a half-width form stay as they are.
QString ToHalfWidth(const QString& text);

// True for a non-empty text made only of hiragana, katakana (either width) and
// the prolonged sound mark.
bool IsKanaText(const QString& text);
