/*
 * Tests the export side of the link between the accounting product and the tax program. It covers
 * looking up the installed product's values in a registry text file, building the SYSTEM and BASIC
 * parts of the export XML, and the round trip of link settings through an ini file. Each case gets
 * its own ExportEnvironment, so no registry, data folder or ini carries over between cases. The
 * exporter reads its saved settings when constructed and writes them back when destroyed; the ini
 * tests rely on this by closing a scope before reading the file.
 */
#include "linkage/ExportEnvironment.h"
#include "linkage/HojinZeiDataExport.h"
#include "linkage/ProductRegistry.h"
#include "platform/Cp932Codec.h"
#include "platform/IniFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(GetProductRegValue, RegistryCases) {
    // This is the prefix of the maker's section names in the registry text; the cases append the
    // sub-key and its values.
    const QString dorvan = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\DORVAN\\");
    // The version selects sub-keys whose name contains the product word followed by that number,
    // matched regardless of letter case. Only the last such section in the file is used. In the
    // "last first" case, the trial section has no Product, so the result is empty even though an
    // earlier section has one. The RootDir name, also case-free, returns the stored folder with
    // backslashes turned to slashes and a product folder name appended, plus b for edition 1.
    const struct {
        const char* what;
        QString registry;
        int version;
        int edition;
        const char* name;
        const char* expected;
    } cases[] = {
        {"the last matching sub-key", InstalledProductRegistry(), 11, 0, "Product", "Ambrel財務"},
        {"its version", InstalledProductRegistry(), 11, 0, "Version", "11.0.3"},
        {"an older version", InstalledProductRegistry(), 10, 0, "Version", "10.9.9"},
        {"a missing value", InstalledProductRegistry(), 11, 0, "Missing", ""},
        {"only a newer product", dorvan + "AmbrelZaimu12]\r\nProduct=X\r\n", 11, 0, "Product", ""},
        {"no registry file", QString(), 11, 0, "Product", ""},
        {"another maker's key", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\OTHER\\AmbrelZaimu11]\r\nProduct=X\r\n", 11, 0,
         "Product", ""},
        {"the key word anywhere in the name, last first",
         dorvan + "AmbrelZaimu11]\r\nProduct=A\r\n" + dorvan + "OldAMBRELZAIMU11Trial]\r\nVersion=1\r\n", 11, 0,
         "Product", ""},
        {"rootdir, stored form", dorvan + "AmbrelZaimu11]\r\nrootdir=C:\\Program Files\\Dorvan\\\r\n", 11, 0,
         "RootDir", "C:/Program Files/Dorvan/ambrelzaimu19"},
        {"rootdir of edition 1", dorvan + "AmbrelZaimu11]\r\nrootdir=/opt/dorvan/\r\n", 11, 1, "rootdir",
         "/opt/dorvan/ambrelzaimu19b"},
        {"rootdir missing", dorvan + "AmbrelZaimu11]\r\nProduct=A\r\n", 11, 1, "rootdir", ""},
    };
    for (const auto& c : cases) {
        // A fresh environment per case holds only this case's registry text; an empty text leaves
        // no registry file at all.
        const ExportEnvironment env(c.registry);
        EXPECT_EQ(GetProductRegValue(c.version, c.edition, QString::fromUtf8(c.name)), QString::fromUtf8(c.expected))
            << c.what;
    }
}

TEST(TComDataExport, SystemAndBasicParts) {
    const struct {
        bool hasCaller;
        int functionNo;
        const char* functionId;
    } cases[] = {{false, 0, "3"}, {true, 5, "5"}};
    for (const auto& c : cases) {
        const ExportEnvironment env(InstalledProductRegistry());
        THojinZeiDataExport exporter(QStringLiteral("/opt/marvex/marvex-rendo"), c.functionNo,
                                     QStringLiteral("/out/a.xml"), c.hasCaller);
        // The exporter escapes the ampersand once and the document writer escapes it again, which
        // gives &amp;amp; in the file.
        exporter.selection().companyName = QStringLiteral("株式会社R&D");
        exporter.selection().fiscalStart = QDate(2009, 4, 1);
        // Fiscal dates are written as yyyyMMdd.
        exporter.selection().fiscalEnd = QDate(2010, 3, 31);
        const QString path = QDir(env.dataHome()).filePath(QStringLiteral("out.xml"));
        TXmlSaveDoc doc(QStringLiteral("1.0"), QString(), QStringLiteral("Shift_JIS"));
        exporter.SetSystemNode(doc);
        exporter.SetBasicNode(doc);
        // Output goes to the environment's own data folder, not to the export path given to the
        // constructor.
        doc.SaveToFile(path);
        const QString expected =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<REPORT><SYSTEM>"
                           "<GYOUMUPREFIX>HJ21</GYOUMUPREFIX><VERSION>1</VERSION><FUNCTIONID>") +
            QLatin1String(c.functionId) +
            QStringLiteral("</FUNCTIONID><CONNECTEDPROGRAMVER>11.0.2</CONNECTEDPROGRAMVER>"
                           "<PROGRAMNAME>Ambrel財務</PROGRAMNAME><PROGRAMVER>11.0.3</PROGRAMVER></SYSTEM>"
                           "<BASIC><KOMONSAKINAME>株式会社R&amp;amp;D</KOMONSAKINAME>"
                           "<JIGYOUNENDOFROM>20090401</JIGYOUNENDOFROM><JIGYOUNENDOTO>20100331</JIGYOUNENDOTO>"
                           "<PATTERN><BS><CA Doubtful=\"A2\"/><PPE DepImp=\"B6\"/><IOA Doubtful=\"C2\" DepImp=\"D6\"/>"
                           "</BS><PL Sales=\"E3\" Cos=\"F1\" Sga=\"G1\"/></PATTERN></BASIC></REPORT>\r\n");
        // The expected text is encoded to CP932 here, so the comparison is on the exact file
        // bytes.
        EXPECT_EQ(ReadFileBytes(path).toStdString(), Cp932::encode(expected).toStdString()) << c.functionId;
        EXPECT_EQ(exporter.Caption(), QStringLiteral("法人税のMarvex（平成21年度版 以降） from Ambrel財務"));
        EXPECT_EQ(exporter.ProductVersion(), QStringLiteral("11.0.3"));
        // The executable name is the file name of the path, in upper case.
        EXPECT_EQ(exporter.ExeName(), QStringLiteral("MARVEX-RENDO"));
    }
}

