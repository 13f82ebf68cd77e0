/*
 * Keeps type registrations in a vector, with hashes from namespace and name and from type address
 * to positions in it. The first registration of a key wins a look-up, yet every registration is
 * kept, so one type may be registered under several names. Property options are attached after the
 * class is registered. The public members lock the mutex themselves or through add(), and look-ups
 * return copies.
 */
#include "soap/RemotableTypeRegistry.h"

namespace vorne::soap {

QString RemotableTypeEntry::propertyOptions(const QString& property) const
{
    // Searches backwards, so the latest registration for a property overrides earlier ones.
    for (auto it = propNames.rbegin(); it != propNames.rend(); ++it)
        if (it->property == property)
            return it->options;
    return {};
}

RemotableTypeRegistry& RemotableTypeRegistry::instance()
{
    static RemotableTypeRegistry registry;
    return registry;
}

// Takes the lock itself, so it must not be called with m_mutex held.
void RemotableTypeRegistry::add(RemotableTypeEntry entry)
{
    QMutexLocker lock(&m_mutex);
    const int index = int(m_entries.size());
    const QPair<QString, QString> key{entry.ns, entry.name};
    // A type registered under two names is found by either name, while the look-up by type gives
    // the first entry.
    if (!m_byName.contains(key))
        m_byName.insert(key, index);
    if (!m_byType.contains(entry.type))
        m_byType.insert(entry.type, index);
    // Comes last because the move empties the entry whose namespace, name and type the lines above
    // read.
    m_entries.push_back(std::move(entry));
}

void RemotableTypeRegistry::registerXSInfo(const XSTypeInfo& type, const QString& ns, const QString& name, const QString& externalName)
{
    add(RemotableTypeEntry{&type, ns, name, externalName, false, false, MultiRefMode::Default, {}});
}

void RemotableTypeRegistry::registerXSClass(const RemotableClass& cls, const QString& ns, const QString& name,
                                            const QString& externalName, bool isScalar, MultiRefMode multiRef)
{
    add(RemotableTypeEntry{&cls, ns, name, externalName, true, isScalar, multiRef, {}});
}

void RemotableTypeRegistry::registerExternalPropName(const RemotableClass& cls, const QString& property, const QString& options)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_byType.constFind(&cls);
    // Options for a class not yet registered are dropped, so registerXSClass has to come first.
    // With several entries for one class, only the first receives them.
    if (it == m_byType.cend())
        return;
    m_entries[size_t(*it)].propNames.push_back(ExternalPropName{property, options});
}

void RemotableTypeRegistry::unregisterTypes(const QSet<const XSTypeInfo*>& types)
{
    QMutexLocker lock(&m_mutex);
    // Compares addresses only and drops every entry of a type, under whatever name. The remaining
    // entries shift down, so both hashes are rebuilt before the lock is released; a name that had
    // been hidden by a removed entry now leads to the next one registered.
    std::erase_if(m_entries, [&](const RemotableTypeEntry& e) { return types.contains(e.type); });
    m_byName.clear();
    m_byType.clear();
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const RemotableTypeEntry& e = m_entries[size_t(i)];
        if (!m_byName.contains({e.ns, e.name}))
            m_byName.insert({e.ns, e.name}, i);
        if (!m_byType.contains(e.type))
            m_byType.insert(e.type, i);
    }
}

std::optional<RemotableTypeEntry> RemotableTypeRegistry::find(const QString& ns, const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_byName.constFind({ns, name});
    if (it == m_byName.cend())
        return std::nullopt;
    return m_entries[size_t(*it)];
}

std::optional<RemotableTypeEntry> RemotableTypeRegistry::find(const XSTypeInfo& type) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_byType.constFind(&type);
    if (it == m_byType.cend())
        return std::nullopt;
    return m_entries[size_t(*it)];
}

int RemotableTypeRegistry::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}

// The copy lets the caller walk the entries without holding the lock; later registrations do not
// show in it.
std::vector<RemotableTypeEntry> RemotableTypeRegistry::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

} // namespace vorne::soap
