/*
 * Tests of the Shift-JIS INI reader and writer. They cover lookup rules for sections, keys,
 * quotes, comments and numbers, and rewrites that keep comments, order and untouched bytes. They
 * also cover refusal of input that cannot be stored or would read back as other lines, and
 * whole-section replacement. Files are written as raw bytes through Cp932::encode so their
 * contents can be compared byte for byte with ReadFileBytes.
 */
#include "platform/Cp932Codec.h"
#include "platform/IniFile.h"
#include "platform/IniHelpers.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE in a void helper leaves only the helper, not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Encodes UTF-8 source text into the Shift-JIS bytes the INI files hold.
QByteArray sjis(const char* utf8) { return Cp932::encode(QString::fromUtf8(utf8)); }

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("test.ini")) const { return dir.filePath(name); }
};

TEST_F(IniFileTest, ReadsWithProfileRules) {
    // The file holds a key repeated in another case, a second section with blanks around its name,
    // quoted values, a commented-out key, and integers written in hex, $ hex, invalid and negative
    // forms.
    writeBytes(path(), sjis("; 先頭のコメント\r\n"
                            "[Zaimu]\r\n"
                            "AppTitle = Ambrel財務 \r\n"
                            "apptitle=二番目\r\n"
                            "Quoted=\"  空白つき  \"\r\n"
                            "Single='x'\r\n"
                            ";Hidden=1\r\n"
                            "Hex=0x1F\r\n"
                            "Dollar=$10\r\n"
                            "Bad=12a\r\n"
                            "Neg=-7\r\n"
                            "[ zaimu ]\r\n"
                            "Other=second section\r\n"
                            "[Empty]\r\n"));
    // Blanks around section names, keys and values are trimmed before comparing, so the trailing
    // space of AppTitle's value is gone.
    const IniFile ini(path());
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"Zaimu", "AppTitle", "Ambrel財務"},
        {"ZAIMU", "APPTITLE", "Ambrel財務"},    // case-insensitive, first match wins
        {" zaimu ", " apptitle ", "Ambrel財務"},
        {"Zaimu", "Quoted", "  空白つき  "},     // quotes removed, inner blanks kept
        {"Zaimu", "Single", "x"},
        {"Zaimu", ";Hidden", "(default)"},       // a comment is no key
        {"Zaimu", "Other", "(default)"},         // only the first section of that name counts
        {"Missing", "AppTitle", "(default)"},
        {"Zaimu", "", "(default)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("(default)")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;

    struct IntCase { const char* key; int expected; };
    // The 0x and $ prefixes both read as hexadecimal, so 0x1F is 31 and $10 is 16. Text that is
    // not wholly a number gives the default, as does a missing key.
    const IntCase ints[] = {{"Hex", 31}, {"Dollar", 16}, {"Bad", -1}, {"Neg", -7}, {"Nothing", -1}};
    for (const IntCase& c : ints) EXPECT_EQ(ini.readInteger(QStringLiteral("Zaimu"), QString::fromUtf8(c.key), -1), c.expected) << c.key;
    // A nonzero integer such as -7 reads as true; a missing key returns the default.
    EXPECT_TRUE(ini.readBool(QStringLiteral("Zaimu"), QStringLiteral("Neg"), false));
    EXPECT_TRUE(ini.readBool(QStringLiteral("Zaimu"), QStringLiteral("Nothing"), true));

    // Each section is listed once, in file order and with its first spelling; Empty counts even
    // though it has no keys.
    EXPECT_EQ(ini.readSections(), QStringList({QStringLiteral("Zaimu"), QStringLiteral("Empty")}));
    // Only the keys of the first Zaimu section, without the repeated apptitle or the comment.
    EXPECT_EQ(ini.readSection(QStringLiteral("zaimu")),
              QStringList({QStringLiteral("AppTitle"), QStringLiteral("Quoted"), QStringLiteral("Single"),
                           QStringLiteral("Hex"), QStringLiteral("Dollar"), QStringLiteral("Bad"), QStringLiteral("Neg")}));
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("ZAIMU")));
    // Unlike readSections, sectionExists is false for a section with no keys.
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Empty")));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("Zaimu"), QStringLiteral("hex")));
    // The commented-out ;Hidden line does not count as the key Hidden.
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Zaimu"), QStringLiteral("Hidden")));
}

