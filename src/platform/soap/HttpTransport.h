#pragma once
// The HTTP side of a SOAP call: posts one envelope to an endpoint and hands back what the server
// answered, never blocking the thread it runs on. Proxy from the environment (http_proxy,
// https_proxy, no_proxy), TLS checked against the system's certificates plus a site's own CA when
// one is given, basic authentication when the site needs it, and a time limit per call.
//
// Failures that leave no HTTP answer (time limit, refused connection, untrusted certificate, unknown
// host) and HTTP statuses other than 200 and 500 come back as a worded error naming the endpoint
// and the operation; an HTTP 500 carries its body, which holds the fault.
#include <QByteArray>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace vorne::soap {

struct TransportSettings {
    int timeoutMs = 60000;
    // PEM file with a site's own certificate authority, trusted besides the system's.
    QString caFile;
    // Basic authentication; the password is sent in the Authorization header and nowhere else.
    QString user;
    QString password;
};

struct HttpPost {
    QUrl endpoint;
    QString operation;      // for the messages
    QString soapAction;
    QByteArray contentType; // with its charset
    QByteArray body;
};

struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QString error;          // empty when the server answered 200 or 500
};

class HttpTransport {
public:
    // Throws vorne::Exception when the CA file holds no certificate.
    explicit HttpTransport(TransportSettings settings = {});
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Calls done once, from the event loop of this thread. A call still on its way when the
    // transport is destroyed is dropped without calling done.
    void post(const HttpPost& post, std::function<void(HttpAnswer)> done);

    // Endpoint text for messages: the URL without its user and password.
    static QString shownEndpoint(const QUrl& endpoint);

private:
    TransportSettings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QList<QSslCertificate> m_siteCa;
};

} // namespace vorne::soap
