#include "forms/controls/KanaConversion.h"

namespace {

// Full-width forms of the half-width katakana block U+FF61..U+FF9F, in order.
constexpr char16_t kFullOfHalfKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kCombiningVoiced = 0x3099;
constexpr char16_t kCombiningSemiVoiced = 0x309A;

bool isHiragana(char16_t c) { return (c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E; }
bool isKatakana(char16_t c) { return c >= 0x30A1 && c <= 0x30FE; }
bool isHalfKatakana(char16_t c) { return c >= 0xFF66 && c <= 0xFF9F; }

// The half-width form of one character, or an empty text when it has none.
QString halfOf(char16_t c) {
    if (c == kCombiningVoiced)
        return QString(QChar(0xFF9E));
    if (c == kCombiningSemiVoiced)
        return QString(QChar(0xFF9F));
    for (qsizetype i = 0; kFullOfHalfKana[i] != 0; ++i) {
        if (kFullOfHalfKana[i] == c)
            return QString(QChar(static_cast<char16_t>(kHalfKanaFirst + i)));
    }
    if (c >= 0xFF01 && c <= 0xFF5E)
        return QString(QChar(static_cast<char16_t>(c - 0xFF01 + 0x21)));
    if (c == 0x3000)
        return QStringLiteral(" ");
    return {};
}

}  // namespace

QString ToKatakana(const QString& text) {
    QString result = text;
    for (QChar& ch : result) {
        if (isHiragana(ch.unicode()))
            ch = QChar(static_cast<char16_t>(ch.unicode() + 0x60));
    }
    return result;
}

QString ToHalfWidth(const QString& text) {
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar ch : text) {
        // A voiced katakana is its base letter and a combining mark, when the
        // base letter has a half-width form.
        const QString parts = isKatakana(ch.unicode()) && ch.decompositionTag() == QChar::Canonical
                                  ? ch.decomposition()
                                  : QString();
        if (!parts.isEmpty() && !halfOf(parts.front().unicode()).isEmpty()) {
            for (const QChar part : parts)
                result += halfOf(part.unicode());
            continue;
        }
        const QString half = halfOf(ch.unicode());
        result += half.isEmpty() ? QString(ch) : half;
    }
    return result;
}

bool IsKanaText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!isHiragana(c) && !isKatakana(c) && !isHalfKatakana(c) && c != 0x30FC)
            return false;
    }
    return true;
}
