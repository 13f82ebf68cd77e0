#include "Bindings.h"
#include "core/Exception.h"
#include <QMutex>

// The data files are resources of this static library: registered here explicitly, since the
// plug-in's load hook may run before the resource's own initialiser.
static void initBindingResources()
{
    Q_INIT_RESOURCE(webservices_bindings);
}

namespace vorne::webservices {

namespace {
const char* const unitNames[] = {
    "WSCargas", "WSCTe", "WSNFe", "WSMDFe", "ApisulLog", "WSIntegracaoRavex", "WS_PamCard",
    "U_AverbacaoSeguroATM", "WS_CEP", "WS_MDE", "InvoiceCareServices1", "WSIntegracaoSafeTrace",
    "U_RoterizacaoVisilogWS"};

QBasicMutex defaultsMutex; // no destructor: unregisterBindings may run at process end
bool defaultsRegistered = false;
} // namespace

const std::vector<std::unique_ptr<BindingUnit>>& bindingUnits()
{
    static const std::vector<std::unique_ptr<BindingUnit>> units = [] {
        initBindingResources();
        std::vector<std::unique_ptr<BindingUnit>> loaded;
        for (const char* name : unitNames)
            loaded.push_back(BindingUnit::load(QStringLiteral(":/webservices/bindings/%1.txt").arg(QLatin1String(name))));
        return loaded;
    }();
    return units;
}

const BindingUnit& bindingUnit(const QString& name)
{
    for (const auto& unit : bindingUnits())
        if (unit->name() == name)
            return *unit;
    throw Exception(QStringLiteral("Unidade de serviço desconhecida: %1").arg(name));
}

void registerBindings(soap::InvokableRegistry& interfaces, soap::RemotableTypeRegistry& types)
{
    for (const auto& unit : bindingUnits())
        unit->registerWith(interfaces, types);
}

void registerBindings()
{
    QMutexLocker lock(&defaultsMutex);
    if (defaultsRegistered)
        return;
    registerBindings(soap::InvokableRegistry::instance(), soap::RemotableTypeRegistry::instance());
    defaultsRegistered = true;
}

void unregisterBindings()
{
    QMutexLocker lock(&defaultsMutex);
    if (!defaultsRegistered)
        return;
    for (const auto& unit : bindingUnits())
        unit->unregisterFrom(soap::InvokableRegistry::instance(), soap::RemotableTypeRegistry::instance());
    defaultsRegistered = false;
}

} // namespace vorne::webservices
