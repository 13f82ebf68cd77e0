// What the bindings add to library load, and what a type look-up costs over the full registry.
#include "Bindings.h"
#include <QDir>
#include <benchmark/benchmark.h>

using namespace vorne::soap;
using namespace vorne::webservices;

// Load without the bindings: the registries exist, nothing is registered.
static void BM_LoadWithoutRegistration(benchmark::State& state)
{
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        benchmark::DoNotOptimize(types.count() + interfaces.count());
    }
}
BENCHMARK(BM_LoadWithoutRegistration)->Unit(benchmark::kMicrosecond);

// Load with the bindings: read the thirteen data files and make every registration.
static void BM_LoadWithRegistration(benchmark::State& state)
{
    const QStringList files = QDir(QStringLiteral(":/webservices/bindings")).entryList(QDir::Files);
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        std::vector<std::unique_ptr<BindingUnit>> units;
        for (const QString& file : files) {
            units.push_back(BindingUnit::load(QStringLiteral(":/webservices/bindings/") + file));
            units.back()->registerWith(interfaces, types);
        }
        benchmark::DoNotOptimize(types.count());
    }
}
BENCHMARK(BM_LoadWithRegistration)->Unit(benchmark::kMillisecond);

// The registrations alone, units already read.
static void BM_RegistrationOnly(benchmark::State& state)
{
    bindingUnits();
    for (auto _ : state) {
        InvokableRegistry interfaces;
        RemotableTypeRegistry types;
        registerBindings(interfaces, types);
        benchmark::DoNotOptimize(types.count());
    }
}
BENCHMARK(BM_RegistrationOnly)->Unit(benchmark::kMillisecond);

// Look-up by namespace and XML name over the full registry, cycling through every registered key.
static void BM_LookupByNamespaceAndName(benchmark::State& state)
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
BENCHMARK(BM_LookupByNamespaceAndName);

BENCHMARK_MAIN();
