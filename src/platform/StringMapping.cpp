/*
 * Converts Japanese text between hiragana and katakana, half and full width, and upper and lower
 * case. Lookup tables built once from paired strings drive the width conversions. map runs the
 * chosen steps in a fixed order, each on the previous step's output.
 */
#include "platform/StringMapping.h"

#include <QHash>

namespace StringMapping {
namespace {

// Half-width katakana U+FF61–U+FF9D and the full-width characters they stand for.
const char16_t kHalfKana[] = u"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
const char16_t kFullKana[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char16_t kDakuten = 0xFF9E;    // ﾞ
constexpr char16_t kHandakuten = 0xFF9F; // ﾟ

// Voiced (゛) and semi-voiced (゜) katakana with their bases.
const char16_t kVoicedBase[] = u"カキクケコサシスセソタチツテトハヒフヘホウ";
const char16_t kVoiced[] = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
const char16_t kSemiVoicedBase[] = u"ハヒフヘホ";
const char16_t kSemiVoiced[] = u"パピプペポ";

// Pairs are built by walking parallel strings index by index. Each pair of source strings must
// match in length and order, since only the first string's terminating zero ends a loop.
struct Tables {
    QHash<char16_t, char16_t> fullToHalf, halfToFull;
    QHash<char16_t, char16_t> voicedOf, semiVoicedOf;      // base → voiced form
    QHash<char16_t, char16_t> baseOfVoiced, baseOfSemiVoiced;
    Tables() {
        for (size_t i = 0; kHalfKana[i]; ++i) {
            fullToHalf.insert(kFullKana[i], kHalfKana[i]);
            halfToFull.insert(kHalfKana[i], kFullKana[i]);
        }
        for (size_t i = 0; kVoiced[i]; ++i) {
            voicedOf.insert(kVoicedBase[i], kVoiced[i]);
            baseOfVoiced.insert(kVoiced[i], kVoicedBase[i]);
        }
        for (size_t i = 0; kSemiVoiced[i]; ++i) {
            semiVoicedOf.insert(kSemiVoicedBase[i], kSemiVoiced[i]);
            baseOfSemiVoiced.insert(kSemiVoiced[i], kSemiVoicedBase[i]);
        }
    }
};

// Built on the first call and shared afterwards; C++ runs that construction once, even across
// threads.
const Tables& tables() {
    static const Tables t;
    return t;
}

QString toHalfWidth(const QString& text) {
    const Tables& t = tables();
    QString out;
    out.reserve(text.size());
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // Full-width ASCII sits at a fixed offset from ASCII: 'Ａ' U+FF21 gives 0xFF21 - 0xFF01 +
        // 0x21 = 0x41, 'A'.
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(char16_t(c - 0xFF01 + 0x21));
        } else if (c == 0x3000) {
            out += QLatin1Char(' ');
        } else if (auto it = t.fullToHalf.find(c); it != t.fullToHalf.end()) {
            out += QChar(*it);
        } else if (auto v = t.baseOfVoiced.find(c); v != t.baseOfVoiced.end()) {
            out += QChar(t.fullToHalf.value(*v));
            out += QChar(kDakuten);
        } else if (auto p = t.baseOfSemiVoiced.find(c); p != t.baseOfSemiVoiced.end()) {
            out += QChar(t.fullToHalf.value(*p));
            out += QChar(kHandakuten);
        } else {
            out += qc;
        }
    }
    return out;
}

QString toFullWidth(const QString& text) {
    const Tables& t = tables();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x21 && c <= 0x7E) {
            out += QChar(char16_t(c - 0x21 + 0xFF01));
        } else if (c == 0x20) {
            out += QChar(char16_t(0x3000));
        } else if (auto it = t.halfToFull.find(c); it != t.halfToFull.end()) {
            const char16_t full = *it;
            // Looks one character ahead to merge a base with a following mark, so ﾊﾟ becomes パ and
            // the mark is skipped. ｱﾞ has no voiced form, so ア is written and the ﾞ becomes ゛ on
            // the next round.
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            if (next == kDakuten && t.voicedOf.contains(full)) {
                out += QChar(t.voicedOf.value(full));
                ++i;
            } else if (next == kHandakuten && t.semiVoicedOf.contains(full)) {
                out += QChar(t.semiVoicedOf.value(full));
                ++i;
            } else {
                out += QChar(full);
            }
        } else {
            out += QChar(c);
        }
    }
    return out;
}

// Moves every UTF-16 unit in from..to by delta. The hiragana and katakana blocks lie 0x60 apart,
// so ぁ U+3041 becomes ァ U+30A1.
QString shiftKana(const QString& text, char16_t from, char16_t to, int delta) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= from && c.unicode() <= to) c = QChar(char16_t(c.unicode() + delta));
    return out;
}

}  // namespace

// With conflicting flags the later step wins: Katakana | Hiragana ends in hiragana, HalfWidth |
// FullWidth in full width, and UpperCase | LowerCase in lower case.
QString map(unsigned flags, const QString& text) {
    QString out = text;
    if (flags & Katakana) out = shiftKana(shiftKana(out, u'ぁ', u'ゖ', 0x60), u'ゝ', u'ゞ', 0x60);
    if (flags & Hiragana) out = shiftKana(shiftKana(out, u'ァ', u'ヶ', -0x60), u'ヽ', u'ヾ', -0x60);
    if (flags & HalfWidth) out = toHalfWidth(out);
    if (flags & FullWidth) out = toFullWidth(out);
    if (flags & UpperCase) out = out.toUpper();
    if (flags & LowerCase) out = out.toLower();
    return out;
}

}  // namespace StringMapping
