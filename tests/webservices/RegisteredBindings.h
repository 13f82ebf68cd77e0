#pragma once
// The bindings registered as the library registers them, but into registries of the test's own
// (one set per test file, made at first use), with shorthands for an operation of a unit's
// interface and an empty object of a unit's class.
#include "soap/InvokableRegistry.h"
#include "soap/Remotable.h"
#include "soap/RemotableTypeRegistry.h"
#include "webservices/Bindings.h"
#include "webservices/SoapOperation.h"

#include <memory>

namespace vorne::webservices::test {

struct RegisteredBindings {
    soap::InvokableRegistry interfaces;
    soap::RemotableTypeRegistry types;
    RegisteredBindings() { registerBindings(interfaces, types); }

    SoapOperation operation(const char* unit, const char* iface, const char* op) const
    {
        return SoapOperation(*bindingUnit(QString::fromLatin1(unit)).interfaceInfo(QString::fromLatin1(iface)),
                             QString::fromLatin1(op), interfaces, types);
    }
};

inline std::unique_ptr<soap::Remotable> make(const char* unit, const char* cls)
{
    return std::make_unique<soap::Remotable>(
        *bindingUnit(QString::fromLatin1(unit)).remotableClass(QString::fromLatin1(cls)));
}

} // namespace vorne::webservices::test
