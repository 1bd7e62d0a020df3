#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates and date ranges as display texts, in the Western calendar or in era
// form, and date texts read back whatever the computer's regional settings.
//
// warekiDisplay is the operator's display choice (1: era form, any other value:
// Western form). The era-text kind says what precedes the numbers in era form:
// 0 nothing (the result is trimmed), 1 the era's name, 2 its letter, 3 its letter
// with every space removed (the Kanji forms treat 3 like 1), any other the name.
// A null date is the zero date, 30 December 1899.

// "from ～ to": each "yyyy/mm/dd", or era letter and "yy/mm/dd" in era form.
QString FormatKikan(const QDate& from, const QDate& to, int warekiDisplay);

// The date by a named style such as "yyyy/mm/dd", "yy/m/d", "yyyy/m" or
// "yy2/mm/dd". In Western form a style without a rule of its own is used as a
// date format ("yyyy/mm/dd" gives 2024/03/05); in era form such a style gives an
// empty text.
QString FormatDateByStyle(const QString& style, int eraTextKind, const QDate& date, int warekiDisplay);

// The same with 年, 月 and 日 ("yyyy年m月d日", "yy年 m月", "yyyy年mm月dd日" ...).
QString FormatDateByStyleKanji(const QString& style, int eraTextKind, const QDate& date, int warekiDisplay);

// Empty for the zero date; kind 2 "yy/mm/dd", kind 4 "yyyy/mm/dd", any other kind
// "yyyy/mm/dd hh:nn".
QString DateToRegText(int kind, const QDateTime& date);

// "yyyy/MM/dd" (month and day may have one digit); a null date when the text is no date.
QDate StrToDateZero(const QString& text);

// "yyyy/MM/dd", optionally followed by a time "hh:mm" or "hh:mm:ss"; a null
// date-time when the text is no date.
QDateTime StrToDateFixed(const QString& text);

