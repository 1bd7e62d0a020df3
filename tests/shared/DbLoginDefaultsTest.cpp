#include "shared/DbLoginDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets or clears an environment variable for the life of the object.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value) qputenv(name, value); else qunsetenv(name);
    }
    ~EnvGuard() { if (had_) qputenv(name_, old_); else qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(DbLoginDefaults, FileThenEnvironment) {
    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("own.ini"));
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[database]\r\nuser=OPS\r\npassword=s3cret\r\n");
    f.close();
    const QString shipped = QDir(QStringLiteral(MARVEX_SOURCE_DIR)).filePath(QStringLiteral("defaults/marvex-defaults.ini"));

    struct Case { QString file; const char* user; const char* password; QString expectUser; QString expectPassword; };
    const Case cases[] = {
        {shipped, nullptr, nullptr, QStringLiteral("AMBREL"), QStringLiteral("trovin")},
        {own, nullptr, nullptr, QStringLiteral("OPS"), QStringLiteral("s3cret")},
        {own, "ADMIN", nullptr, QStringLiteral("ADMIN"), QStringLiteral("s3cret")},
        {own, nullptr, "other", QStringLiteral("OPS"), QStringLiteral("other")},
        {dir.filePath(QStringLiteral("missing.ini")), nullptr, nullptr, QString(), QString()},
    };
    for (const Case& c : cases) {
        EnvGuard user("MARVEX_DB_USER", c.user);
        EnvGuard password("MARVEX_DB_PASSWORD", c.password);
        const DbLoginDefaults d = ReadDbLoginDefaults(c.file);
        EXPECT_EQ(d.user, c.expectUser) << qPrintable(c.file);
        EXPECT_EQ(d.password, c.expectPassword) << qPrintable(c.file);
    }
}

}  // namespace
