#pragma once
// One web-service binding unit, declared by its data file (bindings/<unit>.txt): the service's
// invokable interfaces with their operations in slot order, and its enumerations, array types,
// aliases and classes in the unit's own order. registerWith() makes the unit's start-up
// registrations, call by call:
//   per interface: interface, default SOAP action, invoke options (document/literal only);
//   per operation in slot order (services that register method information): method information,
//   then parameter information in parameter order, the result element last;
//   then the types in file order: XS information of enumerations, arrays and aliases, XS classes
//   (a type class before its element class) each followed by its array properties' names.
#include "soap/InterfaceInfo.h"
#include "soap/InvokableRegistry.h"
#include "soap/RemotableClass.h"
#include "soap/RemotableTypeRegistry.h"
#include <QHash>
#include <memory>

namespace vorne::webservices {

namespace tables {
struct Unit;
}

class BindingUnit {
public:
    // Throws vorne::Exception naming the line of the first malformed declaration.
    static std::unique_ptr<BindingUnit> parse(const QString& text);
    static std::unique_ptr<BindingUnit> load(const QString& path);
    // The unit as the build compiled it (BindingTables.h): no text to read or parse.
    static std::unique_ptr<BindingUnit> fromTable(const tables::Unit& table);
    ~BindingUnit();

    const QString& name() const { return m_name; }
    void registerWith(soap::InvokableRegistry& interfaces, soap::RemotableTypeRegistry& types) const;
    // Removes every entry this unit registered (its descriptors die with it).
    void unregisterFrom(soap::InvokableRegistry& interfaces, soap::RemotableTypeRegistry& types) const;

    QList<const soap::InterfaceInfo*> interfaces() const;
    const soap::InterfaceInfo* interfaceInfo(const QString& name) const;
    const soap::XSTypeInfo* type(const QString& className) const { return m_types.value(className); }
    const soap::RemotableClass* remotableClass(const QString& className) const;

    int operationCount() const;
    int classCount() const;
    int enumerationCount() const;
    int arrayCount() const;

private:
    struct ParamDeco {
        QString itemName;
        int explicitOptions = -1;
        bool nillable = false;
    };
    struct OperationDeco {
        std::vector<ParamDeco> params;
        QString resultItemName;
    };
    struct InterfaceDecl {
        std::unique_ptr<soap::InterfaceInfo> info;
        QString ns;
        QString encoding;
        QString action;
        bool document = false;
        QString returns;        // "suffix", "none" or "<name>:<options>"
        std::vector<OperationDeco> operations;
    };
    struct TypeDecl {
        const soap::XSTypeInfo* type = nullptr;
        QString ns;
        QString xmlName;
        bool isClass = false;
    };
    class Parser;
    class TableReader;
    friend class TableWriter;

    BindingUnit() = default;
    QString typeNamespace(const soap::XsTypeRef& type) const;
    QString paramOptionsText(const InterfaceDecl& iface, const soap::XsTypeRef& type, const QString& itemName) const;

    QString m_name;
    std::vector<InterfaceDecl> m_interfaces;
    std::vector<std::unique_ptr<soap::XSTypeInfo>> m_owned;
    QHash<QString, soap::XSTypeInfo*> m_types;
    std::vector<TypeDecl> m_order;
};

} // namespace vorne::webservices
