#pragma once
// Type descriptors of the SOAP runtime: what a binding declares about its XML types. Descriptors are
// plain data owned by whoever declares them (a binding unit lives as long as the process); the
// registries and objects only point at them.
#include <QString>
#include <QStringList>
#include <vector>

namespace vorne::soap {

// Bits of a property's or parameter's element options.
namespace ElementOption {
constexpr int Optional = 1;     // the element may be absent
constexpr int Unbounded = 2;    // repeats in place, no array wrapper element
constexpr int Nillable = 4;     // may be sent as nil
constexpr int Unqualified = 8;  // written without namespace
constexpr int Reference = 128;  // a reference to a global element of the schema
}

enum class XsKind {
    String, WideString, Int, Short, Long, UnsignedByte, Boolean, Double,
    Decimal, DateTime, Enum, Object, Array, Variant, XmlDocument, Alias
};

// True for kinds held in a Remotable as a plain value (no owned object).
bool isSimpleKind(XsKind kind);
// XML Schema name of a built-in kind ("string", "int", "dateTime"...); empty for declared types.
QString xsdName(XsKind kind);

class XSTypeInfo {
public:
    XSTypeInfo(QString name, XsKind kind) : m_name(std::move(name)), m_kind(kind) {}
    virtual ~XSTypeInfo() = default;
    XSTypeInfo(const XSTypeInfo&) = delete;
    XSTypeInfo& operator=(const XSTypeInfo&) = delete;

    // The declared (class) name, unique within its binding.
    const QString& name() const { return m_name; }
    XsKind kind() const { return m_kind; }

private:
    QString m_name;
    XsKind m_kind;
};

// A reference to a type: a built-in kind, or a declared descriptor for Enum/Object/Array/Alias.
struct XsTypeRef {
    XsKind kind = XsKind::String;
    const XSTypeInfo* info = nullptr;
};

class EnumTypeInfo : public XSTypeInfo {
public:
    EnumTypeInfo(QString name, QStringList members) : XSTypeInfo(std::move(name), XsKind::Enum), m_members(std::move(members)) {}
    // Member names are the XML values, ordinal = position.
    const QStringList& members() const { return m_members; }
    int ordinalOf(const QString& member) const { return m_members.indexOf(member); }

private:
    QStringList m_members;
};

class ArrayTypeInfo : public XSTypeInfo {
public:
    ArrayTypeInfo(QString name, XsTypeRef item) : XSTypeInfo(std::move(name), XsKind::Array), m_item(item) {}
    const XsTypeRef& item() const { return m_item; }
    bool holdsObjects() const { return m_item.kind == XsKind::Object; }

private:
    XsTypeRef m_item;
};

// A named simple type (e.g. a result declared as its own string type).
class AliasTypeInfo : public XSTypeInfo {
public:
    AliasTypeInfo(QString name, XsKind underlying) : XSTypeInfo(std::move(name), XsKind::Alias), m_underlying(underlying) {}
    XsKind underlying() const { return m_underlying; }

private:
    XsKind m_underlying;
};

} // namespace vorne::soap
