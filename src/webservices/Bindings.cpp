/*
 * Holds the process's binding units and puts their registrations into the registries or takes them
 * out again. The units are built from the compiled tables on first use and then shared by the
 * lookups and the registration calls. A mutex and a flag make registration into the process-wide
 * registries happen once until it is undone, while the overload taking registries bypasses both.
 */
#include "webservices/Bindings.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "webservices/BindingTables.h"
#include <QMutex>

namespace vorne::webservices {

namespace {
QBasicMutex defaultsMutex; // no destructor: unregisterBindings may run at process end
bool defaultsRegistered = false;
} // namespace

const std::vector<std::unique_ptr<BindingUnit>>& bindingUnits()
{
    // The language guarantees that a local static is initialised once, even when several threads
    // arrive together.
    static const std::vector<std::unique_ptr<BindingUnit>> units = [] {
        std::vector<std::unique_ptr<BindingUnit>> loaded;
        loaded.reserve(tables::unitCount);
        for (std::size_t i = 0; i < tables::unitCount; ++i)
            loaded.push_back(BindingUnit::fromTable(tables::units[i]));
        return loaded;
    }();
    return units;
}

const BindingUnit& bindingUnit(const QString& name)
{
    // The comparison is exact, including upper and lower case.
    for (const auto& unit : bindingUnits())
        if (unit->name() == name)
            return *unit;
    throw Exception(Catalogue::tr("Unidade de serviço desconhecida: %1").arg(name));
}

void registerBindings(soap::InvokableRegistry& interfaces, soap::RemotableTypeRegistry& types)
{
    for (const auto& unit : bindingUnits())
        unit->registerWith(interfaces, types);
}

void registerBindings()
{
    // The lock is held through the whole registration, so a second caller returns only when all
    // units are in place, not merely begun.
    QMutexLocker lock(&defaultsMutex);
    if (defaultsRegistered)
        return;
    registerBindings(soap::InvokableRegistry::instance(), soap::RemotableTypeRegistry::instance());
    defaultsRegistered = true;
}

void unregisterBindings()
{
    // Without an earlier registration this returns before touching units or registries. Clearing
    // the flag at the end lets registerBindings() work again.
    QMutexLocker lock(&defaultsMutex);
    if (!defaultsRegistered)
        return;
    for (const auto& unit : bindingUnits())
        unit->unregisterFrom(soap::InvokableRegistry::instance(), soap::RemotableTypeRegistry::instance());
    defaultsRegistered = false;
}

} // namespace vorne::webservices
