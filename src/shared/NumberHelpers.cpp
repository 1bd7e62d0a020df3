/*
 * Small conversions: a currency parse that falls back to zero, bit flags inside a 32-bit set, a
 * combined word code, and a grey of equal brightness for a BGR colour value.
 */
#include "shared/NumberHelpers.h"

Currency StrToCurrZero(const QString& text) { return Currency::parse(text).value_or(Currency()); }

QString FormatKingaku(qint64 amount) { return FormatThousands(amount); }

int BoolToInt(bool value) { return value ? 1 : 0; }

bool IsNotEmpty(const QString& text) { return !text.isEmpty(); }

void SetFlagBit(qint32& set, int n) {
    if (n < 1 || n > 24) return;
    // Working unsigned keeps the shift and OR free of sign effects; for example n = 3 ORs in 1 <<
    // 2, the value 4.
    set = qint32(quint32(set) | (1u << (n - 1)));
}

// The shift count is masked to 0–31, so n = 0 reads bit 31 and n = 33 reads bit 0.
int GetFlagBit(qint32 set, int n) { return int((quint32(set) >> ((n - 1) & 31)) & 1u); }

quint16 MakeWordCode(int a, int b, int c) { return quint16(a * c + b); }

qint32 ToGrayColor(qint32 color) {
    const quint32 c = quint32(color) & 0xFFFFFFu;
    // Only the low 24 bits are tested, and only white and black return the input with its top
    // byte; every grey result has a zero top byte.
    if (c == 0xFFFFFFu || c == 0) return color;
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    // For example r = 10, g = 20, b = 31 gives (61 + 1) / 3 = 20, and the exact mean is 20.33.
    const int grey = (r + g + b + 1) / 3;  // the mean, to the nearest integer (never a half)
    return qint32(grey | (grey << 8) | (grey << 16));
}

bool IsMedicalDataKind(const QString& dataKindName) {
    return dataKindName == QStringLiteral("医療法人") || dataKindName == QStringLiteral("個人(クリニック)");
}
