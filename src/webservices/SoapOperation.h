#pragma once
// One operation of a registered interface, ready to marshal: builds its request and response
// messages as remotable objects (one property per part, with the element information registered
// for the parameters and the result) and writes and reads SOAP 1.1 envelopes for them.
// Document/literal interfaces wrap the parts in the operation element of the interface's namespace;
// the others (RPC) write unqualified parts. Envelopes are written in the interface's registered
// encoding (characters it cannot hold as character references). SOAP headers are remotable objects
// of registered classes, written and read under their XML names. Replies are read whole: SOAP 1.1
// multi-references are followed, a fault raises SoapFault, and a reply whose body element is not
// the expected one in the interface's namespace is an error. No network: SoapClient sends.
//
// Message objects refer to this operation's message classes: they must not outlive it.
#include "soap/InvokableRegistry.h"
#include "webservices/XmlValueCodec.h"

namespace vorne::webservices {

class SoapOperation {
public:
    // Throws vorne::Exception when the interface is not registered or has no such operation.
    SoapOperation(const soap::InterfaceInfo& iface, const QString& operation,
                  const soap::InvokableRegistry& interfaces = soap::InvokableRegistry::instance(),
                  const soap::RemotableTypeRegistry& types = soap::RemotableTypeRegistry::instance());

    const QString& name() const { return m_operation; }
    QString soapAction() const { return m_entry.soapAction(m_operation); }
    // Element name of the result part (empty when the operation returns nothing).
    const QString& resultName() const { return m_resultName; }

    // Input parts (in and in/out parameters), in parameter order.
    std::unique_ptr<soap::Remotable> newRequest() const { return std::make_unique<soap::Remotable>(m_request); }
    // The result part, then in/out and out parameters.
    std::unique_ptr<soap::Remotable> newResponse() const { return std::make_unique<soap::Remotable>(m_response); }
    // The message classes: one property per part, with its element options and item name.
    const soap::RemotableClass& requestClass() const { return m_request; }
    const soap::RemotableClass& responseClass() const { return m_response; }
    const XmlValueCodec& codec() const { return m_codec; }

    // The Content-Type of the envelopes: text/xml with the interface's encoding.
    QByteArray contentType() const;

    using Headers = std::vector<const soap::Remotable*>;
    using ReadHeaders = std::vector<std::unique_ptr<soap::Remotable>>;

    QByteArray writeRequest(const soap::Remotable& request, const Headers& headers = {}) const;
    QByteArray writeResponse(const soap::Remotable& response, const Headers& headers = {}) const;
    // Throw SoapFault on a SOAP fault and vorne::Exception on a malformed or unexpected envelope.
    // Header elements of registered classes go to headers when given; others are left out. Bytes
    // without an XML declaration are read in charset when given (the HTTP Content-Type's).
    std::unique_ptr<soap::Remotable> readRequest(const QByteArray& envelope) const;
    std::unique_ptr<soap::Remotable> readResponse(const QByteArray& envelope, ReadHeaders* headers = nullptr,
                                                  const QByteArray& charset = {}) const;

private:
    QByteArray write(const soap::Remotable& message, const QString& element, const Headers& headers) const;
    std::unique_ptr<soap::Remotable> read(const QByteArray& envelope, const soap::RemotableClass& cls,
                                          const QString& element, ReadHeaders* headers, const QByteArray& charset) const;
    QByteArray encode(const QString& xml) const;

    soap::InterfaceEntry m_entry;
    QString m_operation;
    QString m_resultName;
    soap::RemotableClass m_request;
    soap::RemotableClass m_response;
    const soap::RemotableTypeRegistry& m_types;
    XmlValueCodec m_codec;
    QString m_encoding;   // the XML name of the envelopes' encoding
};

} // namespace vorne::webservices
