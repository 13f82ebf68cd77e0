#pragma once
// Registry of remotable types (XML types of classes, arrays, enumerations and aliases). Instance-based
// so tests can use fresh ones; instance() is the process-wide one the bindings fill at library load.
//
// Look-ups by namespace and XML name return the first registered match (a type class before its
// element class; the copy of the binding that registered first). Property names of a class that is
// not registered are ignored; otherwise every call adds an entry. One lock guards every call.
#include "soap/RemotableClass.h"
#include <QHash>
#include <QMutex>
#include <QSet>
#include <optional>

namespace vorne::soap {

enum class MultiRefMode { Default };

struct ExternalPropName {
    QString property;
    QString options;
};

struct RemotableTypeEntry {
    const XSTypeInfo* type = nullptr;
    QString ns;
    QString name;            // XML name
    QString externalName;
    bool isClass = false;
    bool isScalar = false;
    MultiRefMode multiRef = MultiRefMode::Default;
    std::vector<ExternalPropName> propNames;

    // Options text of the last entry for a property, empty when none.
    QString propertyOptions(const QString& property) const;
};

class RemotableTypeRegistry {
public:
    RemotableTypeRegistry() = default;
    RemotableTypeRegistry(const RemotableTypeRegistry&) = delete;
    RemotableTypeRegistry& operator=(const RemotableTypeRegistry&) = delete;

    static RemotableTypeRegistry& instance();

    void registerXSInfo(const XSTypeInfo& type, const QString& ns, const QString& name, const QString& externalName = {});
    void registerXSClass(const RemotableClass& cls, const QString& ns, const QString& name,
                         const QString& externalName = {}, bool isScalar = false,
                         MultiRefMode multiRef = MultiRefMode::Default);
    void registerExternalPropName(const RemotableClass& cls, const QString& property, const QString& options);

    // Drops the entries of types whose descriptors are about to go (a binding module unloading).
    void unregisterTypes(const QSet<const XSTypeInfo*>& types);

    std::optional<RemotableTypeEntry> find(const QString& ns, const QString& name) const;
    std::optional<RemotableTypeEntry> find(const XSTypeInfo& type) const;
    int count() const;
    // Every entry in registration order (copies).
    std::vector<RemotableTypeEntry> entries() const;

private:
    void add(RemotableTypeEntry entry);

    mutable QMutex m_mutex;
    std::vector<RemotableTypeEntry> m_entries;
    QHash<QPair<QString, QString>, int> m_byName;
    QHash<const XSTypeInfo*, int> m_byType;
};

} // namespace vorne::soap
