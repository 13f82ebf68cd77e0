/*
 * Turns the properties of a remotable object into XML elements and back, choosing the handling by
 * the kind of each property's type. writeProperties and writeProperty call each other through
 * writeObject for nested objects, and readProperties, readProperty and readObject recurse the same
 * way. Both directions share simpleToText and simpleFromText for plain values and take namespaces
 * from elementNamespace, so a change to one side usually needs its mirror in the other. The stream
 * position is the contract of the reading half: a helper starts on a start element and leaves the
 * reader on the matching end element. Extra namespaces must be set before a message of those
 * classes is written or checked.
 */
#include "webservices/XmlValueCodec.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "soap/OptionsText.h"

namespace vorne::webservices {

using namespace vorne::soap;

namespace {
const QString xsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString xsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// Accepts both spellings of a true XML Schema boolean; an absent attribute reads as empty text and
// so means not nil. The attributes belong to the start element, so this has to be asked before
// readElementText() or skipCurrentElement() moves the reader on.
bool isNil(const QXmlStreamReader& reader)
{
    const auto nil = reader.attributes().value(xsiNs, QStringLiteral("nil"));
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

void writeNil(QXmlStreamWriter& writer, const QString& ns, const QString& name)
{
    writer.writeStartElement(ns, name);
    writer.writeAttribute(xsiNs, QStringLiteral("nil"), QStringLiteral("true"));
    writer.writeEndElement();
}

// Copies the element the reader stands on (with its subtree) as text.
QString captureElement(QXmlStreamReader& reader)
{
    QString text;
    QXmlStreamWriter copy(&text);
    int depth = 0;
    // The current token is handled before the reader advances, since the reader already stands on
    // the start element. For <a><b/></a> depth goes 1, 2, 1, 0 and the loop ends on </a>.
    do {
        if (reader.isStartElement()) {
            ++depth;
            copy.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            // Declarations are copied along so that prefixes used inside attribute values, which
            // the writer does not interpret, still resolve in the captured text.
            for (const auto& decl : reader.namespaceDeclarations())
                copy.writeNamespace(decl.namespaceUri().toString(), decl.prefix().toString());
            copy.writeAttributes(reader.attributes());
        } else if (reader.isEndElement()) {
            --depth;
            copy.writeEndElement();
        } else if (reader.isCharacters()) {
            copy.writeCharacters(reader.text().toString());
        }
        // At depth 0 the reader must stay on the end element: readProperties continues from there,
        // and one more step would put it out of place among the siblings.
        if (depth > 0)
            reader.readNext();
    } while (depth > 0 && !reader.atEnd());
    return text;
}

// Replays a stored document token by token into the outgoing message. The start-of-document token
// matches no branch, so an XML declaration in the text does not end up in the middle of the
// message.
void pasteDocument(QXmlStreamWriter& writer, const QString& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            writer.writeAttributes(reader.attributes());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    // atEnd() is also true after a parse error, so only this test tells a complete document from a
    // broken one. The tokens before the error have already gone to the writer by then.
    if (reader.hasError())
        throw Exception(Catalogue::tr("Documento XML inválido: %1").arg(reader.errorString()));
}

// The names given here are the ones the Variant case of readProperty recognises. A type added here
// without a counterpart there comes back as a string.
QString variantXsdType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::Int: return QStringLiteral("int");
    case QMetaType::LongLong: return QStringLiteral("long");
    case QMetaType::Double: return QStringLiteral("double");
    default: return QStringLiteral("string");
    }
}
} // namespace

QString simpleToText(const XsTypeRef& type, const QVariant& value)
{
    switch (type.kind) {
    case XsKind::Boolean: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Shortest form that still reads back as the same double: 0.1 is written as 0.1, not as
    // 0.10000000000000001.
    case XsKind::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case XsKind::Int: case XsKind::Short: return QString::number(value.toInt());
    case XsKind::Long: return QString::number(value.toLongLong());
    case XsKind::UnsignedByte: return QString::number(value.toUInt());
    case XsKind::Enum: return static_cast<const EnumTypeInfo*>(type.info)->members().value(value.toInt());
    case XsKind::Variant:
        return value.typeId() == QMetaType::Bool ? simpleToText(XsTypeRef{XsKind::Boolean, nullptr}, value) : value.toString();
    default: return value.toString();
    }
}

