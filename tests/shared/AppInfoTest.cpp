/*
 * Feeds LoadAppInfo one case per possible result, with the ini written in Shift-JIS beside a
 * program path in a temporary folder. It checks which record fields change, the OEM kind, and
 * whether a failure message exists.
 */
#include "platform/Cp932Codec.h"
#include "shared/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AppInfo, ResultCodesOfTheFile) {
    enum class Content { None, Folder, Text };
    struct Case {
        const char* name;
        Content content;
        const char* ini;  // UTF-8, written as Shift-JIS
        int result;
        const char* dataFile;
        const char* appTitle;
        int dataListCnt;
        int verMajorDiff;
        const char* oem;
    };
    // Missing and unreadable files leave the preset "(before)" values. A missing or empty OEM
    // value fills fixed defaults and ignores other keys such as DataFile. Once OEM is set, fields
    // come from the file and absent ones are empty, with DataListCnt 120 when absent and a
    // non-numeric VerMajorDiff read as 0.
    const Case cases[] = {
        {"missing file keeps the record", Content::None, "", AppInfoMissing, "(before)", "(before)", 7, 7, "(before)"},
        {"unreadable file", Content::Folder, "", AppInfoUnreadable, "(before)", "(before)", 7, 7, "(before)"},
        {"no OEM value gives the defaults", Content::Text, "[Zaimu]\r\nDataFile=other.fdb\r\n", AppInfoNoOem,
         "qdacc.fdb", "Ambrel財務", 120, 0, "-"},
        {"empty OEM value gives the defaults", Content::Text, "[Application]\r\nOEM=\r\n", AppInfoNoOem, "qdacc.fdb",
         "Ambrel財務", 120, 0, "-"},
        {"only OEM: the rest is empty", Content::Text, "[Application]\r\nOEM=-\r\n", AppInfoLoaded, "", "", 120, 0, "-"},
        {"good file", Content::Text,
         "; edition\r\n[application]\r\noem=OrvantiData\r\nVerMajorDiff=x1\r\n[Zaimu]\r\nAppTitle=Ambrel財務Ｖ\r\n"
         "DataFile=qdacc.fdb\r\nDataListCnt=200\r\n",
         AppInfoLoaded, "qdacc.fdb", "Ambrel財務Ｖ", 200, 0, "OrvantiData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("AppInfo.ini"));
        if (c.content == Content::Folder) {
            // A folder under the ini's name makes the file exist but fail to open.
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AppInfo.ini")));
        }
        if (c.content == Content::Text) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Cp932::encode(QString::fromUtf8(c.ini)));
        }
        TAppInfoRec record;
        record.DataFile = record.AppTitle = record.OEM = QStringLiteral("(before)");
        record.DataListCnt = record.VerMajorDiff = 7;
        // The path names a program, not the ini; AppInfo.ini is looked for in that program's
        // folder.
        EXPECT_EQ(LoadAppInfo(dir.filePath(QStringLiteral("marvex-rendo")), record), c.result);
        EXPECT_EQ(record.DataFile, QString::fromUtf8(c.dataFile));
        EXPECT_EQ(record.AppTitle, QString::fromUtf8(c.appTitle));
        EXPECT_EQ(record.OEM, QString::fromUtf8(c.oem));
        EXPECT_EQ(record.DataListCnt, c.dataListCnt);
        EXPECT_EQ(record.VerMajorDiff, c.verMajorDiff);
        // Only that OEM value gives kind 1.
        EXPECT_EQ(OemKindOf(record), c.oem == std::string("OrvantiData") ? 1 : 0);
        if (c.result == AppInfoNoOem) {
            EXPECT_EQ(record.DataDefFile, QStringLiteral("qdaccdef.fdb"));
            EXPECT_EQ(record.HomeDir, QStringLiteral("dorvan\\ambrelzaimu"));
            EXPECT_EQ(record.REroreWriteDirFmt, QStringLiteral("qdz%.2dcd"));
        }
        if (c.result == AppInfoLoaded) {
            EXPECT_TRUE(record.HomeDir.isEmpty());
        }
        // A message exists for each failure code and none for success.
        EXPECT_EQ(AppInfoLoadFailureMessage(c.result).isEmpty(), c.result == AppInfoLoaded);
    }
    EXPECT_NE(AppInfoLoadFailureMessage(AppInfoMissing), AppInfoLoadFailureMessage(AppInfoUnreadable));
    EXPECT_TRUE(AppInfoLoadFailureMessage(AppInfoNoOem).contains(QStringLiteral("の値を参照できませんでした")));
}

}  // namespace
