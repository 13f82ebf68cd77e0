/*
 * Turns the type information of an interface into a WSDL document in two passes. In the first,
 * Describer walks the request and response class of each operation, collecting type definitions by
 * namespace and handing out prefixes. The second writes schemas, messages, port type, binding and
 * service. The order matters because the root element has to declare the prefixes that the first
 * pass hands out. The sections refer to each other by composed names, so a name changed in one has
 * to change in the others.
 */
#include "webservices/WsdlWriter.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "webservices/SoapOperation.h"
#include <QMap>
#include <QXmlStreamWriter>

namespace vorne::webservices {

using namespace vorne::soap;

namespace {
const QString xsNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString wsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString soapNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString encodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");

struct ElementDef {
    QString name;
    QString type;          // prefixed name; empty for a schema document (any element)
    bool optional = false;
    bool unbounded = false;
    bool nillable = false;
    bool unqualified = false;
};

// Serves for named types and for the wrappers of document/literal messages. When complex is true,
// base and elements count; when it is false, simpleBase and members do. Both bases hold prefixed
// names ready to write.
struct TypeDef {
    QString name;
    QString base;                   // complex type extended
    std::vector<ElementDef> elements;
    bool complex = true;
    QString simpleBase;             // simple types: enumerations and aliases
    QStringList members;
};

// One instance serves all operations of a document, so a type reached twice is defined once and
// its prefix stays the same throughout.
class Describer {
public:
    Describer(const RemotableTypeRegistry& types, const XmlValueCodec& codec) : m_types(types), m_codec(&codec) {}

    // Item names and array namespaces come from the codec, so it has to be the one of the
    // operation being described. Just its address is kept: the codec must outlive the calls that
    // follow.
    void use(const XmlValueCodec& codec) { m_codec = &codec; }

    // xs is fixed and stays out of the map, because writeWsdl declares it itself. Other namespaces
    // are numbered in order of first request: n0, then n1.
    QString prefix(const QString& ns)
    {
        if (ns == xsNs)
            return QStringLiteral("xs");
        auto it = m_prefixes.constFind(ns);
        if (it == m_prefixes.cend())
            it = m_prefixes.insert(ns, QStringLiteral("n%1").arg(m_prefixes.size()));
        return *it;
    }

    // The element of one property (or message part), its type described on the way.
    ElementDef element(const PropertyInfo& p)
    {
        ElementDef e;
        e.name = p.name;
        e.optional = p.options & ElementOption::Optional;
        e.nillable = p.options & ElementOption::Nillable;
        e.unqualified = p.options & ElementOption::Unqualified;
        // An unbounded array has no wrapper element: the property's own element repeats once per
        // item. With no items there is no element at all, hence optional, whatever the property
        // says.
        if (p.type.kind == XsKind::Array && (p.options & ElementOption::Unbounded)) {
            const auto& item = static_cast<const ArrayTypeInfo*>(p.type.info)->item();
            e.unbounded = true;
            e.optional = true;
            e.type = typeName(item);
        } else if (p.type.kind == XsKind::Array) {
            e.type = arrayType(static_cast<const ArrayTypeInfo&>(*p.type.info), m_codec->itemName(p));
        } else if (p.type.kind != XsKind::XmlDocument) {
            e.type = typeName(p.type);
        }
        // For an XML document the type is still empty here; writeElement turns that into xs:any.
        return e;
    }

    void addElement(const QString& ns, TypeDef def) { m_elements[ns].push_back(std::move(def)); prefix(ns); }
    const QMap<QString, std::vector<TypeDef>>& types() const { return m_typeDefs; }
    const QMap<QString, std::vector<TypeDef>>& elements() const { return m_elements; }
    const QMap<QString, QString>& prefixes() const { return m_prefixes; }

    // A type without info is an XSD built-in and needs no definition. The others are described on
    // first sight, so asking for a name may add definitions. The casts rely on kind matching the
    // class of info.
    QString typeName(const XsTypeRef& type)
    {
        if (!type.info)
            return QStringLiteral("xs:") + xsdName(type.kind);
        switch (type.kind) {
        case XsKind::Object: return describeClass(static_cast<const RemotableClass&>(*type.info));
        // No property is at hand here, so the empty item name makes arrayType fall back to the
        // name of the item type.
        case XsKind::Array: return arrayType(static_cast<const ArrayTypeInfo&>(*type.info), {});
        default: return describeSimple(*type.info);
        }
    }

private:

