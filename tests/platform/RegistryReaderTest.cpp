/*
 * Writes a small registry export in Shift-JIS, with each key as a bracketed path under its hive,
 * then reads it back through RegistryReader and through the one-shot ReadRegistryValue.
 */
#include "platform/Cp932Codec.h"
#include "platform/RegistryReader.h"
#include "support/EnvGuard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RegistryReader, KeysSubKeysAndValues) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("marvex-registry.ini"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // CRLF line ends and a non-ASCII value exercise the decoding; the last key holds one
        // well-formed dword and one malformed one.
        f.write(Cp932::encode(QStringLiteral(
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\AMBRELZAIMU11]\r\nVersion=11.2.0\r\nType=財務\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\AmbrelZaimu12\\Sub]\r\nVersion=12.0.1\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\QUENDOLA]\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System]\r\n"
            "EnableLUA=dword:00000001\r\nBroken=dword:zz\r\n")));
    }
    const RegistryReader reg(file);
    const QString hklm = QStringLiteral("HKEY_LOCAL_MACHINE");
    // Key paths match regardless of case and of leading or trailing backslashes, but only on whole
    // segments, so "DORV" is no key; a key with no section of its own still exists as the parent
    // of one that has a section.
    EXPECT_TRUE(reg.keyExists(hklm, QStringLiteral("\\SOFTWARE\\DORVAN")));
    EXPECT_TRUE(reg.keyExists(hklm, QStringLiteral("software\\dorvan\\quendola\\")));
    EXPECT_FALSE(reg.keyExists(hklm, QStringLiteral("\\SOFTWARE\\DORV")));
    // Sub-keys are the direct children in the case they were written, so the second one appears
    // even though only its own Sub key has a section.
    EXPECT_EQ(reg.subKeyNames(hklm, QStringLiteral("\\SOFTWARE\\DORVAN")),
              QStringList({QStringLiteral("AMBRELZAIMU11"), QStringLiteral("AmbrelZaimu12"), QStringLiteral("QUENDOLA")}));

    struct Case { const char* key; const char* name; QVariant expected; };
    const Case cases[] = {
        {"\\SOFTWARE\\DORVAN\\AMBRELZAIMU11", "Type", QVariant(QStringLiteral("財務"))},
        {"\\software\\dorvan\\ambrelzaimu11", "VERSION", QVariant(QStringLiteral("11.2.0"))},
        {"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", "EnableLUA", QVariant(1)},
        {"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", "Broken", QVariant(QStringLiteral("dword:zz"))},
        {"\\SOFTWARE\\DORVAN\\AMBRELZAIMU11", "Missing", QVariant()},
        {"\\SOFTWARE\\NONE", "Type", QVariant()},
    };
    for (const Case& c : cases) {
        const QVariant v = reg.value(hklm, QString::fromUtf8(c.key), QString::fromUtf8(c.name));
        EXPECT_EQ(v, c.expected) << c.key << " " << c.name;
        // The type is checked as well as the value: a dword becomes an integer, a malformed one
        // stays the text as written, and a missing value or key is an invalid QVariant.
        EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.key << " " << c.name;
    }

    // The one-shot read gives 0 where nothing is stored.
    {
        // The variable names the folder the one-shot read looks in; the block ends this guard
        // before the next one is set.
        const EnvGuard home("MARVEX_DATA_HOME", dir.path());
        EXPECT_EQ(ReadRegistryValue(hklm, QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"),
                                    QStringLiteral("EnableLUA")),
                  QVariant(1));
        EXPECT_EQ(ReadRegistryValue(hklm, QStringLiteral("\\SOFTWARE\\NONE"), QStringLiteral("X")), QVariant(0));
    }
    const EnvGuard empty("MARVEX_DATA_HOME", dir.filePath(QStringLiteral("empty")));
    // A folder with no registry file also gives 0.
    EXPECT_EQ(ReadRegistryValue(hklm, QStringLiteral("\\SOFTWARE\\DORVAN\\AMBRELZAIMU11"), QStringLiteral("Type")), QVariant(0));
}

}  // namespace
