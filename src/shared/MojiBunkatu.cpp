/*
 * Splits a text into items_ in one left-to-right pass. A quoted item runs to its closing quotation
 * mark, and a doubled mark inside gives one. An unquoted item ends at a character code from 1 to
 * 32 or at Delimiter. Blanks around items and around each delimiter are skipped. GetItem reads the
 * list back by index.
 */
#include "shared/MojiBunkatu.h"

namespace {

// Codes 1 to 32 separate items, but code 0 does not, so a NUL stays inside an unquoted item.
bool isSeparatorCode(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

}  // namespace

void TMojiBunkatu::SetText(const QString& text) {
    Clear();
    const QChar quote = QLatin1Char('"');
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && isSeparatorCode(text[i])) ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == quote) {
            ++i;
            while (i < n) {
                if (text[i] == quote) {
                    if (i + 1 < n && text[i + 1] == quote) {
                        item += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isSeparatorCode(text[i]) && text[i] != Delimiter) ++i;
            item = text.mid(start, i - start);
        }
        items_.append(item);
        skipBlanks();
        if (i < n && text[i] == Delimiter) {
            // A delimiter that is the very last character adds a trailing empty item: "a," gives
            // "a" and "" (two items), while "a" gives one.
            if (i == n - 1) items_.append(QString());
            ++i;
            skipBlanks();
        }
    }
    // An empty or all-blank text still yields one empty item, so Count() is at least 1 after
    // SetText.
    if (items_.isEmpty()) items_.append(QString());
}

QString TMojiBunkatu::GetItem(int index) const {
    return (index >= 0 && index < items_.size()) ? items_[index] : QString();
}
