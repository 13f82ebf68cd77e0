#pragma once
// A received SOAP message held whole, with every prefix resolved while it is read: element names,
// xsi:type values and texts that are qualified names (fault codes). Lets the reader follow SOAP 1.1
// multi-references (href="#id" pointing at the Body's independent elements) and hand each value to
// the stream codec as a self-contained piece of XML.
#include <QString>
#include <QXmlStreamAttributes>
#include <vector>

class QXmlStreamWriter;

namespace vorne::webservices {

struct XmlNode {
    QString ns;
    QString name;
    QString prefix;                    // as the sender wrote it, kept for whoever reads the XML again
    QXmlStreamAttributes attributes;   // without xsi:type, which is kept resolved below
    QString typeNs;                    // xsi:type
    QString typeName;
    QString text;
    QString textNs;                    // the namespace of a text of the form prefix:name, when declared
    std::vector<XmlNode> children;

    const XmlNode* child(const QString& ns, const QString& name) const;
    bool is(const QString& ns, const QString& name) const { return this->ns == ns && this->name == name; }
    // The text after its prefix when the prefix was resolved.
    QString localText() const;
};

// Throws vorne::Exception on malformed XML. Bytes without an XML declaration are read in the
// charset the transport named (fallbackCharset), else as UTF-8.
XmlNode parseXml(const QByteArray& bytes, const QByteArray& fallbackCharset = {});

// Replaces every element carrying href="#id" by the contents of the element with that id among
// the given independent elements, recursively. Throws on a missing or circular reference.
void resolveReferences(XmlNode& node, const std::vector<const XmlNode*>& independents);

// Writes the element and its subtree; an xsi:type is declared on the element that carries it.
void writeXml(QXmlStreamWriter& writer, const XmlNode& node);
QByteArray toXml(const XmlNode& node);

} // namespace vorne::webservices
