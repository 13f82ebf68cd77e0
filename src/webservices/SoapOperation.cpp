#include "SoapOperation.h"
#include "core/Catalogue.h"
#include "core/Exception.h"
#include "soap/OptionsText.h"

namespace vorne::webservices {

using namespace vorne::soap;

namespace {
const QString envelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

InterfaceEntry registeredEntry(const InvokableRegistry& interfaces, const InterfaceInfo& iface)
{
    auto entry = interfaces.entry(iface);
    if (!entry)
        throw Exception(Catalogue::tr("Interface não registrada: %1").arg(iface.name()));
    return *entry;
}

const OperationDecl& declaredOperation(const InterfaceInfo& iface, const QString& operation)
{
    const OperationDecl* op = iface.operation(operation);
    if (!op)
        throw Exception(Catalogue::tr("%1 não tem a operação %2").arg(iface.name(), operation));
    return *op;
}
} // namespace

SoapOperation::SoapOperation(const InterfaceInfo& iface, const QString& operation, const InvokableRegistry& interfaces,
                             const RemotableTypeRegistry& types)
    : m_entry(registeredEntry(interfaces, iface)),
      m_operation(operation),
      m_request(operation),
      m_response(operation + QStringLiteral("Response")),
      m_codec(types)
{
    const OperationDecl& op = declaredOperation(iface, operation);
    const MethodEntry* method = m_entry.method(operation);
    // RPC parts are unqualified; document/literal parts live in the interface's namespace.
    const int styleBits = m_entry.document ? 0 : ElementOption::Unqualified;
    auto partOptions = [&](const QString& part, int& options, QString& itemName) {
        const ParamEntry* info = method ? method->param(part) : nullptr;
        options = (info ? info->elementOptions : 0) | styleBits;
        itemName = info ? optionValue(info->options, QStringLiteral("ArrayItemName")) : QString();
    };
    if (op.result) {
        const QString returnName = method ? optionValue(method->returnOptions, QStringLiteral("ReturnName")) : QString();
        m_resultName = !returnName.isEmpty() ? returnName
                       : m_entry.document  ? operation + QStringLiteral("Result")
                                           : QStringLiteral("return");
        int options;
        QString item;
        partOptions(m_resultName, options, item);
        m_response.addProperty(m_resultName, *op.result, options, item);
    }
    for (const ParamDecl& p : op.params) {
        int options;
        QString item;
        partOptions(p.name, options, item);
        if (p.direction != ParamDirection::Out)
            m_request.addProperty(p.name, p.type, options, item);
        if (p.direction != ParamDirection::In)
            m_response.addProperty(p.name, p.type, options, item);
    }
    m_codec.setNamespace(m_request, m_entry.ns);
    m_codec.setNamespace(m_response, m_entry.ns);
}

QByteArray SoapOperation::write(const Remotable& message, const QString& element) const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeNamespace(envelopeNs, QStringLiteral("soap"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    writer.writeStartElement(envelopeNs, QStringLiteral("Envelope"));
    writer.writeStartElement(envelopeNs, QStringLiteral("Body"));
    if (m_entry.document) {
        writer.writeStartElement(m_entry.ns, element);
    } else {
        writer.writeNamespace(m_entry.ns, QStringLiteral("m"));
        writer.writeStartElement(m_entry.ns, element);
    }
    m_codec.writeProperties(writer, message);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

std::unique_ptr<Remotable> SoapOperation::read(const QByteArray& envelope, const RemotableClass& cls, const QString& element) const
{
    QXmlStreamReader reader(envelope);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("Envelope") || reader.namespaceUri() != envelopeNs)
        throw Exception(Catalogue::tr("Resposta SOAP inválida: falta o envelope"));
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Body")) {
            reader.skipCurrentElement();
            continue;
        }
        if (!reader.readNextStartElement())
            break;
        if (reader.name() == QLatin1String("Fault") && reader.namespaceUri() == envelopeNs) {
            QString code, text;
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("faultstring"))
                    text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                else if (reader.name() == QLatin1String("faultcode"))
                    code = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    reader.skipCurrentElement();
            }
            throw Exception(Catalogue::tr("Falha no serviço (%1): %2").arg(code, text));
        }
        if (reader.name() != element)
            throw Exception(Catalogue::tr("Resposta SOAP inesperada: %1 em vez de %2").arg(reader.name().toString(), element));
        auto message = std::make_unique<Remotable>(cls);
        m_codec.readProperties(reader, *message);
        return message;
    }
    throw Exception(Catalogue::tr("Resposta SOAP inválida: %1")
                        .arg(reader.hasError() ? reader.errorString() : QStringLiteral("corpo vazio")));
}

QByteArray SoapOperation::writeRequest(const Remotable& request) const
{
    return write(request, m_operation);
}

QByteArray SoapOperation::writeResponse(const Remotable& response) const
{
    return write(response, m_operation + QStringLiteral("Response"));
}

std::unique_ptr<Remotable> SoapOperation::readRequest(const QByteArray& envelope) const
{
    return read(envelope, m_request, m_operation);
}

std::unique_ptr<Remotable> SoapOperation::readResponse(const QByteArray& envelope) const
{
    return read(envelope, m_response, m_operation + QStringLiteral("Response"));
}

} // namespace vorne::webservices
