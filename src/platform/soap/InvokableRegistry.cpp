/*
 * Keeps registered interfaces in one vector and finds them through three hashes, by descriptor
 * address, by namespace and name, and by GUID, whose values are positions in that vector. An
 * interface has to be registered first; the calls for action, options, methods and parameters then
 * fill in its entry and do nothing when there is none. Removing entries shifts positions, so the
 * hashes are rebuilt under the same lock. Look-ups hand out copies made under the lock, but the
 * descriptor pointer inside a copy still refers to the registered object.
 */
#include "soap/InvokableRegistry.h"

namespace vorne::soap {

// The result points into m_operations, so a later addOperation may reallocate the vector and leave
// it dangling. Null when no operation has the name.
const OperationDecl* InterfaceInfo::operation(const QString& name) const
{
    for (const auto& op : m_operations)
        if (op.name == name)
            return &op;
    return nullptr;
}

const ParamEntry* MethodEntry::param(const QString& name) const
{
    for (const auto& p : params)
        if (p.name == name)
            return &p;
    return nullptr;
}

const MethodEntry* InterfaceEntry::method(const QString& name) const
{
    for (const auto& m : methods)
        if (m.name == name)
            return &m;
    return nullptr;
}

// Works on a copy, so the entry keeps its template for the next call. With the template
// "urn:x/%operationName%" and the operation "Add" the result is "urn:x/Add"; a template without
// the placeholder comes back unchanged.
QString InterfaceEntry::soapAction(const QString& operation) const
{
    QString action = soapActionTemplate;
    return action.replace(QStringLiteral("%operationName%"), operation);
}

InvokableRegistry& InvokableRegistry::instance()
{
    static InvokableRegistry registry;
    return registry;
}

// The caller must hold m_mutex, and must not keep the pointer past the lock: a later registration
// can move the entries.
InterfaceEntry* InvokableRegistry::entryOf(const InterfaceInfo& iface)
{
    const auto it = m_byInfo.constFind(&iface);
    return it == m_byInfo.cend() ? nullptr : &m_entries[size_t(*it)];
}

void InvokableRegistry::registerInterface(const InterfaceInfo& iface, const QString& ns, const QString& encoding,
                                          const QString& documentation, const QString& externalName)
{
    QMutexLocker lock(&m_mutex);
    // A second registration of the same descriptor is ignored, and what the first one stored
    // stays.
    if (entryOf(iface))
        return;
    const int index = int(m_entries.size());
    // Starts with no action template, as RPC/encoded and without methods. Only the descriptor's
    // address is kept, so the descriptor must outlive its entry.
    m_entries.push_back(InterfaceEntry{&iface, ns, encoding, documentation, externalName, {}, false, {}});
    m_byInfo.insert(&iface, index);
    // The earlier interface keeps a name already taken. The new one can still be found by
    // descriptor, and by GUID if that is free.
    if (!m_byName.contains({ns, iface.name()}))
        m_byName.insert({ns, iface.name()}, index);
    if (!m_byGuid.contains(iface.guid()))
        m_byGuid.insert(iface.guid(), index);
}

void InvokableRegistry::registerDefaultSoapAction(const InterfaceInfo& iface, const QString& actionTemplate)
{
    QMutexLocker lock(&m_mutex);
    if (InterfaceEntry* e = entryOf(iface))
        e->soapActionTemplate = actionTemplate;
}

void InvokableRegistry::registerInvokeOptions(const InterfaceInfo& iface, InvokeOption option)
{
    QMutexLocker lock(&m_mutex);
    if (InterfaceEntry* e = entryOf(iface))
        e->document = option == InvokeOption::Document;
}

void InvokableRegistry::registerMethodInfo(const InterfaceInfo& iface, const QString& method, const QString& externalName,
                                           const QString& returnOptions, int resultElementOptions)
{
    QMutexLocker lock(&m_mutex);
    // Appends without looking for an entry of the same name, and method() returns the first match.
    // Method information therefore has to come before the parameter information of that method,
    // which would otherwise create an entry with empty options that hides this one.
    if (InterfaceEntry* e = entryOf(iface))
        e->methods.push_back(MethodEntry{method, externalName, returnOptions, resultElementOptions, {}});
}

void InvokableRegistry::registerParamInfo(const InterfaceInfo& iface, const QString& method, const QString& param,
                                          const QString& externalName, const QString& options, int elementOptions)
{
    QMutexLocker lock(&m_mutex);
    InterfaceEntry* e = entryOf(iface);
    if (!e)
        return;
    // Parameter information may come for a method without method information (RPC services).
    auto it = std::find_if(e->methods.begin(), e->methods.end(), [&](const MethodEntry& m) { return m.name == method; });
    if (it == e->methods.end()) {
        e->methods.push_back(MethodEntry{method, {}, {}, 0, {}});
        it = std::prev(e->methods.end());
    }
    it->params.push_back(ParamEntry{param, externalName, options, elementOptions});
}

// Runs with m_mutex already held; the mutex is not recursive, so locking here would deadlock.
// Walking the entries in order keeps the rule that the first registration wins. It reads each
// descriptor's name and GUID, so those still registered must be alive.
void InvokableRegistry::reindex()
{
    m_byInfo.clear();
    m_byName.clear();
    m_byGuid.clear();
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const InterfaceEntry& e = m_entries[size_t(i)];
        m_byInfo.insert(e.info, i);
        if (!m_byName.contains({e.ns, e.info->name()}))
            m_byName.insert({e.ns, e.info->name()}, i);
        if (!m_byGuid.contains(e.info->guid()))
            m_byGuid.insert(e.info->guid(), i);
    }
}

void InvokableRegistry::unregisterInterfaces(const QSet<const InterfaceInfo*>& ifaces)
{
    QMutexLocker lock(&m_mutex);
    // Erasing moves later entries down: with A, B and C at 0, 1 and 2, removing A leaves B at 0
    // and C at 1, and the old hash values would point to the wrong entries or past the end.
    std::erase_if(m_entries, [&](const InterfaceEntry& e) { return ifaces.contains(e.info); });
    reindex();
}

std::optional<InterfaceEntry> InvokableRegistry::entry(const InterfaceInfo& iface) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_byInfo.constFind(&iface);
    if (it == m_byInfo.cend())
        return std::nullopt;
    return m_entries[size_t(*it)];
}

std::optional<InterfaceEntry> InvokableRegistry::find(const QString& ns, const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_byName.constFind({ns, name});
    if (it == m_byName.cend())
        return std::nullopt;
    return m_entries[size_t(*it)];
}

std::optional<InterfaceEntry> InvokableRegistry::find(const QUuid& guid) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_byGuid.constFind(guid);
    if (it == m_byGuid.cend())
        return std::nullopt;
    return m_entries[size_t(*it)];
}

int InvokableRegistry::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}

QList<const InterfaceInfo*> InvokableRegistry::interfaces() const
{
    QMutexLocker lock(&m_mutex);
    QList<const InterfaceInfo*> result;
    for (const auto& e : m_entries)
        result << e.info;
    return result;
}

} // namespace vorne::soap
