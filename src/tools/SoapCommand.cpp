/*
 * Runs one vorne-soap command line, with results on out and complaints on err. Bindings are
 * registered first; then list walks them, while wsdl and call look up one interface by name. A
 * call builds a new request for the operation, fills it from JSON and name=value words, sends it
 * and prints the reply. Helpers report trouble by throwing, which runSoapCommand() turns into
 * status 1; misuse of the command line returns 2 through usage().
 */
#include "tools/SoapCommand.h"

#include "core/Catalogue.h"
#include "webservices/Bindings.h"
#include "webservices/RemotableJson.h"
#include "webservices/SoapClient.h"
#include "webservices/SoapFault.h"
#include "webservices/WsdlWriter.h"
#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace vorne::tools {

using namespace vorne::webservices;

namespace {

int usage(QTextStream& err)
{
    err << Catalogue::tr("uso: vorne-soap list\n"
                         "       vorne-soap wsdl INTERFACE\n"
                         "       vorne-soap call INTERFACE OPERACAO --endpoint URL [--timeout MS] [--ca ARQUIVO]\n"
                         "                  [--user USUARIO] [--json ARQUIVO] [nome=valor ...]\n"
                         "  --endpoint  endereço do serviço (http:// ou https://)\n"
                         "  --timeout   tempo máximo de espera da resposta, em milissegundos (padrão 60000)\n"
                         "  --ca        arquivo PEM com a autoridade certificadora própria do site\n"
                         "  --user      usuário da autenticação básica; a senha vem de VORNE_SOAP_PASSWORD\n"
                         "  --json      parâmetros da operação num objeto JSON ('-' lê da entrada)\n"
                         "A resposta sai em JSON; uma falha do serviço sai com o texto da falha e status 1.\n");
    return 2;
}

// The interface's descriptor (never null).
auto findInterface(const QString& name)
{
    // The first unit that knows the name wins; an unknown name throws, so callers dereference the
    // result directly.
    for (const auto& unit : bindingUnits())
        if (const auto* info = unit->interfaceInfo(name))
            return info;
    throw Exception(Catalogue::tr("Interface desconhecida: %1 (veja vorne-soap list)").arg(name));
}

void list(QTextStream& out)
{
    const auto& registry = soap::InvokableRegistry::instance();
    for (const auto& unit : bindingUnits()) {
        out << unit->name() << '\n';
        for (const soap::InterfaceInfo* info : unit->interfaces()) {
            // An interface without a registry entry is listed without its style and namespace.
            const auto entry = registry.entry(*info);
            out << "  " << info->name();
            if (entry)
                out << " (" << (entry->document ? "document/literal" : "rpc/encoded") << ", " << entry->ns << ')';
            out << '\n';
            for (const auto& op : info->operations())
                out << "    " << op.name << '\n';
        }
    }
}

QJsonObject readJson(const QString& path)
{
    QFile file;
    // The comma expression sets the file name before opening; both branches yield whether open
    // succeeded.
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        throw Exception(Catalogue::tr("Não foi possível ler %1: %2").arg(path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // An array such as [1] parses without error yet is refused, since parameters need names; the
    // message then shows {...} in place of a parser error.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Exception(Catalogue::tr("%1 não tem um objeto JSON: %2")
                            .arg(path, error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("{...}")));
    return document.object();
}

// args is a copy that takeFirst() eats from the front: interface, operation, then options and
// name=value words in any order. Nothing is looked up or sent until the whole line has been read.
int call(QStringList args, QTextStream& out, QTextStream& err)
{
    if (args.size() < 2)
        return usage(err);
    const QString interfaceName = args.takeFirst();
    const QString operationName = args.takeFirst();
    QString endpoint, json;
    soap::TransportSettings settings;
    QStringList values;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        const bool takesValue = arg == QLatin1String("--endpoint") || arg == QLatin1String("--timeout") ||
                                arg == QLatin1String("--ca") || arg == QLatin1String("--user") || arg == QLatin1String("--json");
        // Checked before the takeFirst() calls below, which need a non-empty list.
        if (takesValue && args.isEmpty())
            return usage(err);
        if (arg == QLatin1String("--endpoint")) {
            endpoint = args.takeFirst();
        } else if (arg == QLatin1String("--timeout")) {
            bool ok = false;
            settings.timeoutMs = args.takeFirst().toInt(&ok);
            // "abc" does not convert and "0" or "-5" is out of range; all of them end in the usage
            // text.
            if (!ok || settings.timeoutMs <= 0)
                return usage(err);
        } else if (arg == QLatin1String("--ca")) {
            settings.caFile = args.takeFirst();
        } else if (arg == QLatin1String("--user")) {
            settings.user = args.takeFirst();
            // Coming from the environment, the password stays out of the process's argument list;
            // an unset variable gives an empty one.
            settings.password = QProcessEnvironment::systemEnvironment().value(QStringLiteral("VORNE_SOAP_PASSWORD"));
        } else if (arg == QLatin1String("--json")) {
            json = args.takeFirst();
        } else if (arg.contains(QLatin1Char('=')) && !arg.startsWith(QLatin1String("--"))) {
            // Words starting with -- are kept out, so a misspelt option such as --tmeout=5 ends in
            // usage instead of becoming a parameter.
            values << arg;
        } else {
            return usage(err);
        }
    }
    if (endpoint.isEmpty())
        return usage(err);

    const SoapOperation operation(*findInterface(interfaceName), operationName);
    auto request = operation.newRequest();
    // JSON goes in first and the name=value words after it, in the order typed.
    if (!json.isEmpty())
        fillFromJson(*request, readJson(json));
    // Splitting at the first "=" leaves later ones in the value: filtro=a=b passes the name filtro
    // and the text a=b.
    for (const QString& value : values)
        setFromText(*request, value.section(QLatin1Char('='), 0, 0), value.section(QLatin1Char('='), 1));
    SoapClient client(QUrl(endpoint), settings);
    const SoapReply reply = client.invoke(operation, *request);
    out << QString::fromUtf8(remotableToJson(*reply.response)) << '\n';
    return 0;
}

} // namespace

int runSoapCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    if (args.isEmpty())
        return usage(err);
    const QString command = args.takeFirst();
    try {
        registerBindings();
        // Surplus words after the command fall through to the usage text.
        if (command == QLatin1String("list") && args.isEmpty()) {
            list(out);
            return 0;
        }
        if (command == QLatin1String("wsdl") && args.size() == 1) {
            out << QString::fromUtf8(writeWsdl(*findInterface(args.first())));
            return 0;
        }
        if (command == QLatin1String("call"))
            return call(args, out, err);
        return usage(err);
    } catch (const SoapFault& fault) {
        // A fault may carry a detail, printed on a line of its own; other exceptions show just
        // their message.
        err << fault.message() << '\n';
        if (!fault.detail().isEmpty())
            err << fault.detail() << '\n';
        return 1;
    } catch (const Exception& e) {
        err << e.message() << '\n';
        return 1;
    }
}

} // namespace vorne::tools
