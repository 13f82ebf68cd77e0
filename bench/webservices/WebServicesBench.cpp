// What the bindings add to library load, and what a type look-up costs over the full registry.
// Load with the bindings builds the thirteen units from the tables the build compiled and makes
// every registration; its peer is the load of an empty module (the registries alone). The units
// parsed from their data files, as loading once did, are measured beside it.
#include "BenchReport.h"
#include "webservices/Bindings.h"
#include "webservices/BindingTables.h"
#include <QDir>

using namespace vorne::soap;
using namespace vorne::webservices;

namespace {

// Load without the bindings: the registries exist, nothing is registered.
void loadEmpty(benchmark::State& state)
{
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        benchmark::DoNotOptimize(types.count() + interfaces.count());
    }
}

// Load with the bindings: every unit built from its tables and registered.
void loadWithRegistrations(benchmark::State& state)
{
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        std::vector<std::unique_ptr<BindingUnit>> units;
        for (std::size_t i = 0; i < tables::unitCount; ++i) {
            units.push_back(BindingUnit::fromTable(tables::units[i]));
            units.back()->registerWith(interfaces, types);
        }
        benchmark::DoNotOptimize(types.count());
    }
}

// The same, parsing the data files instead (the source files of this checkout).
void loadParsingDataFiles(benchmark::State& state)
{
    const QDir dir(QStringLiteral(VORNE_BINDINGS_DIR));
    std::vector<QString> files;
    for (const auto& unit : bindingUnits())
        files.push_back(dir.filePath(unit->name() + QStringLiteral(".txt")));
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        std::vector<std::unique_ptr<BindingUnit>> units;
        for (const QString& file : files) {
            units.push_back(BindingUnit::load(file));
            units.back()->registerWith(interfaces, types);
        }
        benchmark::DoNotOptimize(types.count());
    }
}

// The registrations alone, units already built.
void registrationsOnly(benchmark::State& state)
{
    bindingUnits();
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        registerBindings(interfaces, types);
        benchmark::DoNotOptimize(types.count());
    }
}

// Look-up by namespace and XML name over the full registry, cycling through every registered key.
void lookupByNamespaceAndName(benchmark::State& state)
{
    InvokableRegistry interfaces;
    RemotableTypeRegistry types;
    registerBindings(interfaces, types);
    std::vector<std::pair<QString, QString>> keys;
    for (const auto& e : types.entries())
        keys.emplace_back(e.ns, e.name);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [ns, name] = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(types.find(ns, name));
    }
    state.counters["entries"] = double(keys.size());
}

} // namespace

BENCHMARK(loadEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadWithRegistrations)->Unit(benchmark::kMillisecond);
BENCHMARK(loadParsingDataFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(registrationsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(lookupByNamespaceAndName);

int main(int argc, char** argv)
{
    vorne::bench::Figures figures;
    if (!figures.run(argc, argv))
        return 1;
    const double empty = figures.ns("loadEmpty"), loaded = figures.ns("loadWithRegistrations");
    if (empty > 0 && loaded > 0)
        std::printf("%-58s %6.2f ms (goal: at most 3 ms) %s\n", "Load with every registration over an empty module:",
                    (loaded - empty) / 1e6, loaded - empty <= 3e6 ? "met" : "NOT MET");
    figures.ratio("Load from compiled tables / parsing the data files:", "loadWithRegistrations", "loadParsingDataFiles", 1.0);
    if (const double lookup = figures.ns("lookupByNamespaceAndName"); lookup > 0)
        std::printf("%-58s %6.0f ns (goal: at most 200 ns) %s\n", "Registry look-up by namespace and name:", lookup,
                    lookup <= 200 ? "met" : "NOT MET");
    benchmark::Shutdown();
    return 0;
}