    RemotableTypeEntry registered(const XSTypeInfo& type)
    {
        const auto entry = m_types.find(type);
        if (!entry)
            throw Exception(Catalogue::tr("Tipo não registrado: %1").arg(type.name()));
        return *entry;
    }

    // Returns the prefixed name, and whether it was already described.
    bool claim(const RemotableTypeEntry& entry, const QString& name, QString& qname)
    {
        qname = prefix(entry.ns) + QLatin1Char(':') + name;
        if (m_defined.contains(qname))
            return false;
        // Marked before the caller describes the content: a class with a property of its own type
        // finds its name claimed and stops there, instead of recursing without end. The caller has
        // the name to return in either case.
        m_defined.insert(qname);
        return true;
    }

    // Describes the base chain and the property types on the way. The definition itself lists just
    // the class's own properties, as the XSD extension brings in the inherited ones.
    QString describeClass(const RemotableClass& cls)
    {
        const RemotableTypeEntry entry = registered(cls);
        QString qname;
        if (!claim(entry, entry.name, qname))
            return qname;
        TypeDef def;
        def.name = entry.name;
        if (cls.base())
            def.base = describeClass(*cls.base());
        const auto& props = cls.properties();
        // Own properties stand at the end of the list: with 5 properties, 2 of them own, the walk
        // starts at index 3.
        for (size_t i = size_t(int(props.size()) - cls.ownPropertyCount()); i < props.size(); ++i)
            def.elements.push_back(element(props[i]));
        // def stays local until now because the calls above may append to this same vector, which
        // could invalidate a reference into it.
        m_typeDefs[entry.ns].push_back(std::move(def));
        return qname;
    }

    // An enumeration restricts xs:string to its members; an alias restricts its underlying
    // built-in type and lists none. The alias cast relies on typeName having sent objects and
    // arrays elsewhere.
    QString describeSimple(const XSTypeInfo& type)
    {
        const RemotableTypeEntry entry = registered(type);
        QString qname;
        if (!claim(entry, entry.name, qname))
            return qname;
        TypeDef def;
        def.name = entry.name;
        def.complex = false;
        if (type.kind() == XsKind::Enum) {
            def.simpleBase = QStringLiteral("xs:string");
            def.members = static_cast<const EnumTypeInfo&>(type).members();
        } else {
            def.simpleBase = QStringLiteral("xs:") + xsdName(static_cast<const AliasTypeInfo&>(type).underlying());
        }
        m_typeDefs[entry.ns].push_back(std::move(def));
        return qname;
    }

    // A wrapped array: the items repeat under the item name the property gives (one type per name).
    QString arrayType(const ArrayTypeInfo& array, QString itemName)
    {
        const RemotableTypeEntry entry = registered(array);
        if (itemName.isEmpty())
            itemName = array.item().info ? registered(*array.item().info).name : xsdName(array.item().kind);
        const QString ns = m_codec->namespaceOf(&array);
        const QString key = ns + QLatin1Char('|') + entry.name;
        // The first item name seen for an array gets the plain type name, a different one gets a
        // suffix. If ArrayOfNota is first met with items called Nota, it stays ArrayOfNota; met
        // later with items called Linha, it becomes ArrayOfNota_Linha, because the content
        // differs.
        const QString known = m_itemNames.value(key);
        const QString name = known.isEmpty() || known == itemName ? entry.name : entry.name + QLatin1Char('_') + itemName;
        m_itemNames.insert(key, known.isEmpty() ? itemName : known);
        QString qname;
        if (!claim(entry, name, qname))
            return qname;
        TypeDef def;
        def.name = name;
        ElementDef item;
        item.name = itemName;
        item.optional = true;
        item.unbounded = true;
        item.nillable = array.holdsObjects();
        item.type = typeName(array.item());
        // A byte array travels as one base64 text, so the item element built above is dropped and
        // a simple type is defined instead.
        if (array.item().kind == XsKind::UnsignedByte) {
            def.complex = false;
            def.simpleBase = QStringLiteral("xs:base64Binary");
        } else {
            def.elements.push_back(item);
        }
        m_typeDefs[entry.ns].push_back(std::move(def));
        return qname;
    }

