// vorne-soap list | wsdl INTERFACE | call INTERFACE OPERATION --endpoint URL [options] [name=value ...]
// The SOAP interfaces the library registers, by hand: lists them, writes their WSDL, calls an
// operation and prints the response as JSON.
#include <QCoreApplication>
#include <QTextStream>

#include "lang/QtTranslations.h"
#include "tools/SoapCommand.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // No session here: the command speaks the workstation's language.
    vorne::lang::QtTranslations::setLanguage(vorne::lang::QtTranslations::workstationLanguage());
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return vorne::tools::runSoapCommand(args, out, err);
}