// Numbers, booleans and enumeration names are parsed from the trimmed text, while the default
// branch keeps the text as received, because blanks in a string are data. Empty text is an error
// for the numeric and boolean kinds. An Enum type must come with its info.
QVariant simpleFromText(const XsTypeRef& type, const QString& text)
{
    bool ok = true;
    QVariant result;
    const QString t = text.trimmed();
    switch (type.kind) {
    case XsKind::Boolean:
        ok = t == QLatin1String("true") || t == QLatin1String("false") || t == QLatin1String("1") || t == QLatin1String("0");
        result = t == QLatin1String("true") || t == QLatin1String("1");
        break;
    case XsKind::Double: result = t.toDouble(&ok); break;
    case XsKind::Int: result = t.toInt(&ok); break;
    // Kept as an int in the variant, as simpleToText reads it back with toInt(); parsing as short
    // only enforces the range, so 40000 is refused.
    case XsKind::Short: {
        const short v = t.toShort(&ok);
        result = int(v);
        break;
    }
    case XsKind::Long: result = t.toLongLong(&ok); break;
    // Parsed in a wider type and then limited: 255 passes, 256 parses but fails the second test,
    // and -1 already fails the conversion.
    case XsKind::UnsignedByte: {
        const ushort v = t.toUShort(&ok);
        ok = ok && v <= 255;
        result = uint(v);
        break;
    }
    case XsKind::Enum: {
        const int ordinal = static_cast<const EnumTypeInfo*>(type.info)->ordinalOf(t);
        ok = ordinal >= 0;
        result = ordinal;
        break;
    }
    default: result = text;
    }
    // Single exit for failed conversions, so a new case only has to set ok. Built-in kinds have no
    // info, hence the fallback to the schema name in the message.
    if (!ok)
        throw Exception(Catalogue::tr("Valor \"%1\" inválido para o tipo %2")
                            .arg(text, type.info ? type.info->name() : xsdName(type.kind)));
    return result;
}

// A null type stands for a built-in kind. For classes a namespace given through setNamespace wins
// over the registry; a type found in neither place gets an empty namespace.
QString XmlValueCodec::namespaceOf(const XSTypeInfo* type) const
{
    if (!type)
        return xsdNs;
    if (type->kind() == XsKind::Object) {
        const auto it = m_extraNamespaces.constFind(static_cast<const RemotableClass*>(type));
        if (it != m_extraNamespaces.cend())
            return *it;
    }
    const auto entry = m_types.find(*type);
    return entry ? entry->ns : QString();
}

QString XmlValueCodec::elementNamespace(const PropertyInfo& property) const
{
    if (property.options & ElementOption::Unqualified)
        return {};
    // The declaring class decides, not the class of the object: an inherited property keeps the
    // namespace of its base class even when a derived object is written.
    return namespaceOf(property.declaredBy);
}

// From most to least specific: the registry's option for this property, the name held by the
// property itself, the registered name of the item type, and finally the schema name of the
// built-in kind. The property must be of an array type and have a declaring class.
QString XmlValueCodec::itemName(const PropertyInfo& property) const
{
    if (const auto entry = m_types.find(*property.declaredBy)) {
        const QString fromRegistry = optionValue(entry->propertyOptions(property.name), QStringLiteral("ArrayItemName"));
        if (!fromRegistry.isEmpty())
            return fromRegistry;
    }
    if (!property.arrayItemName.isEmpty())
        return property.arrayItemName;
    const auto& item = static_cast<const ArrayTypeInfo*>(property.type.info)->item();
    if (item.info)
        if (const auto entry = m_types.find(*item.info))
            return entry->name;
    return xsdName(item.kind);
}

