#pragma once
// The thirteen binding units and their start-up registrations. The plug-in calls registerBindings()
// while it loads and unregisterBindings() before it unloads: the registries live in the platform
// library, which outlives the plug-in, and must not keep pointers into an unloaded module.
#include "webservices/BindingUnit.h"

namespace vorne::webservices {

// Units in load order, built once from the tables the build compiled from the data files.
const std::vector<std::unique_ptr<BindingUnit>>& bindingUnits();
// Throws vorne::Exception for an unknown unit.
const BindingUnit& bindingUnit(const QString& name);

// Registers every unit into the process-wide registries; a second call does nothing.
void registerBindings();
void unregisterBindings();
// Registers every unit into the given registries (tests, benchmarks).
void registerBindings(soap::InvokableRegistry& interfaces, soap::RemotableTypeRegistry& types);

} // namespace vorne::webservices
