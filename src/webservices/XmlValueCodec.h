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

    // Checks that each qualified element read is in the namespace the registry gives it.
    void setCheckNamespaces(bool check) { m_checkNamespaces = check; }

    void writeProperties(QXmlStreamWriter& writer, const soap::Remotable& object) const;
    // The reader stands on the object's start element; returns after its end element.
    // An element that is absent leaves its value null; xsi:nil makes it null too.
    // Throws vorne::Exception on values that do not fit their types.
    void readProperties(QXmlStreamReader& reader, soap::Remotable& object) const;

    // Where each element goes on the wire (the WSDL writer describes the same): the namespace of
    // a declared type (XML Schema's for built-in kinds), of a property's element (empty when
    // unqualified), and the item name of an array property.
    QString namespaceOf(const soap::XSTypeInfo* type) const;
    QString elementNamespace(const soap::PropertyInfo& property) const;
    QString itemName(const soap::PropertyInfo& property) const;

private:
    void writeProperty(QXmlStreamWriter& writer, const soap::Remotable& object, int index) const;
    void writeObject(QXmlStreamWriter& writer, const QString& ns, const QString& name, const soap::Remotable* object,
                     const soap::RemotableClass& declared) const;
    void readProperty(QXmlStreamReader& reader, soap::Remotable& object, int index) const;
    std::unique_ptr<soap::Remotable> readObject(QXmlStreamReader& reader, const soap::RemotableClass& declared) const;

    const soap::RemotableTypeRegistry& m_types;
    QHash<const soap::RemotableClass*, QString> m_extraNamespaces;
    bool m_checkNamespaces = false;
};

// Text of a simple value on the wire and back (enumerations by member name).
QString simpleToText(const soap::XsTypeRef& type, const QVariant& value);
QVariant simpleFromText(const soap::XsTypeRef& type, const QString& text);

} // namespace vorne::webservices
