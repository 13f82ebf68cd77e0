#pragma once
// vorne-soap: the registered SOAP interfaces by hand. `list` shows the binding units, their
// interfaces and operations; `wsdl INTERFACE` writes an interface's WSDL; `call` calls one operation
// at an endpoint and prints the response as JSON. Returns the exit status: 0 done, 1 the call or
// the service failed (fault text on err), 2 wrong usage.
#include <QStringList>
#include <QTextStream>

namespace vorne::tools {

int runSoapCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace vorne::tools
