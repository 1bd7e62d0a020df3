/*
 * Checks that ReadDbLoginDefaults takes the user and password from the [database] section of the
 * given ini file, and that each of the two environment variables, when set, overrides its own
 * value alone.
 */
#include "shared/DbLoginDefaults.h"
#include "support/EnvGuard.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DbLoginDefaults, FileThenEnvironment) {
    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("own.ini"));
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[database]\r\nuser=OPS\r\npassword=s3cret\r\n");
    f.close();
    const QString shipped = TestDatabase::sourcePath(QStringLiteral("defaults/marvex-defaults.ini"));

    struct Case { QString file; QString user; QString password; QString expectUser; QString expectPassword; };
    // A missing file with no environment values yields an empty user and password rather than
    // failing.
    const Case cases[] = {
        {shipped, QString(), QString(), QStringLiteral("AMBREL"), QStringLiteral("trovin")},
        {own, QString(), QString(), QStringLiteral("OPS"), QStringLiteral("s3cret")},
        {own, QStringLiteral("ADMIN"), QString(), QStringLiteral("ADMIN"), QStringLiteral("s3cret")},
        {own, QString(), QStringLiteral("other"), QStringLiteral("OPS"), QStringLiteral("other")},
        {dir.filePath(QStringLiteral("missing.ini")), QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        // Each guard sets its variable for one iteration only; with an empty value the file's
        // value is kept.
        EnvGuard user("MARVEX_DB_USER", c.user);
        EnvGuard password("MARVEX_DB_PASSWORD", c.password);
        const DbLoginDefaults d = ReadDbLoginDefaults(c.file);
        EXPECT_EQ(d.user, c.expectUser) << qPrintable(c.file);
        EXPECT_EQ(d.password, c.expectPassword) << qPrintable(c.file);
    }
}

}  // namespace
