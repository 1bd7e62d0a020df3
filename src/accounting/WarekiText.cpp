/*
 * Turns dates into display text and reads date texts back. Western output comes either from fixed
 * printf layouts or, for any other style, from a small interpreter of date-format letters. Era
 * output takes the era name or letter and the era numbers from DateToWareki and appends
 * printf-formatted numbers. The public Format functions choose the era or Western branch by
 * warekiDisplay. Reading leaves the date part to DateFormats::parseShortDate and adds an optional
 * time, and no state is kept between calls.
 */
#include "accounting/WarekiText.h"

#include "accounting/Gengo.h"
#include "accounting/ZeroDate.h"
#include "platform/DateFormats.h"

#include <QStringList>

#include <cstring>

namespace {

bool IsEraForm(int warekiDisplay) { return warekiDisplay == 1; }

int TwoDigitYear(int year) { return year % 100; }

QString Pad(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// The date-format letters as the date display settings read them.
QString FormatByPattern(const QString& pattern, const QDateTime& moment) {
    // Indexed by QDate::dayOfWeek() − 1, which runs from 1 for Monday to 7 for Sunday.
    static const char* const dayNames[] = {"月", "火", "水", "木", "金", "土", "日"};
    // A null moment prints as the zero date at 00:00, not as empty text.
    const QDate d = moment.isNull() ? ZeroDate() : moment.date();
    const QTime t = moment.isNull() ? QTime(0, 0) : moment.time();
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        // Text between a pair of the same quote character is copied without the quotes; a quote
        // that is never closed copies the rest of the pattern.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype end = pattern.indexOf(c, i + 1);
            if (end < 0) end = pattern.size();
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const char letter = c.toLower().toLatin1();
        // Characters that are not Latin-1 (toLatin1 gives 0), or are not one of y m d h n s z in
        // either case, are copied as they are.
        if (letter == 0 || std::strchr("ymdhnsz", letter) == nullptr) {
            out += c;
            ++i;
            continue;
        }
        // A run of the same letter, in either case, forms one field, and the length of the run
        // chooses the form.
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern[i + count].toLower().toLatin1() == letter) ++count;
        i += count;
        switch (letter) {
        // One or two y give the year modulo 100 padded to two digits; three or more give the year
        // padded to four. So 2024 gives 24 or 2024.
        case 'y': out += count <= 2 ? Pad(TwoDigitYear(d.year()), 2) : Pad(d.year(), 4); break;
        case 'm':
            // An m right after an h run means minutes, as in "hh:mm", because literal characters
            // skip the update of afterHour at the end of the loop. Three or more m always give the
            // month followed by 月.
            if (afterHour && count <= 2)
                out += count == 1 ? QString::number(t.minute()) : Pad(t.minute(), 2);
            else if (count <= 2)
                out += count == 1 ? QString::number(d.month()) : Pad(d.month(), 2);
            else
                out += QString::number(d.month()) + QStringLiteral("月");
            break;
        // Three d give the day's name and four add 曜日; five, or six and more, use the regional
        // short and long date.
        case 'd':
            if (count <= 2) out += count == 1 ? QString::number(d.day()) : Pad(d.day(), 2);
            else if (count == 3) out += QString::fromUtf8(dayNames[d.dayOfWeek() - 1]);
            else if (count == 4) out += QString::fromUtf8(dayNames[d.dayOfWeek() - 1]) + QStringLiteral("曜日");
            else if (count == 5) out += DateFormats::shortDate(d);
            else out += DateFormats::longDate(d);
            break;
        case 'h': out += count == 1 ? QString::number(t.hour()) : Pad(t.hour(), 2); break;
        case 'n': out += count == 1 ? QString::number(t.minute()) : Pad(t.minute(), 2); break;
        case 's': out += count == 1 ? QString::number(t.second()) : Pad(t.second(), 2); break;
        // Up to two z print milliseconds unpadded, and three or more pad to three digits, so 7 ms
        // gives 7 or 007.
        case 'z': out += count <= 2 ? QString::number(t.msec()) : Pad(t.msec(), 3); break;
        }
        // Only a letter field resets afterHour, so "h:m" reads minutes but "h y m" reads the
        // month.
        afterHour = letter == 'h';
    }
    return out;
}

