/*
 * Turns one operation of an interface into two message classes and moves messages of those classes
 * to and from SOAP envelopes. The constructor fixes everything the other methods rely on: the
 * registered entry, the part names and options, the codec settings and the encoding. Writing
 * builds the envelope as text and then converts it to bytes; reading parses the bytes into a tree,
 * follows references, rules out faults and unexpected elements, and hands the remaining element to
 * the codec. Requests and responses share both paths and differ only in message class and element
 * name.
 */
#include "webservices/SoapOperation.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "soap/OptionsText.h"
#include "webservices/SoapFault.h"
#include "webservices/XmlTree.h"
#include <QStringEncoder>

namespace vorne::webservices {

using namespace vorne::soap;

namespace {
const QString envelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Returns a copy, so the operation keeps its own entry and does not point into the registry.
InterfaceEntry registeredEntry(const InvokableRegistry& interfaces, const InterfaceInfo& iface)
{
    auto entry = interfaces.entry(iface);
    if (!entry)
        throw Exception(Catalogue::tr("Interface não registrada: %1").arg(iface.name()));
    return *entry;
}

const OperationDecl& declaredOperation(const InterfaceInfo& iface, const QString& operation)
{
    const OperationDecl* op = iface.operation(operation);
    if (!op)
        throw Exception(Catalogue::tr("%1 não tem a operação %2").arg(iface.name(), operation));
    return *op;
}
} // namespace

// The initializers depend on member order: m_encoding reads m_entry, which is declared, and so
// initialized, first. An interface registered without an encoding gets UTF-8.
SoapOperation::SoapOperation(const InterfaceInfo& iface, const QString& operation, const InvokableRegistry& interfaces,
                             const RemotableTypeRegistry& types)
    : m_entry(registeredEntry(interfaces, iface)),
      m_operation(operation),
      m_request(operation),
      m_response(operation + QStringLiteral("Response")),
      m_types(types),
      m_codec(types),
      m_encoding(m_entry.encoding.isEmpty() ? QStringLiteral("UTF-8") : m_entry.encoding.toUpper())
{
    // Checked here so that encode() can rely on a name the converter knows.
    if (!QStringConverter::encodingForName(m_encoding.toLatin1().constData()))
        throw Exception(Catalogue::tr("A codificação %1 de %2 não é suportada").arg(m_encoding, iface.name()));
    const OperationDecl& op = declaredOperation(iface, operation);
    // Null when the interface is registered without details for this operation; the parts then get
    // only the style's options and default names.
    const MethodEntry* method = m_entry.method(operation);
    // RPC parts are unqualified; document/literal parts live in the interface's namespace.
    const int styleBits = m_entry.document ? 0 : ElementOption::Unqualified;
    // Looks a part up by its name among the registered parameters and sets both outputs in every
    // case, which lets the callers leave options uninitialized.
    auto partOptions = [&](const QString& part, int& options, QString& itemName) {
        const ParamEntry* info = method ? method->param(part) : nullptr;
        options = (info ? info->elementOptions : 0) | styleBits;
        itemName = info ? optionValue(info->options, QStringLiteral("ArrayItemName")) : QString();
    };
    if (op.result) {
        const QString returnName = method ? optionValue(method->returnOptions, QStringLiteral("ReturnName")) : QString();
        // A registered ReturnName wins. Otherwise an operation Somar names its result SomarResult
        // in document style and return in RPC style. The options of the result are then looked up
        // under that same name.
        m_resultName = !returnName.isEmpty() ? returnName
                       : m_entry.document  ? operation + QStringLiteral("Result")
                                           : QStringLiteral("return");
        int options;
        QString item;
        partOptions(m_resultName, options, item);
        m_response.addProperty(m_resultName, *op.result, options, item);
    }
    for (const ParamDecl& p : op.params) {
        int options;
        QString item;
        partOptions(p.name, options, item);
        // The two tests are independent: a parameter that is neither Out nor In passes both and
        // becomes a property of both messages.
        if (p.direction != ParamDirection::Out)
            m_request.addProperty(p.name, p.type, options, item);
        if (p.direction != ParamDirection::In)
            m_response.addProperty(p.name, p.type, options, item);
    }
    m_codec.setNamespace(m_request, m_entry.ns);
    m_codec.setNamespace(m_response, m_entry.ns);
    // Document/literal elements are qualified as the schema says; RPC/encoded accessors are not.
    m_codec.setCheckNamespaces(m_entry.document);
}

QByteArray SoapOperation::contentType() const
{
    return "text/xml; charset=" + m_encoding.toLatin1();
}

// Puts the XML declaration in front of the envelope and converts both in one pass, so the declared
// encoding and the actual bytes agree.
QByteArray SoapOperation::encode(const QString& xml) const
{
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(m_encoding);
    if (QStringConverter::encodingForName(m_encoding.toLatin1().constData()) != QStringConverter::Latin1)
        return QStringEncoder(m_encoding.toLatin1().constData()).encode(declared + xml);
    // Characters outside Latin-1 travel as character references: nothing is replaced by '?'.
    QString escaped = declared;
    for (qsizetype i = 0; i < xml.size(); ++i) {
        const QChar c = xml.at(i);
        if (c.unicode() <= 0xFF) {
            escaped += c;
        } else if (c.isHighSurrogate() && i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate()) {
            // A surrogate pair is one character and needs one reference: D83D DE00 becomes
            // &#x1f600;. The extra increment skips the low half, which is already written.
            escaped += QStringLiteral("&#x%1;").arg(QChar::surrogateToUcs4(c, xml.at(i + 1)), 0, 16);
            ++i;
        } else {
            escaped += QStringLiteral("&#x%1;").arg(c.unicode(), 0, 16);
        }
    }
    // What lay above 0xFF is now an ASCII reference, so this conversion loses nothing.
    return escaped.toLatin1();
}

QByteArray SoapOperation::write(const Remotable& message, const QString& element, const Headers& headers) const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    // Declarations made before the first start element are held by the writer and land on
    // Envelope, where the whole message can use the prefixes.
    writer.writeNamespace(envelopeNs, QStringLiteral("soap"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    writer.writeStartElement(envelopeNs, QStringLiteral("Envelope"));
    if (!headers.empty()) {
        writer.writeStartElement(envelopeNs, QStringLiteral("Header"));
        for (const Remotable* header : headers) {
            // A header's element name comes from the registry entry of its class, so an
            // unregistered class cannot be written and stops the whole message.
            const auto entry = m_types.find(header->remotableClass());
            if (!entry)
                throw Exception(Catalogue::tr("Tipo não registrado: %1").arg(header->remotableClass().name()));
            writer.writeStartElement(entry->ns, entry->name);
            m_codec.writeProperties(writer, *header);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeStartElement(envelopeNs, QStringLiteral("Body"));
    // The Body start tag is still open here, so the prefix is declared on Body and the operation
    // element is written as m:name. In document style the writer picks a prefix itself.
    if (!m_entry.document)
        writer.writeNamespace(m_entry.ns, QStringLiteral("m"));
    writer.writeStartElement(m_entry.ns, element);
    m_codec.writeProperties(writer, message);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    return encode(xml);
}

namespace {
bool hasId(const XmlNode& node)
{
    return !node.attributes.value(QStringLiteral("id")).isEmpty();
}

// A section with its multi-references followed: the independent elements are the section's own
// children that carry an id (SOAP 1.1 puts them there).
XmlNode resolvedSection(const XmlNode& section)
{
    std::vector<const XmlNode*> independents;
    for (const XmlNode& c : section.children)
        if (hasId(c))
            independents.push_back(&c);
    // The independents point into the original section, so changing the copy leaves them valid
    // while references are resolved.
    XmlNode copy = section;
    resolveReferences(copy, independents);
    return copy;
}

// Compares the local name only, so fault parts are found whether or not the server qualified them.
// The pointer is valid as long as the node is.
const XmlNode* childNamed(const XmlNode& node, const char* name)
{
    for (const XmlNode& c : node.children)
        if (c.name == QLatin1String(name))
            return &c;
    return nullptr;
}

// Missing parts of the fault become empty strings, so an incomplete fault still reaches the caller
// as a SoapFault.
[[noreturn]] void throwFault(const XmlNode& fault)
{
    const XmlNode* code = childNamed(fault, "faultcode");
    const XmlNode* text = childNamed(fault, "faultstring");
    const XmlNode* actor = childNamed(fault, "faultactor");
    QString detail;
    if (const XmlNode* d = childNamed(fault, "detail")) {
        // Child elements are joined as XML; plain text is used only when the detail has no child
        // elements.
        for (const XmlNode& c : d->children)
            detail += QString::fromUtf8(toXml(c));
        if (d->children.empty())
            detail = d->text.trimmed();
    }
    const QString codeName = code ? code->localText() : QString();
    const QString faultString = text ? text->text.trimmed() : QString();
    throw SoapFault(Catalogue::tr("Falha no serviço (%1): %2").arg(codeName, faultString), code ? code->textNs : QString(),
                    codeName, faultString, actor ? actor->text.trimmed() : QString(), detail);
}
} // namespace

std::unique_ptr<Remotable> SoapOperation::read(const QByteArray& envelope, const RemotableClass& cls, const QString& element,
                                               ReadHeaders* headers, const QByteArray& charset) const
{
    const XmlNode root = parseXml(envelope, charset);
    if (!root.is(envelopeNs, QStringLiteral("Envelope")))
        throw Exception(Catalogue::tr("Resposta SOAP inválida: falta o envelope"));
    const XmlNode* bodyNode = root.child(envelopeNs, QStringLiteral("Body"));
    // An empty body is refused here because front() below needs at least one child.
    if (!bodyNode || bodyNode->children.empty())
        throw Exception(Catalogue::tr("Resposta SOAP inválida: %1").arg(QStringLiteral("corpo vazio")));
    const XmlNode body = resolvedSection(*bodyNode);
    // The message is the first child without an id, since those with one are reference targets. If
    // all of them carry an id, the first child is taken.
    const XmlNode* main = &body.children.front();
    for (const XmlNode& c : body.children)
        if (!hasId(c)) {
            main = &c;
            break;
        }
    // Faults are tested before the name check, which would otherwise report them as an unexpected
    // element.
    if (main->is(envelopeNs, QStringLiteral("Fault")))
        throwFault(*main);
    if (main->name != element)
        throw Exception(Catalogue::tr("Resposta SOAP inesperada: %1 em vez de %2").arg(main->name, element));
    if (main->ns != m_entry.ns)
        throw Exception(Catalogue::tr("Resposta SOAP inesperada: %1 no namespace \"%2\" em vez de \"%3\"")
                            .arg(main->name, main->ns, m_entry.ns));

    // The codec reads from a stream, so the resolved node is written back to XML and the reader is
    // moved onto its start element before the properties are read.
    auto readInto = [this](const XmlNode& node, Remotable& object) {
        const QByteArray xml = toXml(node);
        QXmlStreamReader reader(xml);
        reader.readNextStartElement();
        m_codec.readProperties(reader, object);
    };
    auto message = std::make_unique<Remotable>(cls);
    readInto(*main, *message);
    // The loop binds to a member of the returned temporary, which keeps the whole resolved section
    // alive until the loop ends.
    if (headers)
        if (const XmlNode* headerNode = root.child(envelopeNs, QStringLiteral("Header")))
            for (const XmlNode& h : resolvedSection(*headerNode).children) {
                const auto entry = m_types.find(h.ns, h.name);
                if (!entry || !entry->isClass || hasId(h))
                    continue;
                // The isClass test above is what makes this cast valid.
                auto object = std::make_unique<Remotable>(*static_cast<const RemotableClass*>(entry->type));
                readInto(h, *object);
                headers->push_back(std::move(object));
            }
    return message;
}

QByteArray SoapOperation::writeRequest(const Remotable& request, const Headers& headers) const
{
    return write(request, m_operation, headers);
}

QByteArray SoapOperation::writeResponse(const Remotable& response, const Headers& headers) const
{
    return write(response, m_operation + QStringLiteral("Response"), headers);
}

std::unique_ptr<Remotable> SoapOperation::readRequest(const QByteArray& envelope) const
{
    // Takes the same path as a reply, but skips headers and passes no charset.
    return read(envelope, m_request, m_operation, nullptr, {});
}

std::unique_ptr<Remotable> SoapOperation::readResponse(const QByteArray& envelope, ReadHeaders* headers,
                                                       const QByteArray& charset) const
{
    return read(envelope, m_response, m_operation + QStringLiteral("Response"), headers, charset);
}

} // namespace vorne::webservices
