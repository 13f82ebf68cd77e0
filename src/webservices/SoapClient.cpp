/*
 * Sends a SOAP operation over HTTP and turns what comes back into one reply that holds either a
 * response with its headers or an error. A call writes the request, posts it and, when the answer
 * arrives, reads the body through the same operation object. Exceptions raised while writing or
 * reading are stored in the reply, so the handler gets them as data; the waiting variant rethrows
 * them to its caller.
 */
#include "webservices/SoapClient.h"

#include "core/Catalogue.h"
#include "webservices/SoapFault.h"
#include <QEventLoop>
#include <QTimer>

namespace vorne::webservices {

namespace {
// Takes the charset parameter without its quotes: text/xml; charset="ISO-8859-1" gives ISO-8859-1.
// The result is empty when the header names no charset.
QByteArray charsetOf(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset="))
            return p.mid(8).replace('"', "");
    }
    return {};
}

// Runs in the constructor's initializer list, so a bad endpoint throws before the transport is
// built.
QUrl checkedEndpoint(QUrl endpoint)
{
    const QString scheme = endpoint.scheme().toLower();
    if (!endpoint.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || endpoint.host().isEmpty())
        throw Exception(Catalogue::tr("Endereço de serviço inválido: %1 (use http:// ou https://)")
                            .arg(soap::HttpTransport::shownEndpoint(endpoint)));
    return endpoint;
}
} // namespace

SoapClient::SoapClient(QUrl endpoint, soap::TransportSettings settings)
    : m_endpoint(checkedEndpoint(std::move(endpoint))), m_transport(std::move(settings))
{
}

void SoapClient::call(const SoapOperation& operation, const soap::Remotable& request, std::function<void(SoapReply)> done,
                      const SoapOperation::Headers& headers)
{
    soap::HttpPost post;
    post.endpoint = m_endpoint;
    post.operation = operation.name();
    post.soapAction = operation.soapAction();
    post.contentType = operation.contentType();
    try {
        post.body = operation.writeRequest(request, headers);
    } catch (...) {
        // Even a request that cannot be written is answered from the event loop, as every call is.
        QTimer::singleShot(0, [done = std::move(done), error = std::current_exception()] {
            done(SoapReply{nullptr, {}, error});
        });
        return;
    }
    const QString endpoint = soap::HttpTransport::shownEndpoint(m_endpoint);
    m_transport.post(post, [&operation, endpoint, done = std::move(done)](soap::HttpAnswer answer) {
        SoapReply reply;
        try {
            // Below 400 the transport's error is the whole outcome; from 400 up the body is read
            // first, since it may hold a fault.
            if (!answer.error.isEmpty() && answer.status < 400)
                throw Exception(answer.error);
            try {
                reply.response = operation.readResponse(answer.body, &reply.headers, charsetOf(answer.contentType));
                if (!answer.error.isEmpty())
                    throw Exception(answer.error);
            } catch (const SoapFault&) {
                // Some servers answer a client's fault with HTTP 400: the fault is still what happened.
                throw;
            } catch (const Exception& e) {
                if (!answer.error.isEmpty())
                    throw Exception(answer.error);
                // Not a SOAP answer (an HTML error page, a proxy's notice) or not the one expected.
                throw Exception(Catalogue::tr("Resposta de %1 na operação %2 não é a esperada (HTTP %3): %4")
                                    .arg(endpoint, operation.name(), QString::number(answer.status), e.message()));
            }
        } catch (...) {
            // The response may already be filled when a later step throws, as with an HTTP 500
            // whose body reads well but is no fault. A failed reply carries only the error.
            reply.response.reset();
            reply.headers.clear();
            reply.error = std::current_exception();
        }
        done(std::move(reply));
    });
}

SoapReply SoapClient::invoke(const SoapOperation& operation, const soap::Remotable& request, const SoapOperation::Headers& headers)
{
    QEventLoop loop;
    std::optional<SoapReply> result;
    call(operation, request, [&](SoapReply reply) {
        result = std::move(reply);
        loop.quit();
    }, headers);
    // A quit() made before exec() would be lost and the wait would not end, so the loop runs only
    // while there is no result.
    if (!result)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (result->error)
        std::rethrow_exception(result->error);
    return std::move(*result);
}

} // namespace vorne::webservices
