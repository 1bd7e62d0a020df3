/*
 * Builds an XML tree in memory with libxml2 and writes it out by hand as CP932 bytes. The Add and
 * Create calls go through newElement, which builds a detached, escaped element, and attach, which
 * hands ownership of it to the tree. TXmlNode handles point into that tree and are checked against
 * this document. SaveToFile walks the tree from the root with writeElement, escaping and encoding
 * each piece again, and replaces the target file in one step.
 */
#include "linkage/XmlSaveDoc.h"

#include "platform/Cp932Codec.h"

#include <QSaveFile>

namespace {

const xmlChar* xml(const QByteArray& utf8) { return reinterpret_cast<const xmlChar*>(utf8.constData()); }

QString fromXml(const xmlChar* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// These are the Char ranges of XML 1.0, so surrogates, U+FFFE, U+FFFF and every control character
// except tab, line feed and carriage return are refused.
bool isXmlChar(uint cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Output escaping of a text or an attribute value. Line breaks stay raw in text
// content; in an attribute they become references so a reader keeps them.
QString escapeForOutput(const QString& text, bool attribute) {
    QString out;
    out.reserve(text.size() + 16);
    for (uint cp : text.toUcs4()) {
        if (!isXmlChar(cp))
            throw EXmlDocError(QStringLiteral("XMLファイルに書けない文字(U+%1)があります。")
                                   .arg(cp, 4, 16, QLatin1Char('0'))
                                   .toUpper());
        switch (cp) {
        case '&': out += QLatin1String("&amp;"); continue;
        case '<': out += QLatin1String("&lt;"); continue;
        case '>': out += QLatin1String("&gt;"); continue;
        default: break;
        }
        // Quotes and whitespace are turned into references only in attributes, which are always
        // written between double quotes.
        if (attribute) {
            switch (cp) {
            case '"': out += QLatin1String("&quot;"); continue;
            case '\t': out += QLatin1String("&#9;"); continue;
            case '\n': out += QLatin1String("&#10;"); continue;
            case '\r': out += QLatin1String("&#13;"); continue;
            default: break;
            }
        }
        const char32_t c = cp;
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QByteArray encodeText(const QString& escaped) {
    // A character CP932 cannot hold becomes a decimal reference (U+1F600 becomes "&#128512;"), so
    // encoding text never fails.
    return Cp932::encode(escaped, [](char32_t cp) { return "&#" + QByteArray::number(uint(cp)) + ';'; });
}

// An attribute value as it stands between the quotes in the file.
QByteArray attributeBytes(const QString& value) { return encodeText(escapeForOutput(value, true)); }

// Names have no reference form, so a name CP932 cannot hold raises EXmlDocError instead of using a
// fallback.
QByteArray encodeName(const xmlChar* name) {
    try {
        return Cp932::encode(fromXml(name));
    } catch (const Cp932::ConversionError&) {
        throw EXmlDocError(QStringLiteral("XMLファイルに書けない名前 %1 があります。").arg(fromXml(name)));
    }
}

// Writes attributes in list order, then only the element and text children, skipping any other
// node type. An element with no children is written as an empty-element tag.
void writeElement(QByteArray& out, xmlNodePtr element) {
    const QByteArray name = encodeName(element->name);
    out += '<' + name;
    for (xmlAttrPtr attr = element->properties; attr; attr = attr->next) {
        // The content comes back as an allocated copy, which is freed right after it is converted;
        // a null result gives an empty value.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attr));
        const QString text = value ? fromXml(value) : QString();
        xmlFree(value);
        out += ' ' + encodeName(attr->name) + "=\"" + attributeBytes(text) + '"';
    }
    if (!element->children) {
        out += "/>";
        return;
    }
    out += '>';
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            writeElement(out, child);
        else if (child->type == XML_TEXT_NODE)
            out += encodeText(escapeForOutput(fromXml(child->content), false));
    }
    out += "</" + name + '>';
}

}  // namespace

QString XmlEscape(const QString& text) {
    QString out = text;
    // The & is replaced first, so the ampersands of entities added afterwards are not replaced a
    // second time.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return out;
}

// The document is allocated before the encoding is checked; if the check throws, the already
// constructed doc_ member is destroyed and frees it.
TXmlSaveDoc::TXmlSaveDoc(const QString& version, const QString& standalone, const QString& encoding)
    : doc_(xmlNewDoc(xml(version.toUtf8()))), version_(version), standalone_(standalone), encoding_(encoding) {
    if (encoding.compare(QLatin1String("Shift_JIS"), Qt::CaseInsensitive) != 0)
        throw EXmlDocError(QStringLiteral("XMLファイルの文字コード %1 には対応していません。").arg(encoding));
    if (!doc_) throw std::bad_alloc();
}

TXmlSaveDoc::~TXmlSaveDoc() = default;

void TXmlSaveDoc::SaveToFile(const QString& path) const {
    // The declaration is written here rather than by libxml2, with CRLF after it and after the
    // root element; without a root, only the declaration is written.
    QByteArray bytes = "<?xml version=\"" + attributeBytes(version_) + "\" encoding=\"" +
                       attributeBytes(encoding_) + '"';
    if (!standalone_.isEmpty()) bytes += " standalone=\"" + attributeBytes(standalone_) + '"';
    bytes += "?>\r\n";
    if (xmlNodePtr root = xmlDocGetRootElement(doc_.get())) {
        writeElement(bytes, root);
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file. A failed open, a short write or a failed commit raises
    // EXmlDocError, and the uncommitted temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EXmlDocError(QStringLiteral("XMLファイル %1 を保存できませんでした。\r%2").arg(path, file.errorString()));
}

xmlNodePtr TXmlSaveDoc::parentOrRoot(TXmlNode parent) const {
    if (!parent.isNull()) return requireParent(parent);
    xmlNodePtr root = xmlDocGetRootElement(doc_.get());
    if (!root) throw EXmlDocError(QStringLiteral("XML文書にルート要素がありません。"));
    return root;
}

xmlNodePtr TXmlSaveDoc::requireParent(TXmlNode parent) const {
    if (parent.isNull() || parent.node_->doc != doc_.get())
        throw EXmlDocError(QStringLiteral("XML要素の親が指定されていません。"));
    return parent.node_;
}

TXmlSaveDoc::Element TXmlSaveDoc::newElement(const QString& name, const QString& text, const TXmlNodeAttrs& attrs) {
    // Names are escaped before validation, so a name containing &, <, > or a quote turns into one
    // containing '&' and ';' and is rejected.
    const QByteArray utf8 = XmlEscape(name).toUtf8();
    if (xmlValidateName(xml(utf8), 0) != 0)
        throw EXmlDocError(QStringLiteral("XMLの要素名 %1 は使えません。").arg(name));
    Element element(xmlNewDocNode(doc_.get(), nullptr, xml(utf8), nullptr));
    if (!element) throw std::bad_alloc();
    if (!text.isEmpty()) {
        // The escaped text is stored as literal content; the second escaping happens only when the
        // file is saved.
        xmlNodePtr node = xmlNewDocText(doc_.get(), xml(XmlEscape(text).toUtf8()));
        if (!node) throw std::bad_alloc();
        xmlAddChild(element.get(), node);
    }
    for (const TXmlNodeAttr& attr : attrs) {
        // A pair with an empty name is skipped, so the single-attribute calls can pass an empty
        // name to mean no attribute.
        if (attr.name.isEmpty()) continue;
        const QByteArray attrName = XmlEscape(attr.name).toUtf8();
        if (xmlValidateName(xml(attrName), 0) != 0)
            throw EXmlDocError(QStringLiteral("XMLの属性名 %1 は使えません。").arg(attr.name));
        if (!xmlSetProp(element.get(), xml(attrName), xml(XmlEscape(attr.value).toUtf8()))) throw std::bad_alloc();
    }
    return element;
}

TXmlNode TXmlSaveDoc::attach(xmlNodePtr parent, Element element) {
    // release hands the node over to the tree; until then, the Element frees it if anything
    // throws.
    return TXmlNode(xmlAddChild(parent, element.release()));
}

TXmlNode TXmlSaveDoc::CreateRootNode(const QString& name, const QString& nameSpace) {
    // A namespace is written as the default namespace declaration of the root.
    const QString nsAttr = nameSpace.isEmpty() ? QString() : QStringLiteral("xmlns");
    // An empty nameSpace gives an empty attribute name, which newElement skips. Any previous root
    // is unlinked by xmlDocSetRootElement and freed here, so handles into it must not be used
    // afterwards.
    xmlNodePtr node = newElement(name, QString(), {{nsAttr, nameSpace}}).release();
    if (xmlNodePtr old = xmlDocSetRootElement(doc_.get(), node)) xmlFreeNode(old);
    return TXmlNode(node);
}

TXmlNode TXmlSaveDoc::AddNode(TXmlNode parent, const QString& name, const QString& attrName,
                              const QString& attrValue) {
    return attach(parentOrRoot(parent), newElement(name, QString(), {{attrName, attrValue}}));
}

void TXmlSaveDoc::AddTextNode(TXmlNode parent, const QString& name, const QString& text, const QString& attrValue,
                              const QString& attrName) {
    // Unlike AddNode, a text element needs an explicit parent, and a null handle raises
    // EXmlDocError.
    attach(requireParent(parent), newElement(name, text, {{attrName, attrValue}}));
}

TXmlNode TXmlSaveDoc::AddNodeAttrs(TXmlNode parent, const QString& name, const TXmlNodeAttrs& attrs) {
    return attach(parentOrRoot(parent), newElement(name, QString(), attrs));
}

void TXmlSaveDoc::AddTextNodeAttrs(TXmlNode parent, const QString& name, const QString& text,
                                   const TXmlNodeAttrs& attrs) {
    attach(requireParent(parent), newElement(name, text, attrs));
}
