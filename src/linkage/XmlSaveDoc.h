#pragma once

#include <QList>
#include <QString>

#include <libxml/tree.h>

#include <memory>
#include <stdexcept>

// A failure of the XML writer: a name the document cannot hold, a text the
// file cannot carry, or a file that cannot be written.
class EXmlDocError : public std::runtime_error {
public:
    explicit EXmlDocError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

struct TXmlNodeAttr {
    QString name;
    QString value;
};
using TXmlNodeAttrs = QList<TXmlNodeAttr>;

// A handle of one element of a TXmlSaveDoc; a default-constructed handle is "no parent".
class TXmlNode {
public:
    TXmlNode() = default;
    bool isNull() const { return node_ == nullptr; }

private:
    friend class TXmlSaveDoc;
    explicit TXmlNode(xmlNodePtr node) : node_(node) {}
    xmlNodePtr node_ = nullptr;
};

// "&" "<" ">" '"' "'" replaced by their entities, "&" first.
QString XmlEscape(const QString& text);

// The writer of the intermediate file. Every name, text and attribute is passed
// through XmlEscape when added, and escaped once more when saved, so the file
// carries "A&B" as A&amp;amp;B and a reader obtains A&amp;B, the form the
// importing application expects. The file is Shift_JIS in its CP932 form; a
// character CP932 cannot hold is written as a numeric character reference.
// No indentation is added and line breaks inside texts are written as they are.
class TXmlSaveDoc {
public:
    // Only the encoding "Shift_JIS" is written; another one raises EXmlDocError.
    TXmlSaveDoc(const QString& version, const QString& standalone, const QString& encoding);
    ~TXmlSaveDoc();
    TXmlSaveDoc(const TXmlSaveDoc&) = delete;
    TXmlSaveDoc& operator=(const TXmlSaveDoc&) = delete;

    // Written to a temporary file beside `path` and renamed into place, so a
    // failed save leaves an existing file as it was.
    void SaveToFile(const QString& path) const;

    TXmlNode CreateRootNode(const QString& name, const QString& nameSpace);
    // No parent: under the document element. The attribute is set only when its name is not empty.
    TXmlNode AddNode(TXmlNode parent, const QString& name, const QString& attrName, const QString& attrValue);
    void AddTextNode(TXmlNode parent, const QString& name, const QString& text, const QString& attrValue,
                     const QString& attrName);
    // Every pair with a name becomes an attribute, in array order.
    TXmlNode AddNodeAttrs(TXmlNode parent, const QString& name, const TXmlNodeAttrs& attrs);
    void AddTextNodeAttrs(TXmlNode parent, const QString& name, const QString& text, const TXmlNodeAttrs& attrs);

private:
    xmlNodePtr parentOrRoot(TXmlNode parent) const;
    xmlNodePtr requireParent(TXmlNode parent) const;
    struct DocFree {
        void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
    };
    struct NodeFree {
        void operator()(xmlNodePtr node) const { xmlFreeNode(node); }
    };
    using Element = std::unique_ptr<xmlNode, NodeFree>;

    // A complete element, not yet in the tree: a failure leaves the tree as it was.
    Element newElement(const QString& name, const QString& text, const TXmlNodeAttrs& attrs);
    static TXmlNode attach(xmlNodePtr parent, Element element);

    std::unique_ptr<xmlDoc, DocFree> doc_;
    QString version_;
    QString standalone_;
    QString encoding_;
};
