/*
 * Tests each UTF-16 unit of the text against the hiragana, full-width katakana and half-width
 * katakana ranges and the prolonged sound mark; one unit outside them fails the text.
 */
#include "forms/controls/KanaConversion.h"

namespace {

bool isHiragana(char16_t c) { return (c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E; }
bool isKatakana(char16_t c) { return c >= 0x30A1 && c <= 0x30FE; }
bool isHalfKatakana(char16_t c) { return c >= 0xFF66 && c <= 0xFF9F; }

}  // namespace

bool IsKanaText(const QString& text) {
    // Empty text is not kana.
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!isHiragana(c) && !isKatakana(c) && !isHalfKatakana(c) && c != 0x30FC)
            return false;
    }
    return true;
}