QString FormatByPattern(const QString& pattern, const QDate& date) {
    // A null date becomes a null date-time, so the zero-date substitution above applies.
    return FormatByPattern(pattern, date.isNull() ? QDateTime() : QDateTime(date, QTime(0, 0)));
}

struct DateParts {
    int year;
    int month;
    int day;
};

DateParts WesternParts(const QDate& date) {
    const QDate d = DateOrZero(date);
    return {d.year(), d.month(), d.day()};
}

// The era text of the kind and the era date's numbers.
struct EraParts {
    QString text;
    int year;
    int month;
    int day;
};

EraParts EraPartsOf(const QDate& date, int eraTextKind, bool kanji) {
    TWarekiRec w;
    DateToWareki(w, date);
    QString text;
    // Kind 0 gives no text, kinds 2 and plain 3 give the era letter, and every other case (1,
    // Kanji 3, unknown values) gives the era name.
    if (eraTextKind == 0) text = QString();
    else if (eraTextKind == 2 || (eraTextKind == 3 && !kanji)) text = w.ShortName;
    else text = w.Name;
    return {text, w.Year, w.Month, w.Day};
}

// Kind 0 trims the result, kind 3 removes every space (plain forms only).
QString FinishEraText(QString text, int eraTextKind, bool kanji) {
    if (eraTextKind == 0) return text.trimmed();
    // Removing every space also removes the blanks that %2d leaves before one-digit numbers, so
    // kind 3 gives compact text.
    if (eraTextKind == 3 && !kanji) return text.remove(QLatin1Char(' '));
    return text;
}

bool StyleIn(const QString& style, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (style == QString::fromUtf8(n)) return true;
    return false;
}

// asprintf ignores arguments beyond those the format uses, so callers can pass one to three
// numbers.
QString Fmt(const char* format, int a, int b = 0, int c = 0) { return QString::asprintf(format, a, b, c); }

QString WesternPlain(const QString& style, const QDate& date) {
    const DateParts p = WesternParts(date);
    const int yy = TwoDigitYear(p.year);
    // %2d pads with blanks, not zeros. For 5 March 2024, "yyyy/m/d" gives "2024/ 3/ 5" and
    // "yy/m/d" gives "24/ 3/ 5".
    if (style == QLatin1String("yyyy/m/d")) return Fmt("%4d/%2d/%2d", p.year, p.month, p.day);
    if (StyleIn(style, {"yy/m/d", "y/m/d"})) return Fmt("%2d/%2d/%2d", yy, p.month, p.day);
    if (style == QLatin1String("yyyy/m")) return Fmt("%4d/%2d", p.year, p.month);
    if (style == QLatin1String("yy/m")) return Fmt("%2d/%2d", yy, p.month);
    // "yy2/mm/dd" is not a letter pattern the interpreter reads as intended, so it is mapped to
    // "yy/mm/dd" first.
    if (style == QLatin1String("yy2/mm/dd")) return FormatByPattern(QStringLiteral("yy/mm/dd"), date);
    return FormatByPattern(style, date);
}