void XmlValueCodec::writeProperties(QXmlStreamWriter& writer, const Remotable& object) const
{
    // Elements leave in the order of the class's property list. The index is passed on because the
    // stored-test of optional elements works by index.
    for (int i = 0; i < int(object.remotableClass().properties().size()); ++i)
        writeProperty(writer, object, i);
}

void XmlValueCodec::writeObject(QXmlStreamWriter& writer, const QString& ns, const QString& name, const Remotable* object,
                                const RemotableClass& declared) const
{
    if (!object) {
        writeNil(writer, ns, name);
        return;
    }
    writer.writeStartElement(ns, name);
    // Class descriptions are compared by address, so each class must be represented by one single
    // RemotableClass instance.
    if (&object->remotableClass() != &declared) {
        const auto entry = m_types.find(object->remotableClass());
        if (!entry)
            throw Exception(Catalogue::tr("Tipo não registrado: %1").arg(object->remotableClass().name()));
        // The prefix is declared on this very element because readObject resolves only prefixes
        // declared there. Declaration and attribute must both precede the content, which closes
        // the start tag.
        writer.writeNamespace(entry->ns, QStringLiteral("t"));
        writer.writeAttribute(xsiNs, QStringLiteral("type"), QStringLiteral("t:") + entry->name);
    }
    writeProperties(writer, *object);
    writer.writeEndElement();
}

void XmlValueCodec::writeProperty(QXmlStreamWriter& writer, const Remotable& object, int index) const
{
    const PropertyInfo& p = object.propertyAt(index);
    // Comes before any nil handling: an optional element that was not specified is left out even
    // if it is nillable.
    if (p.isOptional() && !object.isSpecified(index))
        return;
    const QString ns = elementNamespace(p);
    const bool nillable = p.options & ElementOption::Nillable;
    switch (p.type.kind) {
    case XsKind::Object:
        // A null object that is not nillable is left out altogether; when nillable, writeObject
        // receives the null pointer and writes the nil element. Both read back as null.
        if (object.object(p.name) || nillable)
            writeObject(writer, ns, p.name, object.object(p.name), static_cast<const RemotableClass&>(*p.type.info));
        return;
    case XsKind::Decimal:
        if (const XSDecimal* d = object.decimal(p.name))
            writer.writeTextElement(ns, p.name, d->text());
        else if (nillable)
            writeNil(writer, ns, p.name);
        return;
    case XsKind::DateTime:
        if (const XSDateTime* d = object.dateTime(p.name))
            writer.writeTextElement(ns, p.name, d->text());
        else if (nillable)
            writeNil(writer, ns, p.name);
        return;
    case XsKind::XmlDocument: {
        const QString document = object.value(p.name).toString();
        // The stored text brings its own root element, as captureElement took it, so neither the
        // property's name nor its namespace is written here.
        if (!document.isEmpty())
            pasteDocument(writer, document);
        return;
    }
    case XsKind::Array: {
        const auto* array = static_cast<const ArrayTypeInfo*>(p.type.info);
        const bool unbounded = p.options & ElementOption::Unbounded;
        // A wrapped list Tags of strings gives <Tags><string>a</string><string>b</string></Tags>;
        // unbounded, it gives <Tags>a</Tags><Tags>b</Tags>. The repeated elements therefore take
        // the property's own name and namespace, whereas wrapped items take the namespace of the
        // array type.
        const QString item = unbounded ? p.name : itemName(p);
        const QString itemNs = unbounded ? ns : namespaceOf(array);
        if (!unbounded)
            writer.writeStartElement(ns, p.name);
        if (array->holdsObjects()) {
            // A null entry is written as a nil item, so the items after it keep their positions.
            for (const auto& element : object.objects(p.name))
                writeObject(writer, itemNs, item, element.get(), static_cast<const RemotableClass&>(*array->item().info));
        } else if (array->item().kind == XsKind::UnsignedByte) {
            writer.writeCharacters(QString::fromLatin1(object.value(p.name).toByteArray().toBase64()));
        } else {
            for (const QVariant& v : object.value(p.name).toList())
                writer.writeTextElement(itemNs, item, simpleToText(array->item(), v));
        }
        if (!unbounded)
            writer.writeEndElement();
        return;
    }
    case XsKind::Variant: {
        const QVariant v = object.value(p.name);
        // An empty variant is written as nil whether or not the property is nillable, since there
        // is no value to derive an xsi:type from.
        if (!v.isValid()) {
            writeNil(writer, ns, p.name);
            return;
        }
        writer.writeStartElement(ns, p.name);
        // The xsd prefix occurs only inside the attribute's value, where the writer cannot see
        // that it is needed, so it is declared by hand. An int 5 becomes xsi:type="xsd:int" with
        // the text 5.
        writer.writeNamespace(xsdNs, QStringLiteral("xsd"));
        writer.writeAttribute(xsiNs, QStringLiteral("type"), QStringLiteral("xsd:") + variantXsdType(v));
        writer.writeCharacters(simpleToText(p.type, v));
        writer.writeEndElement();
        return;
    }
    default:
        // Without nillable an unset value is still written, as the default of its kind: an int as
        // 0, a boolean as false, a string as an empty element.
        if (!object.value(p.name).isValid() && nillable)
            writeNil(writer, ns, p.name);
        else
            writer.writeTextElement(ns, p.name, simpleToText(p.type, object.value(p.name)));
    }
}