TEST_F(IniFileTest, WritesKeepCommentsOrderAndUntouchedBytes) {
    // A stray byte that is not Shift-JIS in an untouched line survives a rewrite.
    const QByteArray original = sjis("; 履歴\r\n[DataBackFolder]\r\nHIST1=C:\\データ\\保存\r\n\r\n") +
                                QByteArray("[Other]\r\nRaw=\x81\x20!\r\n") + sjis("Key=値\r\n");
    writeBytes(path(), original);
    {
        // Writes match keys without regard to case, so hist1 replaces HIST1 and keeps the original
        // spelling. HIST2 is added after the last key of its section, before the blank line, and
        // the missing section New goes at the end.
        IniFile ini(path());
        ini.writeString(QStringLiteral("databackfolder"), QStringLiteral("hist1"), QStringLiteral("D:\\表"));
        ini.writeString(QStringLiteral("DataBackFolder"), QStringLiteral("HIST2"), QStringLiteral("～"));
        ini.writeInteger(QStringLiteral("New"), QStringLiteral("Count"), 8);
        // true is stored as 1.
        ini.writeBool(QStringLiteral("New"), QStringLiteral("Flag"), true);
    }
    const QByteArray expected = sjis("; 履歴\r\n[DataBackFolder]\r\nHIST1=D:\\表\r\nHIST2=～\r\n\r\n") +
                                QByteArray("[Other]\r\nRaw=\x81\x20!\r\n") + sjis("Key=値\r\n[New]\r\nCount=8\r\nFlag=1\r\n");
    EXPECT_EQ(ReadFileBytes(path()), expected);

    IniFile again(path());
    EXPECT_EQ(again.readString(QStringLiteral("DATABACKFOLDER"), QStringLiteral("HIST2")), QStringLiteral("～"));
    EXPECT_EQ(again.readInteger(QStringLiteral("new"), QStringLiteral("count"), 0), 8);

    again.deleteKey(QStringLiteral("DataBackFolder"), QStringLiteral("hist1"));
    // Erasing a section removes its header and every line up to the next section, including Raw
    // with the stray byte and Key.
    again.eraseSection(QStringLiteral("other"));
    // Both changes are already in the file while again is still alive.
    EXPECT_EQ(ReadFileBytes(path()), sjis("; 履歴\r\n[DataBackFolder]\r\nHIST2=～\r\n\r\n[New]\r\nCount=8\r\nFlag=1\r\n"));
    // Returns the section's lines as stored key=value text.
    EXPECT_EQ(again.readSectionValues(QStringLiteral("DataBackFolder")), QStringList({QStringLiteral("HIST2=～")}));
}

TEST_F(IniFileTest, BadInputGivesClearErrorsAndLosesNothing) {
    // A missing file reads as empty.
    const IniFile missing(path(QStringLiteral("none.ini")));
    EXPECT_EQ(missing.readString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), QStringLiteral("d"));
    // Reading never creates the file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none.ini"))));

    // An existing path that cannot be read as a file raises.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_THROW(IniFile(path(QStringLiteral("folder.ini"))), IniFileError);

    // A value Shift-JIS cannot hold is refused and the file stays as it was.
    writeBytes(path(), sjis("[A]\r\nB=1\r\n"));
    IniFile ini(path());
    // The failed write leaves both the value in memory and the file unchanged.
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("B"), QString::fromUtf8("😀")), IniFileError);
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("1"));
    EXPECT_EQ(ReadFileBytes(path()), sjis("[A]\r\nB=1\r\n"));

    // Names and values that would read back as other lines are refused.
    struct Refused { const char* section; const char* key; const char* value; };
    // Refused here: line breaks in a value or a name, = in a key, ] in a section name, a key
    // starting with ; or [, an empty section and a blank key.
    const Refused refused[] = {
        {"A", "B", "1\r\n[Injected]"}, {"A", "B=C", "1"}, {"A]", "B", "1"}, {"A", ";B", "1"}, {"A", "[B", "1"},
        {"A\nB", "B", "1"}, {"", "B", "1"}, {"A", " ", "1"},
    };
    for (const Refused& r : refused)
        EXPECT_THROW(ini.writeString(QString::fromUtf8(r.section), QString::fromUtf8(r.key), QString::fromUtf8(r.value)),
                     IniFileError)
            << r.section << "/" << r.key;
    EXPECT_EQ(ReadFileBytes(path()), sjis("[A]\r\nB=1\r\n"));

    // A folder that does not exist cannot take the file: an error, no change in memory.
    IniFile lost(dir.filePath(QStringLiteral("no/such/folder.ini")));
    EXPECT_THROW(lost.writeString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")), IniFileError);
    EXPECT_FALSE(lost.valueExists(QStringLiteral("A"), QStringLiteral("B")));
}

TEST_F(IniFileTest, SectionIsReplacedWholeOrNotAtAll) {
    writeBytes(path(), sjis("[H]\r\nHIST1=a\r\n[Z]\r\nX=1\r\n"));
    // The old H section is removed and the new lines are appended as one section at the end, so H
    // moves after Z.
    WriteIniSection(path(), QStringLiteral("H"), {QStringLiteral("HIST1=b"), QStringLiteral("HIST2=c")});
    EXPECT_EQ(ReadFileBytes(path()), sjis("[Z]\r\nX=1\r\n[H]\r\nHIST1=b\r\nHIST2=c\r\n"));

    // A line that cannot be written leaves the file as it was, earlier lines included.
    EXPECT_THROW(WriteIniSection(path(), QStringLiteral("H"), {QStringLiteral("HIST1=d"), QString::fromUtf8("HIST2=😀")}),
                 IniFileError);
    // HIST1=d encodes without trouble, yet it is not written either, because the whole section
    // fails together.
    EXPECT_EQ(ReadFileBytes(path()), sjis("[Z]\r\nX=1\r\n[H]\r\nHIST1=b\r\nHIST2=c\r\n"));
}

}  // namespace