QString EraPlain(const QString& style, int eraTextKind, const QDate& date) {
    const EraParts e = EraPartsOf(date, eraTextKind, false);
    QString numbers;
    // In era form yyyy and yy both give the same zero-padded era year. Each number string starts
    // with a space that separates it from the era text, except for "yy2/mm/dd". Era year 6, month
    // 3, day 5 in "yyyy/mm/dd" gives " 06/03/05" after the era text.
    if (StyleIn(style, {"yyyy/mm/dd", "yy/mm/dd"})) numbers = Fmt(" %.2d/%.2d/%.2d", e.year, e.month, e.day);
    else if (StyleIn(style, {"yyyy/mm", "yy/mm"})) numbers = Fmt(" %.2d/%.2d", e.year, e.month);
    else if (StyleIn(style, {"yyyy", "yy"})) numbers = Fmt(" %.2d", e.year);
    else if (StyleIn(style, {"yyyy/m/d", "yy/m/d", "y/m/d"})) numbers = Fmt(" %2d/%2d/%2d", e.year, e.month, e.day);
    else if (StyleIn(style, {"yyyy/m", "yy/m", "y/m"})) numbers = Fmt(" %2d/%2d", e.year, e.month);
    else if (style == QLatin1String("y")) numbers = Fmt(" %2d", e.year);
    else if (style == QLatin1String("yy2/mm/dd")) numbers = Fmt("%.2d/%.2d/%.2d", e.year, e.month, e.day);
    else return QString();
    // Styles with no layout above return empty text; era form has no fallback to the letter
    // interpreter.
    return FinishEraText(e.text + numbers, eraTextKind, false);
}

QString WesternKanji(const QString& style, const QDate& date) {
    const DateParts p = WesternParts(date);
    const int yy = TwoDigitYear(p.year);
    if (style == QStringLiteral("yyyy年m月d日")) return Fmt("%4d年%2d月%2d日", p.year, p.month, p.day);
    if (StyleIn(style, {"yy年m月d日", "y年m月d日"})) return Fmt("%2d年%2d月%2d日", yy, p.month, p.day);
    if (style == QStringLiteral("yyyy年m月")) return Fmt("%4d年%2d月", p.year, p.month);
    // Here the year is zero-padded with %.2d while the month is blank-padded, so March 2005 gives
    // "05年 3月".
    if (StyleIn(style, {"yy年m月", "y年m月"})) return Fmt("%.2d年%2d月", yy, p.month);
    if (style == QStringLiteral("yyyy年 m月 d日")) return Fmt("%4d年 %d月 %d日", p.year, p.month, p.day);
    if (style == QStringLiteral("yyyy年 m月")) return Fmt("%4d年 %d月", p.year, p.month);
    if (StyleIn(style, {"yy年 m月 d日", "y年 m月 d日"})) return Fmt("%.2d年 %d月 %d日", yy, p.month, p.day);
    if (StyleIn(style, {"yy年 m月", "y年 m月"})) return Fmt("%.2d年 %d月", yy, p.month);
    return FormatByPattern(style, date);
}

QString EraKanji(const QString& style, int eraTextKind, const QDate& date) {
    const EraParts e = EraPartsOf(date, eraTextKind, true);
    QString numbers;
    if (StyleIn(style, {"yyyy年mm月dd日", "yy年mm月dd日"}))
        numbers = Fmt(" %.2d年%.2d月%.2d日", e.year, e.month, e.day);
    else if (StyleIn(style, {"yyyy年mm月", "yy年mm月"})) numbers = Fmt(" %.2d年%.2d月", e.year, e.month);
    else if (StyleIn(style, {"yyyy年", "yy年"})) numbers = Fmt(" %.2d年", e.year);
    else if (StyleIn(style, {"yyyy年m月d日", "yy年m月d日", "y年m月d日"}))
        numbers = Fmt(" %2d年%2d月%2d日", e.year, e.month, e.day);
    else if (StyleIn(style, {"yyyy年m月", "yy年m月", "y年m月"})) numbers = Fmt(" %2d年%2d月", e.year, e.month);
    else if (style == QLatin1String("y")) numbers = Fmt(" %2d年", e.year);
    else if (StyleIn(style, {"yyyy年 m月 d日", "yy年 m月 d日", "y年 m月 d日"}))
        numbers = Fmt(" %2d年 %d月 %d日", e.year, e.month, e.day);
    else if (StyleIn(style, {"yyyy年 m月", "yy年 m月", "y年 m月"})) numbers = Fmt(" %2d年 %d月", e.year, e.month);
    else if (StyleIn(style, {"yyyy年 mm月 dd日", "yy年 mm月 dd日"}))
        numbers = Fmt(" %.2d年 %.2d月 %.2d日", e.year, e.month, e.day);
    else if (StyleIn(style, {"yyyy年 mm月", "yy年 mm月"})) numbers = Fmt(" %.2d年 %.2d月", e.year, e.month);
    else return QString();
    // Spaces are never stripped here, because EraPartsOf and FinishEraText treat Kanji kind 3 like
    // kind 1; only kind 0 trims.
    return FinishEraText(e.text + numbers, eraTextKind, true);
}

