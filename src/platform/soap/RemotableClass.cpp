/*
 * Builds the flat property list of a type class, in which a property's position is also its slot
 * in every object of the class. The constructor copies the base's list and index as they are at
 * that moment, and addProperty appends after them. Properties the base gains later arrive only
 * through rebase(), which moves the own ones to higher positions, so both must be finished before
 * objects are created.
 */
#include "soap/RemotableClass.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::soap {

// Kinds not listed count as simple, enumerations and variants among them; a new kind that needs
// its own slot member has to be added here.
bool isSimpleKind(XsKind kind)
{
    switch (kind) {
    case XsKind::Decimal: case XsKind::DateTime: case XsKind::Object: case XsKind::Array:
        return false;
    default:
        return true;
    }
}

QString xsdName(XsKind kind)
{
    switch (kind) {
    case XsKind::String: case XsKind::WideString: return QStringLiteral("string");
    case XsKind::Int: return QStringLiteral("int");
    case XsKind::Short: return QStringLiteral("short");
    case XsKind::Long: return QStringLiteral("long");
    case XsKind::UnsignedByte: return QStringLiteral("unsignedByte");
    case XsKind::Boolean: return QStringLiteral("boolean");
    case XsKind::Double: return QStringLiteral("double");
    case XsKind::Decimal: return QStringLiteral("decimal");
    case XsKind::DateTime: return QStringLiteral("dateTime");
    case XsKind::Variant: return QStringLiteral("anyType");
    // Empty for kinds without a built-in schema name here, such as enumerations, objects and
    // arrays.
    default: return {};
    }
}

RemotableClass::RemotableClass(QString name, const RemotableClass* base)
    : XSTypeInfo(std::move(name), XsKind::Object), m_base(base)
{
    if (m_base) {
        m_properties = m_base->m_properties;
        m_index = m_base->m_index;
        m_inherited = int(m_properties.size());
    }
}

// A class inherits from itself. Descriptors are compared by address, not by name.
bool RemotableClass::inheritsFrom(const RemotableClass& other) const
{
    for (const RemotableClass* c = this; c; c = c->m_base)
        if (c == &other)
            return true;
    return false;
}

void RemotableClass::rebase()
{
    if (!m_base)
        return;
    // Saves the own properties before the list is overwritten; m_inherited still counts what was
    // copied earlier. With 0 copied, 2 own and a base that now has 3, the base takes positions 0
    // to 2 and the own ones 3 and 4. Only the direct base is read, so in a chain the base must be
    // rebased first.
    std::vector<PropertyInfo> own(m_properties.begin() + m_inherited, m_properties.end());
    m_properties = m_base->m_properties;
    m_inherited = int(m_properties.size());
    m_index.clear();
    for (size_t i = 0; i < m_properties.size(); ++i)
        m_index.insert(m_properties[i].name, int(i));
    for (auto& p : own) {
        m_index.insert(p.name, int(m_properties.size()));
        m_properties.push_back(std::move(p));
    }
}

void RemotableClass::addProperty(QString name, XsTypeRef type, int options, QString arrayItemName)
{
    if (m_index.contains(name))
        throw Exception(Catalogue::tr("Propriedade duplicada %1 em %2").arg(name, this->name()));
    // The size before the append is the new property's position. The name is indexed first because
    // the next line moves it away.
    m_index.insert(name, int(m_properties.size()));
    m_properties.push_back(PropertyInfo{std::move(name), type, options, std::move(arrayItemName), this});
}

} // namespace vorne::soap
