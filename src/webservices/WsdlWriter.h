#pragma once
// WSDL 1.1 of a registered interface, as the runtime speaks it: a schema per namespace with the
// types its operations reach (classes with their bases, arrays under their item names,
// enumerations, aliases), the wrapper elements of document/literal operations, the messages, port
// type, SOAP binding (actions, style, use) and a service whose address is a placeholder, so that a
// site can check the interface with its own tools.
#include "soap/InterfaceInfo.h"
#include "soap/InvokableRegistry.h"
#include "soap/RemotableTypeRegistry.h"

namespace vorne::webservices {

// The service address written in the WSDL: each caller gives its own endpoint.
inline constexpr char kWsdlPlaceholderAddress[] = "http://localhost/servico";

// Throws vorne::Exception when the interface or a type it reaches is not registered.
QByteArray writeWsdl(const soap::InterfaceInfo& iface,
                     const soap::InvokableRegistry& interfaces = soap::InvokableRegistry::instance(),
                     const soap::RemotableTypeRegistry& types = soap::RemotableTypeRegistry::instance());

} // namespace vorne::webservices
