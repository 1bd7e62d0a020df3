/*
 * Checks the folder history stored as HIST keys in one ini section. StoreFolderHistory puts the
 * chosen folder first and keeps the eight newest. LoadFolderHistory reads the list and adds the
 * current default at the end when it is not already listed. ClearFolderHistory leaves only the
 * given folder. Keys in other sections are not touched.
 */
#include "platform/Cp932Codec.h"
#include "platform/IniFile.h"
#include "shared/FolderHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Section = QStringLiteral("DataBackFolder");

QStringList folders(int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QStringLiteral("/home/u/保存%1").arg(i);
    return out;
}

// Reading one key past eight lets the comparison show that no ninth entry is written; empty keys
// are skipped.
QStringList stored(const QString& ini) {
    QStringList out;
    const IniFile file(ini);
    for (int i = 1; i <= 9; ++i) {
        const QString value = file.readString(Section, QStringLiteral("HIST%1").arg(i));
        if (!value.isEmpty()) out << value;
    }
    return out;
}

TEST(FolderHistory, KeepsEightNewestFirst) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("history.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp932::encode(QStringLiteral("[Other]\r\nHIST1=/keep\r\n")));
    }
    // The existing HIST1 is in another section, so the history starts empty.
    QStringList list = LoadFolderHistory(ini, Section, QString());
    EXPECT_TRUE(list.isEmpty());
    // Storing ten folders keeps the last eight, newest first: folder 10 down to folder 3.
    for (const QString& chosen : folders(1, 10)) list = StoreFolderHistory(ini, Section, list, chosen);

    QStringList expected = folders(3, 10);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(stored(ini), expected);
    EXPECT_EQ(list, expected);

    // Choosing the fifth entry again makes it HIST1 and moves the first four down.
    struct Case { int chosenIndex; QStringList after; };
    const QStringList e = expected;
    const Case cases[] = {
        {4, {e[4], e[0], e[1], e[2], e[3], e[5], e[6], e[7]}},
        {0, {e[4], e[0], e[1], e[2], e[3], e[5], e[6], e[7]}},
    };
    for (const Case& c : cases) {
        // Case 0 picks index 0 of the list left by case 4, which is the former e[4], so the stored
        // order does not change.
        list = LoadFolderHistory(ini, Section, list[c.chosenIndex]);
        list = StoreFolderHistory(ini, Section, list, list[c.chosenIndex]);
        EXPECT_EQ(stored(ini), c.after);
    }

    // The current default joins the loaded list at the end when it is new.
    EXPECT_EQ(LoadFolderHistory(ini, Section, QStringLiteral("/new")).back(), QStringLiteral("/new"));
    // A default already in the list adds nothing, so the size stays eight.
    EXPECT_EQ(LoadFolderHistory(ini, Section, e[0]).size(), 8);

    EXPECT_EQ(ClearFolderHistory(ini, Section, QStringLiteral("/current")), QStringList({QStringLiteral("/current")}));
    EXPECT_EQ(stored(ini), QStringList({QStringLiteral("/current")}));
    EXPECT_EQ(IniFile(ini).readString(QStringLiteral("Other"), QStringLiteral("HIST1")), QStringLiteral("/keep"));
}

}  // namespace
