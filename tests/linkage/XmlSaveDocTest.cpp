/*
 * Tests the Shift_JIS XML writer in two ways: byte for byte, and by reading its output back with
 * libxml2. Text and attribute values go through XmlEscape before the writer, which escapes them
 * again, so a reader sees each special character escaped once. The failure cases check that every
 * error raises EXmlDocError. They also check that an existing target file and the folder's file
 * list stay as they were.
 */
#include "linkage/ExportEnvironment.h"
#include "linkage/XmlSaveDoc.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <functional>
#include <memory>

namespace {

// The file read back by libxml2 as the importing side reads it: Shift_JIS in its CP932 form.
struct ParsedFile {
    explicit ParsedFile(const QString& path)
        : doc(xmlReadFile(QFile::encodeName(path).constData(), "CP932", XML_PARSE_NONET), xmlFreeDoc) {}
    QString value(const char* xpath) const {
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc.get()),
                                                                              xmlXPathFreeContext);
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath), ctx.get()), xmlXPathFreeObject);
        if (!result || !result->nodesetval || result->nodesetval->nodeNr != 1) return QStringLiteral("<none>");
        xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[0]);
        const QString out = QString::fromUtf8(reinterpret_cast<const char*>(text));
        xmlFree(text);
        return out;
    }
    // This stays null when the file cannot be parsed; the test checks for that before querying.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc{nullptr, xmlFreeDoc};
};

