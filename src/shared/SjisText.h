#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Byte-wise text helpers. Database columns, print fields and fixed-width files
// are measured in Shift-JIS (CP932) bytes: one byte for ASCII and half-width
// katakana, two for every other character. These helpers cut, pad, trim and split
// by those bytes and never leave half a character behind.

bool IsSjisLeadByte(quint8 b);     // 0x81–0x9F, 0xE0–0xFC
bool IsZenkakuLeadByte(quint8 b);  // the same ranges
bool IsSjisTrailByte(quint8 b);    // 0x40–0x7E, 0x80–0xFC


QString SpaceStr(int n);                                // n spaces; empty for n <= 0 or n > 510
QString LeftStrB(const QString& text, int n);           // first n bytes, padded; a cut character becomes a space
QString RightStrB(const QString& text, int n);          // last n bytes, left-padded; a cut character becomes a space
QString RightAlignZero(const QString& text, int width); // last `width` bytes of 256 "0" + text
QByteArray RepairSjisText(const QByteArray& bytes);     // a lead byte without its trail byte becomes spaces

QString TrimZen(const QString& text);         // trims half-width spaces, control characters and "　" at both ends
QString DeleteAllSpace(const QString& text);  // removes every " " and "　"
QString RemoveTabCrLf(const QString& text);   // removes TAB, CR and LF
// Full-width small letters ａ–ｚ become Ａ–Ｚ (and other two-byte characters whose
// second byte lies in 0x81–0x9A move down by 0x21 the same way).
QString ZenkakuLowerToUpper(const QString& text);

// Cuts the text at the first "//", then splits it at `separator` into `items`
// (replaced). Returns the index of the last item; 0 and no items for an empty text.
int SplitText(const QString& text, QChar separator, QStringList& items);
// The n-th item (from 1) of the text split at every `separator` and at line breaks.
QString GetSeparatedItem(const QString& text, const QString& separator, int n);
// The first line "name=value" whose name matches (case-insensitive); empty if none.
QString GetNamedLine(const QString& lines, const QString& name);

// Sorts items low..high (inclusive) by their texts in ascending CP932 byte order.
using TextIntPair = std::pair<QString, int>;
void SortTextIntArray(QList<TextIntPair>& items, int low, int high);

// The text converted by the string mapping with the given flags (StringMapping::Flag),
// at most 256 CP932 bytes of the result.
QString MapStringLocale(unsigned flags, const QString& text);
