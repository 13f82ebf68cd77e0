#pragma once
// The proxy of a registered interface at one endpoint: marshals a call of any of its operations
// (SoapOperation), posts it (soap::HttpTransport) and reads what the server answered. Calls never
// block the thread: call() returns at once and hands the outcome to a handler from the event loop;
// invoke() waits for it in a local event loop, for code outside the window's event loop (commands,
// batch jobs).
//
// Outcomes: the response message and the header objects read; a SoapFault when the server answered
// a fault (HTTP 500 or 200 alike); any other failure a vorne::Exception whose message names the
// endpoint and the operation.
#include "soap/HttpTransport.h"
#include "webservices/SoapOperation.h"
#include <exception>

namespace vorne::webservices {

struct SoapReply {
    std::unique_ptr<soap::Remotable> response;
    SoapOperation::ReadHeaders headers;
    std::exception_ptr error;   // set when the call failed; response is then empty
};

class SoapClient {
public:
    // Throws vorne::Exception on an endpoint that is not an http or https URL, or on an unreadable CA file.
    SoapClient(QUrl endpoint, soap::TransportSettings settings = {});

    // The operation, request and header objects must stay alive until done is called.
    void call(const SoapOperation& operation, const soap::Remotable& request, std::function<void(SoapReply)> done,
              const SoapOperation::Headers& headers = {});
    // Waits for the reply in a local event loop; throws what the reply's error holds.
    SoapReply invoke(const SoapOperation& operation, const soap::Remotable& request,
                     const SoapOperation::Headers& headers = {});

private:
    QUrl m_endpoint;
    soap::HttpTransport m_transport;
};

} // namespace vorne::webservices
