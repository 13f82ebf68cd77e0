/*
 * Sends SOAP requests over HTTP without blocking and hands each outcome to a callback. The
 * constructor prepares what the requests share: the proxy choice and any extra certificate
 * authorities. post then builds the request and ties a timer and the handlers to the reply, and
 * the finished handler turns the result into one HttpAnswer. Timeouts, certificate problems and
 * unexpected statuses arrive as text in its error field, not as exceptions.
 */
#include "soap/HttpTransport.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace vorne::soap {

namespace {
// The proxy each URL needs, as the environment says (no_proxy included); this machine itself is
// never reached through a proxy.
class EnvironmentProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.url().host();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

QString sslErrorsText(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& e : errors)
        texts << e.errorString();
    // Several certificates of a chain can raise the same error, which is then shown once.
    texts.removeDuplicates();
    return texts.join(QStringLiteral("; "));
}
} // namespace

HttpTransport::HttpTransport(TransportSettings settings)
    : m_settings(std::move(settings)), m_manager(std::make_unique<QNetworkAccessManager>())
{
    m_manager->setProxyFactory(new EnvironmentProxyFactory);   // the manager owns it
    // The finished handler deletes each reply itself.
    m_manager->setAutoDeleteReplies(false);
    if (!m_settings.caFile.isEmpty()) {
        // Loaded at construction, so a file without a PEM certificate fails here and not on the
        // first request.
        m_siteCa = QSslCertificate::fromPath(m_settings.caFile, QSsl::Pem);
        if (m_siteCa.isEmpty())
            throw Exception(Catalogue::tr("O arquivo %1 não tem nenhum certificado PEM de autoridade certificadora")
                                .arg(m_settings.caFile));
    }
}

HttpTransport::~HttpTransport() = default;

// Drops user name and password from the URL, as the result goes into error messages.
QString HttpTransport::shownEndpoint(const QUrl& endpoint)
{
    return endpoint.toString(QUrl::RemoveUserInfo);
}

void HttpTransport::post(const HttpPost& post, std::function<void(HttpAnswer)> done)
{
    QNetworkRequest request(post.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, post.contentType);
    // SOAP 1.1 sends the action quoted, an empty one as "".
    request.setRawHeader("SOAPAction", '"' + post.soapAction.toUtf8() + '"');
    // Redirects are not followed: a 302 comes back as the answer and is reported as an unexpected
    // status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Either value alone is enough to send the header; a user without a password is encoded as the
    // name followed by a colon.
    if (!m_settings.user.isEmpty() || !m_settings.password.isEmpty())
        request.setRawHeader("Authorization",
                             "Basic " + (m_settings.user + QLatin1Char(':') + m_settings.password).toUtf8().toBase64());
    if (!m_siteCa.isEmpty()) {
        // Starts from a copy of the default configuration, so the extra authorities are added to
        // the usual ones and apply to this request only.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_siteCa);
        request.setSslConfiguration(tls);
    }

    QNetworkReply* reply = m_manager->post(request, post.body);
    // As a child of the reply, the timer goes away with it and cannot fire on a deleted reply.
    auto timer = new QTimer(reply);
    timer->setSingleShot(true);
    // Shared pointers, because the handlers run after post has returned.
    auto timedOut = std::make_shared<bool>(false);
    auto sslErrors = std::make_shared<QString>();
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        // Aborting makes the reply emit finished, so the flag has to be set first for the handler
        // to report a timeout.
        reply->abort();
    });
    // The errors are only recorded, not ignored, so the connection still fails and finished
    // follows.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [sslErrors](const QList<QSslError>& errors) { *sslErrors = sslErrorsText(errors); });
    const QString endpoint = shownEndpoint(post.endpoint);
    const QString operation = post.operation;
    const int timeoutMs = m_settings.timeoutMs;
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, timedOut, sslErrors, endpoint, operation, timeoutMs, done = std::move(done)] {
        HttpAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // An aborted reply is already closed and has nothing to read.
        if (reply->isOpen())
            answer.body = reply->readAll();
        // The first match wins, so the specific causes come before the general ones: a timeout
        // also leaves a network error on the reply. Status 500 counts as an answer like 200,
        // because SOAP 1.1 sends its faults with it, and the caller finds the fault in the body.
        if (*timedOut)
            answer.error = Catalogue::tr("Tempo esgotado (%1 ms) esperando a resposta de %2 na operação %3")
                               .arg(QString::number(timeoutMs), endpoint, operation);
        else if (!sslErrors->isEmpty())
            answer.error = Catalogue::tr("O certificado de %1 não é confiável (%2) na operação %3")
                               .arg(endpoint, *sslErrors, operation);
        else if (reply->error() == QNetworkReply::ConnectionRefusedError)
            answer.error = Catalogue::tr("Conexão recusada por %1 na operação %2").arg(endpoint, operation);
        else if (answer.status == 0)
            answer.error = Catalogue::tr("Falha de comunicação com %1 na operação %2: %3")
                               .arg(endpoint, operation, reply->errorString());
        else if (answer.status != 200 && answer.status != 500)
            answer.error = Catalogue::tr("%1 respondeu HTTP %2 na operação %3")
                               .arg(endpoint, QString::number(answer.status), operation);
        // Deletion waits for the event loop, as the reply is still emitting its signal here.
        reply->deleteLater();
        done(std::move(answer));
    });
    // A timeout of zero or less means that this class sets no limit.
    if (m_settings.timeoutMs > 0)
        timer->start(m_settings.timeoutMs);
}

} // namespace vorne::soap