// Elements are matched by local name, so their order on the wire does not matter and unknown ones
// are skipped with their subtree. Each pass must leave the reader on the child's end element, or
// the loop would take a nested element for the next property.
void XmlValueCodec::readProperties(QXmlStreamReader& reader, Remotable& object) const
{
    const auto& props = object.remotableClass().properties();
    std::vector<bool> seen(props.size());
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        int index = -1;
        for (int i = 0; i < int(props.size()) && index < 0; ++i)
            if (props[size_t(i)].name == name)
                index = i;
        if (index < 0) {
            reader.skipCurrentElement();
            continue;
        }
        const PropertyInfo& p = props[size_t(index)];
        // Runs only for elements whose name is known; a foreign element was skipped above without
        // any check.
        if (m_checkNamespaces && !(p.options & ElementOption::Unqualified)) {
            const QString expected = elementNamespace(p);
            if (reader.namespaceUri() != expected)
                throw Exception(Catalogue::tr("Elemento %1 no namespace \"%2\" em vez de \"%3\"")
                                    .arg(p.name, reader.namespaceUri().toString(), expected));
        }
        seen[size_t(index)] = true;
        readProperty(reader, object, index);
    }
    // The loop also stops when the reader fails, so this must precede the nulling below. It also
    // catches errors raised while a property was read, such as a child element where only text was
    // expected.
    if (reader.hasError())
        throw Exception(Catalogue::tr("Resposta XML inválida: %1").arg(reader.errorString()));
    // Done after the loop because only then is it known which properties never appeared.
    for (size_t i = 0; i < props.size(); ++i)
        if (!seen[i])
            object.setNull(props[i].name);
}

std::unique_ptr<Remotable> XmlValueCodec::readObject(QXmlStreamReader& reader, const RemotableClass& declared) const
{
    if (isNil(reader)) {
        reader.skipCurrentElement();
        return nullptr;
    }
    const RemotableClass* actual = &declared;
    const QString xsiType = reader.attributes().value(xsiNs, QStringLiteral("type")).toString();
    if (!xsiType.isEmpty()) {
        // For "t:Cliente" the prefix is t and the local name Cliente. A value without a colon has
        // an empty prefix, which matches a default namespace declared on the element.
        const QString prefix = xsiType.contains(QLatin1Char(':')) ? xsiType.section(QLatin1Char(':'), 0, 0) : QString();
        const QString local = xsiType.section(QLatin1Char(':'), -1);
        // Only a prefix declared on the element itself is resolved; otherwise the declared class holds.
        QString ns;
        for (const auto& d : reader.namespaceDeclarations())
            if (d.prefix() == prefix)
                ns = d.namespaceUri().toString();
        // isClass guards the cast below, and the inheritance test ensures that the caller gets an
        // object with the properties of the declared class. A type failing either test is ignored
        // without an error, and the declared class is read.
        if (const auto entry = m_types.find(ns, local); entry && entry->isClass) {
            const auto* cls = static_cast<const RemotableClass*>(entry->type);
            if (cls->inheritsFrom(declared))
                actual = cls;
        }
    }
    auto object = std::make_unique<Remotable>(*actual);
    readProperties(reader, *object);
    return object;
}

