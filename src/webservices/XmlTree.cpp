/*
 * Reads an XML reply into a tree of XmlNode, expands SOAP references in it and writes such trees
 * back as XML. parseXml chooses the character decoding and leaves the rest to the recursive
 * readElement, which turns prefixes in type attributes and texts into namespaces while their
 * declarations are still in scope. resolveReferences is a separate step on a parsed tree, with the
 * referenced elements passed in by the caller. A depth limit ends either step with an exception,
 * and expansion has a size limit too.
 */
#include "webservices/XmlTree.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vorne::webservices {

namespace {
const QString xsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString encNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString xmlnsNs = QStringLiteral("http://www.w3.org/2000/xmlns/");

using Scope = QHash<QString, QString>;   // prefix -> namespace

// Limits against hostile replies: nesting that would exhaust the stack, references that multiply
// a small reply into millions of elements.
constexpr int kMaxDepth = 500;
constexpr qsizetype kMaxResolvedElements = 1000000;

// Searches the innermost scope first. Without a prefix the default namespace applies; if none is
// declared, ns stays as it was and the result is true. An undeclared prefix gives false, though
// local is set.
bool resolve(const std::vector<Scope>& scopes, const QString& qname, QString& ns, QString& local)
{
    const qsizetype colon = qname.indexOf(QLatin1Char(':'));
    const QString prefix = colon < 0 ? QString() : qname.left(colon);
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        const auto found = it->constFind(prefix);
        if (found != it->cend()) {
            ns = *found;
            local = qname.mid(colon + 1);
            return true;
        }
    }
    local = qname.mid(colon + 1);
    return colon < 0;
}

// Expects the reader on a start tag and leaves it on the matching end tag. scopes holds one entry
// per open element, so its size is the depth: 500 nested levels pass, the next one throws.
void readElement(QXmlStreamReader& reader, XmlNode& node, std::vector<Scope>& scopes)
{
    if (scopes.size() >= size_t(kMaxDepth))
        throw Exception(Catalogue::tr("Resposta SOAP inválida: mais de %1 níveis de elementos").arg(kMaxDepth));
    Scope scope;
    for (const auto& d : reader.namespaceDeclarations())
        scope.insert(d.prefix().toString(), d.namespaceUri().toString());
    scopes.push_back(scope);
    node.ns = reader.namespaceUri().toString();
    node.name = reader.name().toString();
    node.prefix = reader.prefix().toString();
    for (const auto& a : reader.attributes()) {
        if (a.namespaceUri() == xsiNs && a.name() == QLatin1String("type"))
            resolve(scopes, a.value().toString().trimmed(), node.typeNs, node.typeName);
        else
            node.attributes.append(a);
    }
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            node.children.emplace_back();
            readElement(reader, node.children.back(), scopes);
        } else if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    // Texts between child elements are layout, not values.
    if (node.children.empty()) {
        node.text = text;
        QString ns, local;
        const QString t = text.trimmed();
        // Marks a text that is a qualified name, such as soap:Server with soap declared. A time
        // like 10:30 has a colon too, but 10 is not a declared prefix, so textNs stays empty.
        if (t.contains(QLatin1Char(':')) && !t.contains(QLatin1Char(' ')) && resolve(scopes, t, ns, local))
            node.textNs = ns;
    }
    scopes.pop_back();
}

// References within the message count: #id1 gives id1, any other href an empty string.
QString referenceId(const XmlNode& node)
{
    const QString href = node.attributes.value(QStringLiteral("href")).toString();
    return href.startsWith(QLatin1Char('#')) ? href.mid(1) : QString();
}

qsizetype elementCount(const XmlNode& node)
{
    qsizetype count = 1;
    for (const XmlNode& child : node.children)
        count += elementCount(child);
    return count;
}

