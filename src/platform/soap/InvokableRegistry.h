#pragma once
// Registry of invokable interfaces (the client runtime's interface registry). Instance-based so tests
// can use fresh ones; instance() is the process-wide one the bindings fill at library load.
//
// Rules: method and parameter information for an interface that is not registered is ignored;
// each registration and look-up takes the registry's own lock; look-ups by namespace and name
// return the first registered match. Entries are returned by value.
#include "soap/InterfaceInfo.h"
#include <QHash>
#include <QMutex>
#include <QSet>

namespace vorne::soap {

enum class InvokeOption { Document };

struct ParamEntry {
    QString name;
    QString externalName;
    QString options;
    int elementOptions = 0;
};

struct MethodEntry {
    QString name;
    QString externalName;
    QString returnOptions;
    int resultElementOptions = 0;
    std::vector<ParamEntry> params;   // in registration order; the result element last

    const ParamEntry* param(const QString& name) const;
};

struct InterfaceEntry {
    const InterfaceInfo* info = nullptr;
    QString ns;
    QString encoding;
    QString documentation;
    QString externalName;
    QString soapActionTemplate;
    bool document = false;            // ioDocument: document/literal; otherwise RPC/encoded
    std::vector<MethodEntry> methods; // in registration order

    const MethodEntry* method(const QString& name) const;
    // The action of one call: the template with %operationName% replaced.
    QString soapAction(const QString& operation) const;
};

class InvokableRegistry {
public:
    InvokableRegistry() = default;
    InvokableRegistry(const InvokableRegistry&) = delete;
    InvokableRegistry& operator=(const InvokableRegistry&) = delete;

    static InvokableRegistry& instance();

    void registerInterface(const InterfaceInfo& iface, const QString& ns, const QString& encoding,
                           const QString& documentation = {}, const QString& externalName = {});
    void registerDefaultSoapAction(const InterfaceInfo& iface, const QString& actionTemplate);
    void registerInvokeOptions(const InterfaceInfo& iface, InvokeOption option);
    void registerMethodInfo(const InterfaceInfo& iface, const QString& method, const QString& externalName,
                            const QString& returnOptions, int resultElementOptions);
    void registerParamInfo(const InterfaceInfo& iface, const QString& method, const QString& param,
                           const QString& externalName, const QString& options, int elementOptions);

    // Drops the entries of interfaces whose descriptors are about to go (a binding module unloading).
    void unregisterInterfaces(const QSet<const InterfaceInfo*>& ifaces);

    std::optional<InterfaceEntry> entry(const InterfaceInfo& iface) const;
    std::optional<InterfaceEntry> find(const QString& ns, const QString& name) const;
    std::optional<InterfaceEntry> find(const QUuid& guid) const;
    int count() const;
    QList<const InterfaceInfo*> interfaces() const;

private:
    InterfaceEntry* entryOf(const InterfaceInfo& iface);
    void reindex();

    mutable QMutex m_mutex;
    std::vector<InterfaceEntry> m_entries;
    QHash<const InterfaceInfo*, int> m_byInfo;
    QHash<QPair<QString, QString>, int> m_byName;
    QHash<QUuid, int> m_byGuid;
};

} // namespace vorne::soap
