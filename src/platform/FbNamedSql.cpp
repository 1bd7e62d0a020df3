/*
 * Scans SQL text once and copies it to sql, putting "?" in place of each :name found outside
 * quotes and comments. Each name is recorded upper-cased in positions, so the i-th "?" takes the
 * value named by positions[i]. Quoted text and comments are copied whole, so a colon inside them
 * is never taken as a parameter.
 */
#include "platform/FbNamedSql.h"

namespace {

bool isNameStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool isNameChar(QChar c) { return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'$'; }

}  // namespace

FbNamedSql FbNamedSql::parse(const QString& text) {
    FbNamedSql result;
    result.sql.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            // A literal or quoted identifier; a doubled quote stays inside it.
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == c) {
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unterminated quote runs to the end of the text; qMin keeps j within it.
            j = qMin(j + 1, n);
            result.sql += QStringView(text).mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            // A line comment is copied up to its newline, which the next step copies as an
            // ordinary character.
            qsizetype j = text.indexOf(u'\n', i);
            j = j < 0 ? n : j;
            result.sql += QStringView(text).mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            qsizetype j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            result.sql += QStringView(text).mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && isNameStart(text[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(text[j])) ++j;
            // ":Cust_Id" records CUST_ID; a name used twice adds one entry for each use.
            result.positions.append(text.mid(i + 1, j - i - 1).toUpper());
            result.sql += u'?';
            i = j;
        } else {
            result.sql += c;
            ++i;
        }
    }
    return result;
}
