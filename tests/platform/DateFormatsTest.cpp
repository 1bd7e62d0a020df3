/*
 * Checks that the date and time helpers give the same fixed forms whatever the default locale is,
 * and that parseShortDate accepts only real calendar dates. The formatting test loops over several
 * locales and expects identical strings from each. It then puts the C locale back.
 */
#include "platform/DateFormats.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(DateFormats, FixedFormsUnderAnyLocale) {
    // These locales differ in separators, date order and digits. The same expected strings under
    // each show that the formats do not follow the locale.
    for (const char* name : {"en_US", "de_DE", "ar_EG", "ja_JP"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        // The single-digit hour, minute and second (9, 5, 7) show that each field is zero-padded
        // to two digits.
        const QDateTime moment(QDate(2026, 4, 1), QTime(9, 5, 7));
        EXPECT_EQ(DateFormats::shortDate(moment.date()), QStringLiteral("2026/04/01")) << name;
        EXPECT_EQ(DateFormats::longDate(moment.date()), QStringLiteral("2026年04月01日")) << name;
        EXPECT_EQ(DateFormats::shortTime(moment.time()), QStringLiteral("09:05")) << name;
        EXPECT_EQ(DateFormats::longTime(moment.time()), QStringLiteral("09:05:07")) << name;
        EXPECT_EQ(DateFormats::dateTime(moment), QStringLiteral("2026/04/01 09:05:07")) << name;
    }
    // The default locale is process-wide, so it is reset here to keep later tests from running
    // under the last locale of the loop.
    QLocale::setDefault(QLocale::c());
}

TEST(DateFormats, ParsesShortDate) {
    // 2024 is a leap year and a one-digit month is accepted, so this parses. The same day in 2023
    // does not exist and yields an invalid QDate. A two-digit year and empty text are also
    // invalid.
    EXPECT_EQ(DateFormats::parseShortDate(QStringLiteral("2024/2/29")), QDate(2024, 2, 29));
    EXPECT_FALSE(DateFormats::parseShortDate(QStringLiteral("2023/02/29")).isValid());
    EXPECT_FALSE(DateFormats::parseShortDate(QStringLiteral("24/02/01")).isValid());
    EXPECT_FALSE(DateFormats::parseShortDate(QStringLiteral("")).isValid());
}

}  // namespace
