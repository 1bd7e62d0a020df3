/*
 * Text helpers that measure by CP932 byte widths from Cp932::charWidth. They cut and pad to a byte
 * count, repair byte strings broken mid-character, trim or remove blanks, split text and look up
 * lines, and sort by CP932 byte order. LeftStrB and RightStrB walk code points and stop before a
 * character that would overflow, putting a space in the one byte left. RightAlignZero and
 * MapStringLocale build on them.
 */
#include "shared/SjisText.h"

#include "platform/Cp932Codec.h"
#include "platform/StringMapping.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Also the limit for padding in LeftStrB and RightStrB: for n above 510 the text comes back cut
// but not padded.
constexpr int MaxSpaceStr = 510;
constexpr char16_t IdeographicSpace = 0x3000;

// What TrimZen cuts off: half-width blanks, control characters and "　".
bool isTrimmed(QChar c) { return c.unicode() <= 0x20 || c == QChar(IdeographicSpace); }

// The lines of a text, at CR LF, CR or LF.
QStringList splitLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

// The key is the CP932 encoding. Every character CP932 cannot encode gets the same two bytes from
// the lambda, so such characters sort alike.
QByteArray sortKey(const QString& text) {
    return Cp932::encode(text, [](char32_t) { return QByteArray("\xFC\xFC", 2); });
}

}  // namespace

bool IsSjisLeadByte(quint8 b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool IsZenkakuLeadByte(quint8 b) { return IsSjisLeadByte(b); }

bool IsSjisTrailByte(quint8 b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }


QString SpaceStr(int n) {
    if (n <= 0 || n > MaxSpaceStr) return QString();
    return QString(n, QLatin1Char(' '));
}

QString LeftStrB(const QString& text, int n) {
    if (n <= 0) return QString();
    QString out;
    int used = 0;
    // toUcs4 yields whole code points, so a surrogate pair is measured and copied as one
    // character.
    for (char32_t cp : text.toUcs4()) {
        const int w = Cp932::charWidth(cp);
        if (used + w > n) {
            // For example "aあ" with n = 2: "a" uses 1 byte, "あ" would need 2 more, so a space
            // fills the second byte and the result is "a ".
            if (used < n) {  // the lead byte would stand alone
                out += QLatin1Char(' ');
                ++used;
            }
            break;
        }
        out += QString::fromUcs4(&cp, 1);
        used += w;
    }
    // For example "ab" with n = 5 gives "ab" followed by three spaces.
    if (used < n && n <= MaxSpaceStr) out += SpaceStr(n - used);
    return out;
}

QString RightStrB(const QString& text, int n) {
    if (n <= 0) return QString();
    const QList<uint> cps = text.toUcs4();
    QString out;
    int used = 0;
    // Walks from the end; for example "あb" with n = 2 keeps "b", cannot fit "あ", and gives " b".
    for (qsizetype i = cps.size() - 1; i >= 0; --i) {
        const char32_t cp = cps[i];
        const int w = Cp932::charWidth(cp);
        if (used + w > n) {
            if (used < n) {  // only the trail byte would remain
                out.prepend(QLatin1Char(' '));
                ++used;
            }
            break;
        }
        out.prepend(QString::fromUcs4(&cp, 1));
        used += w;
    }
    if (used < n && n <= MaxSpaceStr) out.prepend(SpaceStr(n - used));
    return out;
}

QString RightAlignZero(const QString& text, int width) {
    if (width <= 0) return QString();
    // The 256 zeros fill any width up to 256: "42" with width 5 gives "00042", and "123456" with
    // width 4 gives "3456".
    return RightStrB(QString(256, QLatin1Char('0')) + text, width);
}

QByteArray RepairSjisText(const QByteArray& bytes) {
    QByteArray out = bytes;
    bool afterLead = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const quint8 b = quint8(out[i]);
        // A lead byte followed by a byte outside the trail ranges turns both bytes into spaces.
        // Every lead byte value lies in the trail ranges, so a lead right after another lead is
        // always kept as its trail.
        if (afterLead) {
            if (!IsSjisTrailByte(b)) {
                out[i - 1] = ' ';
                out[i] = ' ';
            }
            afterLead = false;
        } else {
            afterLead = IsSjisLeadByte(b);
            // A lead byte as the last byte has no trail and becomes a space: bytes 41 82 become 41
            // 20.
            if (afterLead && i == out.size() - 1) out[i] = ' ';
        }
    }
    return out;
}

QString TrimZen(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && isTrimmed(text[begin])) ++begin;
    while (end > begin && isTrimmed(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

QString DeleteAllSpace(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char(' '));
    out.remove(QChar(IdeographicSpace));
    return out;
}

QString RemoveTabCrLf(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n')) out += c;
    return out;
}

QString ZenkakuLowerToUpper(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&cp, 1);
        if (Cp932::charWidth(cp) == 2 && Cp932::canEncode(ch)) {
            QByteArray b = Cp932::encode(ch);
            // For example ａ is 0x82 0x81; its second byte drops by 0x21 to 0x60, which decodes to
            // Ａ. Any other character, including a one-byte or unencodable one, is copied
            // unchanged.
            if (b.size() == 2 && quint8(b[1]) >= 0x81 && quint8(b[1]) <= 0x9A) {
                b[1] = char(quint8(b[1]) - 0x21);
                out += Cp932::decodeLenient(b);
                continue;
            }
        }
        out += ch;
    }
    return out;
}

int SplitText(const QString& text, QChar separator, QStringList& items) {
    items.clear();
    QString body = text;
    const qsizetype comment = body.indexOf(QStringLiteral("//"));
    // The cut applies anywhere, even inside an item, so "a,b//c" splits as "a" and "b".
    if (comment >= 0) body.truncate(comment);
    if (body.isEmpty()) return 0;
    items = body.split(separator);
    // "a,b" returns 1 and "a" returns 0 with one item; an empty text, or one that starts with
    // "//", returns 0 with no items.
    return int(items.size()) - 1;
}

QString GetSeparatedItem(const QString& text, const QString& separator, int n) {
    if (n < 1 || separator.isEmpty()) return QString();
    QStringList parts;
    // Items of all lines are counted in one run: "a,b" then a line break then "c", split at ",",
    // gives "c" as item 3.
    for (const QString& line : splitLines(text)) parts += line.split(separator);
    return n <= parts.size() ? parts[n - 1] : QString();
}

QString GetNamedLine(const QString& lines, const QString& name) {
    if (lines.isEmpty() || name.isEmpty()) return QString();
    for (const QString& line : splitLines(lines)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Only the part before the first "=" is compared, blanks included, and the whole line
        // comes back, name and "=" with it.
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line;
    }
    return QString();
}

void SortTextIntArray(QList<TextIntPair>& items, int low, int high) {
    // An out-of-range or single-element range leaves the list unchanged.
    if (low < 0 || high >= items.size() || low >= high) return;
    QList<std::pair<QByteArray, TextIntPair>> keyed;
    keyed.reserve(high - low + 1);
    for (int i = low; i <= high; ++i) keyed.append({sortKey(items[i].first), items[i]});
    // Keys are computed once per item before sorting; items with equal keys may come out in any
    // order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = low; i <= high; ++i) items[i] = keyed[i - low].second;
}

QString MapStringLocale(unsigned flags, const QString& text) {
    const QString mapped = StringMapping::map(flags, text);
    // A mapping longer than 256 bytes is cut by LeftStrB, so a split two-byte character at the end
    // becomes a space.
    return Cp932::byteLength(mapped) <= 256 ? mapped : LeftStrB(mapped, 256);
}