// Expands in place. path holds the ids being expanded above this node, so an id met again there is
// a cycle, while two siblings may share one target.
void resolveIn(XmlNode& node, const QHash<QString, const XmlNode*>& byId, QStringList& path, qsizetype& budget)
{
    const QString id = referenceId(node);
    if (!id.isEmpty()) {
        const XmlNode* target = byId.value(id);
        if (!target)
            throw Exception(Catalogue::tr("Resposta SOAP inválida: a referência #%1 não tem elemento").arg(id));
        if (path.contains(id))
            throw Exception(Catalogue::tr("Resposta SOAP inválida: a referência #%1 é circular").arg(id));
        if (path.size() >= kMaxDepth)
            throw Exception(Catalogue::tr("Resposta SOAP inválida: mais de %1 níveis de elementos").arg(kMaxDepth));
        // Charged before the copy, so the limit applies before the memory is used: a target of 3
        // elements takes 3 from the budget at each reference to it.
        budget -= elementCount(*target);
        if (budget < 0)
            throw Exception(Catalogue::tr("Resposta SOAP inválida: as referências dão mais de %1 elementos").arg(kMaxResolvedElements));
        // The node keeps its name and its other attributes. href, id and the encoding's root
        // served the reference alone and are dropped.
        QXmlStreamAttributes attributes;
        for (const auto& a : node.attributes)
            if (!(a.namespaceUri().isEmpty() && a.name() == QLatin1String("href")))
                attributes.append(a);
        for (const auto& a : target->attributes)
            if (!(a.namespaceUri().isEmpty() && a.name() == QLatin1String("id")) && !(a.namespaceUri() == encNs && a.name() == QLatin1String("root")))
                attributes.append(a);
        node.attributes = attributes;
        node.typeNs = target->typeNs;
        node.typeName = target->typeName;
        node.text = target->text;
        node.textNs = target->textNs;
        // A copy, so that each reference expands its own children.
        node.children = target->children;
        path << id;
        for (XmlNode& child : node.children)
            resolveIn(child, byId, path, budget);
        path.removeLast();
        return;
    }
    for (XmlNode& child : node.children)
        resolveIn(child, byId, path, budget);
}
} // namespace

const XmlNode* XmlNode::child(const QString& ns, const QString& name) const
{
    for (const XmlNode& c : children)
        if (c.is(ns, name))
            return &c;
    return nullptr;
}

// soap:Server with textNs set gives Server; 10:30 without it stays whole.
QString XmlNode::localText() const
{
    const QString t = text.trimmed();
    return textNs.isEmpty() ? t : t.section(QLatin1Char(':'), 1);
}

XmlNode parseXml(const QByteArray& bytes, const QByteArray& fallbackCharset)
{
    QXmlStreamReader reader;
    QString decoded;
    // An encoding named in the XML declaration wins over the fallback.
    const bool declared = bytes.trimmed().startsWith("<?xml") && bytes.left(bytes.indexOf("?>")).contains("encoding");
    if (!declared && !fallbackCharset.isEmpty()) {
        QStringDecoder decoder(fallbackCharset.constData());
        if (decoder.isValid()) {
            decoded = decoder.decode(bytes);
            reader.addData(decoded);
        }
    }
    // Also taken when the charset name is unknown: the reader then works out the encoding from the
    // bytes.
    if (decoded.isNull())
        reader.addData(bytes);
    std::vector<Scope> scopes;
    XmlNode root;
    if (reader.readNextStartElement())
        readElement(reader, root, scopes);
    // readElement returns quietly when the reader stops on malformed XML, so the error is checked
    // here.
    if (reader.hasError() || root.name.isEmpty())
        throw Exception(Catalogue::tr("Resposta SOAP inválida: %1")
                            .arg(reader.hasError() ? reader.errorString() : Catalogue::tr("nenhum elemento XML")));
    return root;
}

// Elements without an id are ignored, and for a repeated id the last one wins. The pointers must
// stay valid for the whole call.
void resolveReferences(XmlNode& node, const std::vector<const XmlNode*>& independents)
{
    QHash<QString, const XmlNode*> byId;
    for (const XmlNode* n : independents) {
        const QString id = n->attributes.value(QStringLiteral("id")).toString();
        if (!id.isEmpty())
            byId.insert(id, n);
    }
    QStringList path;
    qsizetype budget = kMaxResolvedElements;
    resolveIn(node, byId, path, budget);
}

void writeXml(QXmlStreamWriter& writer, const XmlNode& node)
{
    if (!node.prefix.isEmpty() && !node.ns.isEmpty())
        writer.writeNamespace(node.ns, node.prefix);
    writer.writeStartElement(node.ns, node.name);
    if (!node.typeName.isEmpty()) {
        if (node.typeNs.isEmpty()) {
            writer.writeAttribute(xsiNs, QStringLiteral("type"), node.typeName);
        } else {
            // The type's original prefix was not kept, so a fixed one is declared for it.
            writer.writeNamespace(node.typeNs, QStringLiteral("xt"));
            writer.writeAttribute(xsiNs, QStringLiteral("type"), QStringLiteral("xt:") + node.typeName);
        }
    }
    // Namespace declarations are left out, as the writer makes its own.
    for (const auto& a : node.attributes)
        if (a.namespaceUri() != xmlnsNs && a.qualifiedName() != QLatin1String("xmlns"))
            writer.writeAttribute(a.namespaceUri().toString(), a.name().toString(), a.value().toString());
    if (node.children.empty())
        writer.writeCharacters(node.text);
    for (const XmlNode& child : node.children)
        writeXml(writer, child);
    writer.writeEndElement();
}

QByteArray toXml(const XmlNode& node)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writeXml(writer, node);
    return xml;
}

} // namespace vorne::webservices