    const RemotableTypeRegistry& m_types;
    const XmlValueCodec* m_codec;
    QMap<QString, QString> m_prefixes;
    QSet<QString> m_defined;
    // Array type, as namespace|name, to the item name that holds its plain name.
    QHash<QString, QString> m_itemNames;
    // Definitions by target namespace, in the order they were completed. QMap sorts the
    // namespaces, so the schemas come out in a repeatable order.
    QMap<QString, std::vector<TypeDef>> m_typeDefs;
    QMap<QString, std::vector<TypeDef>> m_elements;
};

// An empty type means free content: xs:any with lax validation is written, without the element's
// name and flags.
void writeElement(QXmlStreamWriter& w, const ElementDef& e)
{
    if (e.type.isEmpty()) {
        w.writeStartElement(xsNs, QStringLiteral("any"));
        w.writeAttribute(QStringLiteral("processContents"), QStringLiteral("lax"));
        w.writeEndElement();
        return;
    }
    w.writeStartElement(xsNs, QStringLiteral("element"));
    w.writeAttribute(QStringLiteral("name"), e.name);
    w.writeAttribute(QStringLiteral("type"), e.type);
    if (e.optional)
        w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
    if (e.unbounded)
        w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("unbounded"));
    if (e.nillable)
        w.writeAttribute(QStringLiteral("nillable"), QStringLiteral("true"));
    // The schemas are written with elementFormDefault qualified, so the exception is what has to
    // be marked.
    if (e.unqualified)
        w.writeAttribute(QStringLiteral("form"), QStringLiteral("unqualified"));
    w.writeEndElement();
}

void writeSequence(QXmlStreamWriter& w, const std::vector<ElementDef>& elements)
{
    w.writeStartElement(xsNs, QStringLiteral("sequence"));
    for (const ElementDef& e : elements)
        writeElement(w, e);
    w.writeEndElement();
}

void writeType(QXmlStreamWriter& w, const TypeDef& t)
{
    if (!t.complex) {
        w.writeStartElement(xsNs, QStringLiteral("simpleType"));
        w.writeAttribute(QStringLiteral("name"), t.name);
        w.writeStartElement(xsNs, QStringLiteral("restriction"));
        w.writeAttribute(QStringLiteral("base"), t.simpleBase);
        // Empty for aliases and byte arrays, which leaves a bare restriction of the base.
        for (const QString& m : t.members) {
            w.writeStartElement(xsNs, QStringLiteral("enumeration"));
            w.writeAttribute(QStringLiteral("value"), m);
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
        return;
    }
    w.writeStartElement(xsNs, QStringLiteral("complexType"));
    w.writeAttribute(QStringLiteral("name"), t.name);
    // An extension means the base's sequence followed by these elements, which is why
    // describeClass leaves the inherited properties out.
    if (!t.base.isEmpty()) {
        w.writeStartElement(xsNs, QStringLiteral("complexContent"));
        w.writeStartElement(xsNs, QStringLiteral("extension"));
        w.writeAttribute(QStringLiteral("base"), t.base);
        writeSequence(w, t.elements);
        w.writeEndElement();
        w.writeEndElement();
    } else {
        writeSequence(w, t.elements);
    }
    w.writeEndElement();
}

// A document/literal wrapper: a global element whose anonymous type holds the parts.
void writeWrapper(QXmlStreamWriter& w, const TypeDef& t)
{
    w.writeStartElement(xsNs, QStringLiteral("element"));
    w.writeAttribute(QStringLiteral("name"), t.name);
    w.writeStartElement(xsNs, QStringLiteral("complexType"));
    writeSequence(w, t.elements);
    w.writeEndElement();
    w.writeEndElement();
}
} // namespace

// Returns an empty array when the interface has no operations. Errors of unregistered types come
// up while describing, before any XML is written.
QByteArray writeWsdl(const InterfaceInfo& iface, const InvokableRegistry& interfaces, const RemotableTypeRegistry& types)
{
    const auto entry = interfaces.entry(iface);
    if (!entry)
        throw Exception(Catalogue::tr("Interface não registrada: %1").arg(iface.name()));
    // Held until the end: Describer keeps the address of an operation's codec, and the messages,
    // port type and binding are written from these same objects.
    std::vector<std::unique_ptr<SoapOperation>> operations;
    for (const OperationDecl& op : iface.operations())
        operations.push_back(std::make_unique<SoapOperation>(iface, op.name, interfaces, types));
    if (operations.empty())
        return {};

    Describer describer(types, operations.front()->codec());
    const QString tns = entry->ns;
    // Gives the target namespace a prefix even if no type lives there, since references to
    // messages, port type and binding need it. Asked first, it gets n0.
    describer.prefix(tns);
    // Parts of each message: document/literal wraps them in an element; RPC lists them.
    std::vector<std::pair<std::vector<ElementDef>, std::vector<ElementDef>>> rpcParts;
    for (const auto& op : operations) {
        describer.use(op->codec());
        auto parts = [&](const RemotableClass& cls) {
            std::vector<ElementDef> list;
            for (const PropertyInfo& p : cls.properties())
                list.push_back(describer.element(p));
            return list;
        };
        auto in = parts(op->requestClass());
        auto out = parts(op->responseClass());
        // For an operation Consultar this adds the elements Consultar and ConsultarResponse, which
        // the message parts refer to below.
        if (entry->document) {
            describer.addElement(tns, TypeDef{op->name(), {}, std::move(in), true, {}, {}});
            describer.addElement(tns, TypeDef{op->name() + QStringLiteral("Response"), {}, std::move(out), true, {}, {}});
        } else {
            // One pair per operation, in the same order, so that rpcParts[i] belongs to
            // operations[i].
            rpcParts.emplace_back(std::move(in), std::move(out));
        }
    }

    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    // Written before the first start element, so these declarations land on the root. The writer
    // doesn't check prefixes inside attribute values such as type or message, so the ones used
    // there have to be declared here.
    w.writeNamespace(wsdlNs, QStringLiteral("wsdl"));
    w.writeNamespace(soapNs, QStringLiteral("soap"));
    w.writeNamespace(xsNs, QStringLiteral("xs"));
    const auto prefixes = describer.prefixes();
    for (auto it = prefixes.cbegin(); it != prefixes.cend(); ++it)
        w.writeNamespace(it.key(), it.value());
    w.writeStartElement(wsdlNs, QStringLiteral("definitions"));
    w.writeAttribute(QStringLiteral("name"), iface.name());
    w.writeAttribute(QStringLiteral("targetNamespace"), tns);
    const QString p = prefixes.value(tns) + QLatin1Char(':');

    w.writeStartElement(wsdlNs, QStringLiteral("types"));
    QStringList schemaNamespaces = describer.types().keys();
    for (const QString& ns : describer.elements().keys())
        if (!schemaNamespaces.contains(ns))
            schemaNamespaces << ns;
    for (const QString& ns : schemaNamespaces) {
        w.writeStartElement(xsNs, QStringLiteral("schema"));
        w.writeAttribute(QStringLiteral("targetNamespace"), ns);
        w.writeAttribute(QStringLiteral("elementFormDefault"), QStringLiteral("qualified"));
        // Each schema imports all the others, used or not, because a reference across namespaces
        // requires the import. No location is given, as the schemas stand in the same document.
        for (const QString& other : schemaNamespaces)
            if (other != ns) {
                w.writeStartElement(xsNs, QStringLiteral("import"));
                w.writeAttribute(QStringLiteral("namespace"), other);
                w.writeEndElement();
            }
        if (!entry->document) {
            w.writeStartElement(xsNs, QStringLiteral("import"));
            w.writeAttribute(QStringLiteral("namespace"), encodingNs);
            w.writeEndElement();
        }
        for (const TypeDef& t : describer.types().value(ns))
            writeType(w, t);
        for (const TypeDef& t : describer.elements().value(ns))
            writeWrapper(w, t);
        w.writeEndElement();
    }
    w.writeEndElement();

    for (size_t i = 0; i < operations.size(); ++i) {
        const SoapOperation& op = *operations[i];
        for (int output = 0; output < 2; ++output) {
            // For Consultar, the first pass writes the message ConsultarRequest over the element
            // Consultar; the second uses ConsultarResponse for both.
            const QString element = op.name() + (output ? QStringLiteral("Response") : QString());
            w.writeStartElement(wsdlNs, QStringLiteral("message"));
            w.writeAttribute(QStringLiteral("name"), element + (output ? QString() : QStringLiteral("Request")));
            if (entry->document) {
                w.writeStartElement(wsdlNs, QStringLiteral("part"));
                w.writeAttribute(QStringLiteral("name"), QStringLiteral("parameters"));
                w.writeAttribute(QStringLiteral("element"), p + element);
                w.writeEndElement();
            } else {
                // RPC lists one part per parameter. A part carries just a name and a type, so the
                // occurrence and nillable flags are not written.
                for (const ElementDef& part : output ? rpcParts[i].second : rpcParts[i].first) {
                    w.writeStartElement(wsdlNs, QStringLiteral("part"));
                    w.writeAttribute(QStringLiteral("name"), part.name);
                    // An XML document has no type name and a part can't hold xs:any, so xs:anyType
                    // stands in.
                    w.writeAttribute(QStringLiteral("type"), part.type.isEmpty() ? QStringLiteral("xs:anyType") : part.type);
                    w.writeEndElement();
                }
            }
            w.writeEndElement();
        }
    }

    w.writeStartElement(wsdlNs, QStringLiteral("portType"));
    w.writeAttribute(QStringLiteral("name"), iface.name());
    for (const auto& op : operations) {
        w.writeStartElement(wsdlNs, QStringLiteral("operation"));
        w.writeAttribute(QStringLiteral("name"), op->name());
        w.writeStartElement(wsdlNs, QStringLiteral("input"));
        w.writeAttribute(QStringLiteral("message"), p + op->name() + QStringLiteral("Request"));
        w.writeEndElement();
        w.writeStartElement(wsdlNs, QStringLiteral("output"));
        w.writeAttribute(QStringLiteral("message"), p + op->name() + QStringLiteral("Response"));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeStartElement(wsdlNs, QStringLiteral("binding"));
    w.writeAttribute(QStringLiteral("name"), iface.name() + QStringLiteral("Binding"));
    w.writeAttribute(QStringLiteral("type"), p + iface.name());
    w.writeStartElement(soapNs, QStringLiteral("binding"));
    // The style here and the use below follow the same document flag as the messages, so that
    // binding and parts agree.
    w.writeAttribute(QStringLiteral("style"), entry->document ? QStringLiteral("document") : QStringLiteral("rpc"));
    w.writeAttribute(QStringLiteral("transport"), QStringLiteral("http://schemas.xmlsoap.org/soap/http"));
    w.writeEndElement();
    for (const auto& op : operations) {
        w.writeStartElement(wsdlNs, QStringLiteral("operation"));
        w.writeAttribute(QStringLiteral("name"), op->name());
        w.writeStartElement(soapNs, QStringLiteral("operation"));
        w.writeAttribute(QStringLiteral("soapAction"), op->soapAction());
        w.writeEndElement();
        // Input and output get the same body. Literal needs no namespace, as the wrapper element
        // has its own; RPC has to name the one of the call element.
        for (const char* direction : {"input", "output"}) {
            w.writeStartElement(wsdlNs, QString::fromLatin1(direction));
            w.writeStartElement(soapNs, QStringLiteral("body"));
            if (entry->document) {
                w.writeAttribute(QStringLiteral("use"), QStringLiteral("literal"));
            } else {
                w.writeAttribute(QStringLiteral("use"), QStringLiteral("encoded"));
                w.writeAttribute(QStringLiteral("namespace"), tns);
                w.writeAttribute(QStringLiteral("encodingStyle"), encodingNs);
            }
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();

    // The port joins the binding, by its prefixed name, to the placeholder address.
    w.writeStartElement(wsdlNs, QStringLiteral("service"));
    w.writeAttribute(QStringLiteral("name"), iface.name() + QStringLiteral("Service"));
    w.writeStartElement(wsdlNs, QStringLiteral("port"));
    w.writeAttribute(QStringLiteral("name"), iface.name() + QStringLiteral("Port"));
    w.writeAttribute(QStringLiteral("binding"), p + iface.name() + QStringLiteral("Binding"));
    w.writeStartElement(soapNs, QStringLiteral("address"));
    w.writeAttribute(QStringLiteral("location"), QString::fromLatin1(kWsdlPlaceholderAddress));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();

    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace vorne::webservices
