#pragma once
// One operation of a registered interface, ready to marshal: builds its request and response
// messages as remotable objects (one property per part, with the element information registered
// for the parameters and the result) and writes and reads SOAP 1.1 envelopes for them.
// Document/literal interfaces wrap the parts in the operation element of the interface's namespace;
// the others (RPC) write unqualified parts. No network: the caller sends the bytes and soapAction().
//
// Message objects refer to this operation's message classes: they must not outlive it.
#include "XmlValueCodec.h"
#include "soap/InvokableRegistry.h"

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

    QByteArray writeRequest(const soap::Remotable& request) const;
    QByteArray writeResponse(const soap::Remotable& response) const;
    // Throw vorne::Exception with the fault text on a SOAP fault, or on a malformed envelope.
    std::unique_ptr<soap::Remotable> readRequest(const QByteArray& envelope) const;
    std::unique_ptr<soap::Remotable> readResponse(const QByteArray& envelope) const;

private:
    QByteArray write(const soap::Remotable& message, const QString& element) const;
    std::unique_ptr<soap::Remotable> read(const QByteArray& envelope, const soap::RemotableClass& cls,
                                          const QString& element) const;

    soap::InterfaceEntry m_entry;
    QString m_operation;
    QString m_resultName;
    soap::RemotableClass m_request;
    soap::RemotableClass m_response;
    XmlValueCodec m_codec;
};

} // namespace vorne::webservices
