#pragma once
// Descriptor of a type class: one property per element of the XML type, in element order. A derived
// class carries its base's properties first. An element class derives from its type class and adds
// nothing.
#include "soap/XSType.h"
#include <QHash>

namespace vorne::soap {

struct PropertyInfo {
    QString name;
    XsTypeRef type;
    int options = 0;            // ElementOption bits
    QString arrayItemName;      // for array properties
    const class RemotableClass* declaredBy = nullptr;

    bool isOptional() const { return options & ElementOption::Optional; }
};

class RemotableClass : public XSTypeInfo {
public:
    explicit RemotableClass(QString name, const RemotableClass* base = nullptr);

    const RemotableClass* base() const { return m_base; }
    bool inheritsFrom(const RemotableClass& other) const;

    // Takes the base's properties again, own ones after them: for declarations that create every
    // class before filling any (classes that refer to each other).
    void rebase();

    // Appends a property after those already declared (base properties come first).
    void addProperty(QString name, XsTypeRef type, int options, QString arrayItemName = {});

    // All properties, the base's first. Index = slot of a Remotable of this class.
    const std::vector<PropertyInfo>& properties() const { return m_properties; }
    // Slot of a property or -1.
    int indexOf(const QString& property) const { return m_index.value(property, -1); }
    int ownPropertyCount() const { return int(m_properties.size()) - m_inherited; }

private:
    const RemotableClass* m_base;
    std::vector<PropertyInfo> m_properties;
    QHash<QString, int> m_index;
    int m_inherited = 0;
};

} // namespace vorne::soap
