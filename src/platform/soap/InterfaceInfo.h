#pragma once
// Descriptor of an invokable interface: its GUID and its operations in slot order with their
// parameters and result. Registration adds namespace, action, style and element information.
#include "soap/XSType.h"
#include <QUuid>
#include <optional>

namespace vorne::soap {

enum class ParamDirection { In, InOut, Out };

struct ParamDecl {
    QString name;
    XsTypeRef type;
    ParamDirection direction = ParamDirection::In;
};

struct OperationDecl {
    QString name;
    std::vector<ParamDecl> params;
    std::optional<XsTypeRef> result;   // none: the operation returns nothing
};

class InterfaceInfo {
public:
    InterfaceInfo(QString name, QUuid guid) : m_name(std::move(name)), m_guid(guid) {}
    InterfaceInfo(const InterfaceInfo&) = delete;
    InterfaceInfo& operator=(const InterfaceInfo&) = delete;

    const QString& name() const { return m_name; }
    const QUuid& guid() const { return m_guid; }
    const std::vector<OperationDecl>& operations() const { return m_operations; }
    const OperationDecl* operation(const QString& name) const;
    void addOperation(OperationDecl operation) { m_operations.push_back(std::move(operation)); }

private:
    QString m_name;
    QUuid m_guid;
    std::vector<OperationDecl> m_operations;
};

} // namespace vorne::soap