TEST(TComDataExport, MarvexIniRoundTrip) {
    // Without a caller, the start path comes from the ini's EXPORTFILE, and the path set during
    // the run is saved back. With a caller, the command-line path is used even when empty, and
    // EXPORTFILE keeps its earlier value. KOMONSAKI is rewritten from the selection in every case,
    // and DATA is left as found.
    const struct {
        const char* what;
        bool writeIni;
        bool hasCaller;
        int functionNo;
        const char* commandLinePath;
        const char* pathAtStart;
        const char* functionId;
        const char* exportFileAfter;
    } cases[] = {
        {"direct start after a run", true, false, 0, "", "/tmp/a.xml", "3", "/home/u/b.xml"},
        {"direct start, first run", false, false, 0, "", "", "3", "/home/u/b.xml"},
        {"caller with function 5", true, true, 5, "/out/c.xml", "/out/c.xml", "5", "/tmp/a.xml"},
        {"caller with function 0", true, true, 0, "/out/d.xml", "/out/d.xml", "3", "/tmp/a.xml"},
        {"caller with an empty path", true, true, 5, "", "", "5", "/tmp/a.xml"},
    };
    const QString section = QStringLiteral("HOJINZEI");
    for (const auto& c : cases) {
        const ExportEnvironment env(InstalledProductRegistry());
        if (c.writeIni) {
            // The ini folder is created first so the prepared values can be written before the
            // exporter starts.
            QDir().mkpath(QFileInfo(env.marvexIni()).path());
            IniFile ini(env.marvexIni());
            ini.writeString(section, QStringLiteral("DATA"), QStringLiteral("前回;kept"));
            ini.writeString(section, QStringLiteral("KOMONSAKI"), QStringLiteral("前回の会社"));
            ini.writeString(section, QStringLiteral("EXPORTFILE"), QStringLiteral("/tmp/a.xml"));
        }
        {
            THojinZeiDataExport exporter(QStringLiteral("/opt/marvex/marvex-rendo"), c.functionNo,
                                         QString::fromUtf8(c.commandLinePath), c.hasCaller);
            EXPECT_EQ(exporter.selection().exportPath, QString::fromUtf8(c.pathAtStart)) << c.what;
            EXPECT_EQ(exporter.FunctionId(), QString::fromLatin1(c.functionId).toInt()) << c.what;
            // The company name is loaded from KOMONSAKI, or is empty on a first run.
            EXPECT_EQ(exporter.selection().companyName, c.writeIni ? QStringLiteral("前回の会社") : QString())
                << c.what;
            exporter.selection().companyName = QStringLiteral("株式会社　新");
            // Only a direct start has its path saved back.
            if (!c.hasCaller) exporter.selection().exportPath = QStringLiteral("/home/u/b.xml");
        }
        const IniFile ini(env.marvexIni());
        EXPECT_EQ(ini.readString(section, QStringLiteral("DATA")), c.writeIni ? QStringLiteral("前回;kept") : QString())
            << c.what;
        EXPECT_EQ(ini.readString(section, QStringLiteral("KOMONSAKI")), QStringLiteral("株式会社　新")) << c.what;
        EXPECT_EQ(ini.readString(section, QStringLiteral("EXPORTFILE")), QString::fromUtf8(c.exportFileAfter))
            << c.what;
    }
}

TEST(TComDataExport, UnwritableMarvexIniIsReportedNotThrown) {
    const ExportEnvironment env(InstalledProductRegistry());
    const QString iniDir = QFileInfo(env.marvexIni()).path();
    // Only the parent folder is created, so a plain file can take the ini folder's name.
    QDir().mkpath(QFileInfo(iniDir).path());
    {
        // With a file in its place, the ini folder cannot be created, so saving the settings
        // fails.
        QFile blocker(iniDir);  // a file where the ini folder belongs
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    RecordingMessageSink sink;
    {
        // Leaving this scope destroys the exporter, which attempts the save; the failure must come
        // out as a single error message to the sink rather than as an exception.
        THojinZeiDataExport exporter(QStringLiteral("/opt/marvex/marvex-rendo"), 0, QString(), false);
        exporter.selection().exportPath = QStringLiteral("/home/u/b.xml");
    }
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages().front().kind, MessageKind::Error);
    EXPECT_TRUE(sink.messages().front().text.startsWith(QStringLiteral("連動の設定を保存できませんでした。")));
}

}  // namespace