void XmlValueCodec::readProperty(QXmlStreamReader& reader, Remotable& object, int index) const
{
    const PropertyInfo& p = object.propertyAt(index);
    switch (p.type.kind) {
    case XsKind::Object:
        // A nil element yields a null pointer here, which is stored as the property's value.
        object.setObject(p.name, readObject(reader, static_cast<const RemotableClass&>(*p.type.info)));
        return;
    case XsKind::Decimal:
        if (isNil(reader)) {
            reader.skipCurrentElement();
            object.setDecimal(p.name, nullptr);
        } else {
            object.setDecimal(p.name, std::make_unique<XSDecimal>(XSDecimal::fromText(reader.readElementText())));
        }
        return;
    case XsKind::DateTime:
        if (isNil(reader)) {
            reader.skipCurrentElement();
            object.setDateTime(p.name, nullptr);
        } else {
            object.setDateTime(p.name, std::make_unique<XSDateTime>(XSDateTime::fromText(reader.readElementText())));
        }
        return;
    case XsKind::XmlDocument:
        object.setValue(p.name, captureElement(reader));
        return;
    case XsKind::Array: {
        const auto* array = static_cast<const ArrayTypeInfo*>(p.type.info);
        if (p.options & ElementOption::Unbounded) {
            object.appendObject(p.name, readObject(reader, static_cast<const RemotableClass&>(*array->item().info)));
            return;
        }
        if (isNil(reader)) {
            reader.skipCurrentElement();
            return;
        }
        if (array->holdsObjects()) {
            std::vector<std::unique_ptr<Remotable>> items;
            // Any child element counts as an item: neither its name nor its namespace is compared
            // with what itemName would give. Nil items stay in the list as null pointers.
            while (reader.readNextStartElement())
                items.push_back(readObject(reader, static_cast<const RemotableClass&>(*array->item().info)));
            object.setObjects(p.name, std::move(items));
        } else if (array->item().kind == XsKind::UnsignedByte) {
            object.setValue(p.name, QByteArray::fromBase64(reader.readElementText().toLatin1()));
        } else {
            QVariantList items;
            while (reader.readNextStartElement())
                items << simpleFromText(array->item(), reader.readElementText());
            object.setValue(p.name, items);
        }
        return;
    }
    case XsKind::Variant: {
        if (isNil(reader)) {
            reader.skipCurrentElement();
            object.setValue(p.name, QVariant());
            return;
        }
        // Must be fetched before readElementText() moves off the start element. Only the part
        // after the colon is used, so xsd:int and xs:int are treated alike whatever the prefix is
        // bound to.
        const QString type = reader.attributes().value(xsiNs, QStringLiteral("type")).toString().section(QLatin1Char(':'), -1);
        const QString text = reader.readElementText();
        // A missing or different type name falls back to string and keeps the text unchanged,
        // while a recognised one is enforced: xsd:int with the text abc throws in simpleFromText.
        const auto kind = type == QLatin1String("boolean") ? XsKind::Boolean
                          : type == QLatin1String("int") ? XsKind::Int
                          : type == QLatin1String("long") ? XsKind::Long
                          : type == QLatin1String("double") ? XsKind::Double : XsKind::String;
        object.setValue(p.name, simpleFromText(XsTypeRef{kind, nullptr}, text));
        return;
    }
    default:
        if (isNil(reader)) {
            reader.skipCurrentElement();
            object.setValue(p.name, QVariant());
            return;
        }
        object.setValue(p.name, simpleFromText(p.type, reader.readElementText()));
    }
}

} // namespace vorne::webservices
