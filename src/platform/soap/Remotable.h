#pragma once
// An object of a type class. Holds one slot per property of its class, in element order.
//
// Optional properties carry a "specified" flag, false at construction: every write sets it, no read
// changes it, and the serializer writes the element only when it is set. Non-optional properties
// are always written.
//
// The object owns what its properties hold: objects, decimals, date-times and every element of an
// array of objects. Writing one of those hands it over (the replaced one is destroyed). The
// destructor destroys owned objects in property order; an array's elements in index order.
#include "soap/RemotableClass.h"
#include "soap/XSDateTime.h"
#include "soap/XSDecimal.h"
#include <QVariant>
#include <functional>
#include <memory>

namespace vorne::soap {

class Remotable {
public:
    explicit Remotable(const RemotableClass& cls);
    ~Remotable();
    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;

    const RemotableClass& remotableClass() const { return *m_class; }

    // Simple values: strings, integers, booleans, doubles, variants, schema documents, enumerations
    // (ordinal as int, or the member name), arrays of simple values (QVariantList; QByteArray for a
    // byte stream).
    void setValue(const QString& property, const QVariant& value);
    QVariant value(const QString& property) const;
    // The element was absent: simple values become null (an invalid QVariant); objects, decimals,
    // date-times and arrays of objects are emptied. The stored flag is left as it was.
    void setNull(const QString& property);

    void setObject(const QString& property, std::unique_ptr<Remotable> object);
    Remotable* object(const QString& property) const;
    std::unique_ptr<Remotable> takeObject(const QString& property);

    void setDecimal(const QString& property, std::unique_ptr<XSDecimal> value);
    XSDecimal* decimal(const QString& property) const;

    void setDateTime(const QString& property, std::unique_ptr<XSDateTime> value);
    XSDateTime* dateTime(const QString& property) const;

    void setObjects(const QString& property, std::vector<std::unique_ptr<Remotable>> items);
    void appendObject(const QString& property, std::unique_ptr<Remotable> item);
    const std::vector<std::unique_ptr<Remotable>>& objects(const QString& property) const;

    // The stored-test of the property: whether its element is written.
    bool isStored(const QString& property) const;
    bool isSpecified(int index) const { return m_slots[size_t(index)].specified; }

    // Called first thing in the destructor (observers, tests of ownership).
    void setOnDestroy(std::function<void(const Remotable&)> handler) { m_onDestroy = std::move(handler); }

    // Index-based access for the serializer.
    int indexOf(const QString& property) const;
    const PropertyInfo& propertyAt(int index) const { return m_class->properties()[size_t(index)]; }

private:
    struct Slot {
        QVariant value;
        std::unique_ptr<Remotable> object;
        std::unique_ptr<XSDecimal> decimal;
        std::unique_ptr<XSDateTime> dateTime;
        std::vector<std::unique_ptr<Remotable>> objects;
        bool specified = false;
    };

    int checkedIndex(const QString& property, std::initializer_list<XsKind> kinds) const;
    void markWritten(int index);
    const RemotableClass& itemClass(int index) const;

    const RemotableClass* m_class;
    std::vector<Slot> m_slots;
    std::function<void(const Remotable&)> m_onDestroy;
};

// Default value of a simple kind (empty string, zero, false).
QVariant defaultValue(const XsTypeRef& type);

} // namespace vorne::soap