// "h:mm" or "h:mm:ss".
QTime ParseTimePart(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    // The text needs two or three colon-separated fields of one or two characters, each of which
    // parses as an integer; anything else gives an invalid time.
    if (parts.size() < 2 || parts.size() > 3) return QTime();
    int values[3] = {0, 0, 0};
    for (qsizetype k = 0; k < parts.size(); ++k) {
        bool ok = false;
        values[k] = parts[k].toInt(&ok);
        if (!ok || parts[k].isEmpty() || parts[k].size() > 2) return QTime();
    }
    // QTime itself refuses out-of-range values, so "25:00" or "9:60" also gives an invalid time.
    return QTime(values[0], values[1], values[2]);
}

}  // namespace

QString FormatKikan(const QDate& from, const QDate& to, int warekiDisplay) {
    const auto one = [warekiDisplay](const QDate& date) {
        // Both ends use the same form. In era form each end is the era letter, a space and
        // zero-padded numbers, so era year 6 gives the letter followed by " 06/03/05".
        if (!IsEraForm(warekiDisplay)) return FormatByPattern(QStringLiteral("yyyy/mm/dd"), date);
        const EraParts e = EraPartsOf(date, 2, false);
        return e.text + Fmt(" %.2d/%.2d/%.2d", e.year, e.month, e.day);
    };
    return one(from) + QStringLiteral(" ～ ") + one(to);
}

QString FormatDateByStyle(const QString& style, int eraTextKind, const QDate& date, int warekiDisplay) {
    return IsEraForm(warekiDisplay) ? EraPlain(style, eraTextKind, date) : WesternPlain(style, date);
}

QString FormatDateByStyleKanji(const QString& style, int eraTextKind, const QDate& date, int warekiDisplay) {
    return IsEraForm(warekiDisplay) ? EraKanji(style, eraTextKind, date) : WesternKanji(style, date);
}

QString DateToRegText(int kind, const QDateTime& date) {
    // A zero date-time gives empty text before the kind is even considered.
    if (IsZeroDate(date)) return QString();
    if (kind == 2) return FormatByPattern(QStringLiteral("yy/mm/dd"), date);
    if (kind == 4) return FormatByPattern(QStringLiteral("yyyy/mm/dd"), date);
    // nn stands for minutes, so 5 March 2024 at 14:07 gives "2024/03/05 14:07".
    return FormatByPattern(QStringLiteral("yyyy/mm/dd hh:nn"), date);
}

QDate StrToDateZero(const QString& text) { return DateFormats::parseShortDate(text); }

QDateTime StrToDateFixed(const QString& text) {
    const QString trimmed = text.trimmed();
    // Only the first space separates the date from the time. The rest is trimmed again, so several
    // blanks between the two are allowed.
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QDate date = DateFormats::parseShortDate(space < 0 ? trimmed : trimmed.left(space));
    if (!date.isValid()) return QDateTime();
    if (space < 0) return QDateTime(date, QTime(0, 0));
    const QTime time = ParseTimePart(trimmed.mid(space + 1).trimmed());
    // A bad time part voids the whole result instead of falling back to midnight: "2024/3/5 9:7x"
    // gives a null date-time, while "2024/3/5 9:07" gives 09:07:00.
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}