TEST(XmlEscape, ReplacesTheFiveCharactersAmpersandFirst) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain 株式会社", "plain 株式会社"},
        {"A&B", "A&amp;B"},
        {"<>\"'", "&lt;&gt;&quot;&apos;"},
        {"&lt;", "&amp;lt;"},
        {"", ""},
    };
    // Escaping & first keeps the & of the entities added for the other four from being escaped
    // again. Existing entity text such as &lt; is not recognised and is escaped like any other
    // text.
    for (const auto& c : cases)
        EXPECT_EQ(XmlEscape(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(TXmlSaveDoc, WritesTheGoldenBytesAndReadsBackOnceEscaped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    {
        TXmlSaveDoc doc(QStringLiteral("1.0"), QString(), QStringLiteral("Shift_JIS"));
        doc.CreateRootNode(QStringLiteral("REPORT"), QString());
        // A null parent places the node under the root.
        const TXmlNode sys = doc.AddNode(TXmlNode(), QStringLiteral("SYSTEM"), QString(), QString());
        // The text is escaped here and again on output, which gives &amp;amp; and the like in the
        // file.
        doc.AddTextNode(sys, QStringLiteral("E"), QStringLiteral("A&B<C>D\"E'F"), QString(), QString());
        // The two arguments after the text are the attribute value and the attribute name.
        doc.AddTextNode(sys, QStringLiteral("N"), QString::fromUtf8("株式会社～－㈱"), QStringLiteral("R&D"),
                        QStringLiteral("Label"));
        // With an empty attribute name the value is dropped. A character CP932 lacks is written as
        // a numeric character reference, while CR LF in element text is written raw.
        doc.AddTextNode(sys, QStringLiteral("M"), QString::fromUtf8("行\r\n😀"), QStringLiteral("ignored"), QString());
        // The pair with an empty name is skipped. CR LF in an attribute value is written as
        // character references, so a reader keeps it.
        doc.AddNodeAttrs(sys, QStringLiteral("P"),
                         {{QStringLiteral("Sales"), QStringLiteral("E3")},
                          {QString(), QStringLiteral("skipped")},
                          {QStringLiteral("Note"), QStringLiteral("a\r\nb")}});
        // A node without children is written self-closing.
        doc.AddNode(TXmlNode(), QStringLiteral("DATA"), QString(), QString());
        doc.SaveToFile(path);
    }
    // The declaration and the whole document each end in CR LF.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
        "<REPORT><SYSTEM>"
        "<E>A&amp;amp;B&amp;lt;C&amp;gt;D&amp;quot;E&amp;apos;F</E>"
        // 株式会社 ～ － ㈱ in CP932 (㈱ is 87 8A; 87 8B would be ㈲)
        "<N Label=\"R&amp;amp;D\">\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0\x81\x60\x81\x7C\x87\x8A</N>"
        "<M>\x8Ds\r\n&#128512;</M>"
        "<P Sales=\"E3\" Note=\"a&#13;&#10;b\"/>"
        "</SYSTEM><DATA/></REPORT>\r\n";
    EXPECT_EQ(ReadFileBytes(path).toStdString(), expected.toStdString());

    const ParsedFile parsed(path);
    ASSERT_TRUE(parsed.doc);
    // A reader undoes one level of escaping, which leaves the escapes XmlEscape added.
    EXPECT_EQ(parsed.value("/REPORT/SYSTEM/E"), QStringLiteral("A&amp;B&lt;C&gt;D&quot;E&apos;F"));
    EXPECT_EQ(parsed.value("/REPORT/SYSTEM/N/@Label"), QStringLiteral("R&amp;D"));
    EXPECT_EQ(parsed.value("/REPORT/SYSTEM/N"), QString::fromUtf8("株式会社～－㈱"));
    EXPECT_EQ(parsed.value("/REPORT/SYSTEM/M"), QString::fromUtf8("行\n😀"));  // a reader folds CR LF
    // The character references keep both characters, unlike the raw CR LF in element text.
    EXPECT_EQ(parsed.value("/REPORT/SYSTEM/P/@Note"), QStringLiteral("a\r\nb"));
}

TEST(TXmlSaveDoc, RootWithNamespaceAndStandalone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ns.xml"));
    TXmlSaveDoc doc(QStringLiteral("1.0"), QStringLiteral("yes"), QStringLiteral("Shift_JIS"));
    doc.CreateRootNode(QStringLiteral("OLD"), QString());
    // A second root replaces the first, and the namespace URI is escaped twice, like text.
    doc.CreateRootNode(QStringLiteral("R"), QStringLiteral("urn:a&b"));
    doc.SaveToFile(path);
    // standalone appears in the declaration because it was given to the constructor.
    EXPECT_EQ(ReadFileBytes(path),
              QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"yes\"?>\r\n"
                         "<R xmlns=\"urn:a&amp;amp;b\"/>\r\n"));
}

TEST(TXmlSaveDoc, FailuresRaiseAndLeaveTreeAndFileAsTheyWere) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keep.xml"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous run");
    }
    // Each case runs on a fresh document that has a REPORT root.
    const struct {
        const char* what;
        std::function<void(TXmlSaveDoc&, TXmlNode)> act;
    } cases[] = {
        {"element name not a name", [](TXmlSaveDoc& d, TXmlNode r) { d.AddNode(r, QStringLiteral("1st"), {}, {}); }},
        {"element name with &", [](TXmlSaveDoc& d, TXmlNode r) { d.AddNode(r, QStringLiteral("R&D"), {}, {}); }},
        {"attribute name not a name",
         [](TXmlSaveDoc& d, TXmlNode r) { d.AddTextNode(r, QStringLiteral("X"), {}, {}, QStringLiteral("a b")); }},
        {"text node without parent",
         [](TXmlSaveDoc& d, TXmlNode) { d.AddTextNode(TXmlNode(), QStringLiteral("X"), {}, {}, {}); }},
        {"text a file cannot carry",
         [&](TXmlSaveDoc& d, TXmlNode r) {
             // The character \x01 is not allowed anywhere in XML 1.0, so the save must fail rather
             // than overwrite the target.
             d.AddTextNode(r, QStringLiteral("X"), QStringLiteral("a\x01"), {}, {});
             d.SaveToFile(target);
         }},
        {"folder that does not exist",
         [&](TXmlSaveDoc& d, TXmlNode) { d.SaveToFile(dir.filePath(QStringLiteral("no/such/out.xml"))); }},
    };
    for (const auto& c : cases) {
        TXmlSaveDoc doc(QStringLiteral("1.0"), QString(), QStringLiteral("Shift_JIS"));
        const TXmlNode root = doc.CreateRootNode(QStringLiteral("REPORT"), QString());
        EXPECT_THROW(c.act(doc, root), EXmlDocError) << c.what;
        EXPECT_EQ(ReadFileBytes(target), QByteArray("previous run")) << c.what;
        // Besides the old target, no new or leftover file may appear in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.xml")}) << c.what;
    }
    TXmlSaveDoc noRoot(QStringLiteral("1.0"), QString(), QStringLiteral("Shift_JIS"));
    // Adding a node with a null parent needs a root to fall back on.
    EXPECT_THROW(noRoot.AddNode(TXmlNode(), QStringLiteral("X"), {}, {}), EXmlDocError);
    // An encoding other than Shift_JIS, here UTF-8, is rejected by the constructor.
    EXPECT_THROW(TXmlSaveDoc(QStringLiteral("1.0"), QString(), QStringLiteral("UTF-8")), EXmlDocError);
}

}  // namespace
