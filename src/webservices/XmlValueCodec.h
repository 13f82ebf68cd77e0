#pragma once
// Writes the properties of a remotable object as XML elements and reads them back, following the
// type registry: element order of the class, stored-test of optional elements, nil, unqualified
// elements, arrays with their item names (wrapped, or repeated in place when unbounded), namespaces
// of each element's declaring type, xsi:type for derived objects.
#include "soap/Remotable.h"
#include "soap/RemotableTypeRegistry.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vorne::webservices {

class XmlValueCodec {
public:
    explicit XmlValueCodec(const soap::RemotableTypeRegistry& types) : m_types(types) {}

    // Namespace for the elements of a class the registry does not know (operation messages).
    void setNamespace(const soap::RemotableClass& cls, const QString& ns) { m_extraNamespaces.insert(&cls, ns); }

    void writeProperties(QXmlStreamWriter& writer, const soap::Remotable& object) const;
    // The reader stands on the object's start element; returns after its end element.
    // Throws vorne::Exception on values that do not fit their types.
    void readProperties(QXmlStreamReader& reader, soap::Remotable& object) const;

private:
    QString namespaceOf(const soap::XSTypeInfo* type) const;
    QString elementNamespace(const soap::PropertyInfo& property) const;
    QString itemName(const soap::PropertyInfo& property) const;
    void writeProperty(QXmlStreamWriter& writer, const soap::Remotable& object, int index) const;
    void writeObject(QXmlStreamWriter& writer, const QString& ns, const QString& name, const soap::Remotable* object,
                     const soap::RemotableClass& declared) const;
    void readProperty(QXmlStreamReader& reader, soap::Remotable& object, int index) const;
    std::unique_ptr<soap::Remotable> readObject(QXmlStreamReader& reader, const soap::RemotableClass& declared) const;

    const soap::RemotableTypeRegistry& m_types;
    QHash<const soap::RemotableClass*, QString> m_extraNamespaces;
};

// Text of a simple value on the wire and back (enumerations by member name).
QString simpleToText(const soap::XsTypeRef& type, const QVariant& value);
QVariant simpleFromText(const soap::XsTypeRef& type, const QString& text);

} // namespace vorne::webservices
