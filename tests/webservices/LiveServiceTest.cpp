// Calls through the SOAP runtime to real services (python3-spyne on 127.0.0.1, soap_services.py).
#include "RegisteredBindings.h"
#include "SpyneServer.h"
#include "webservices/Bindings.h"
#include "webservices/SoapClient.h"
#include "webservices/SoapFault.h"
#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorne::soap;
using namespace vorne::webservices;
using vorne::webservices::test::make;

namespace {
const QString tempuri = QStringLiteral("http://tempuri.org/");

// The bindings, plus the header the test invoice service reads and answers.
struct Registered : test::RegisteredBindings {
    RemotableClass autenticacao{QStringLiteral("Autenticacao")};
    Registered()
    {
        // Plain text needs no class, hence the null pointer. Both elements are optional, so a
        // header may carry just one of them.
        autenticacao.addProperty(QStringLiteral("Usuario"), XsTypeRef{XsKind::String, nullptr}, ElementOption::Optional);
        autenticacao.addProperty(QStringLiteral("Token"), XsTypeRef{XsKind::String, nullptr}, ElementOption::Optional);
        // A header whose class is not registered cannot be written: CallsDoNotBlock gets "Tipo não
        // registrado" for one. The properties are added before the class is registered.
        types.registerXSClass(autenticacao, tempuri, QStringLiteral("Autenticacao"));
    }
};
// Built on first use and then shared by all tests in the program, so a test must not change what
// is registered in it.
Registered& registered()
{
    static Registered r;
    return r;
}

// Turns a thrown vorne::Exception into its message. Other exceptions pass through and fail the
// test, and a call that succeeds gives a text that matches no expected error.
QString errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vorne::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nenhum erro)");
}

// Listening without a port number makes the system choose a free one. The probe closes when the
// function returns, which leaves a port where connections are refused.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}
} // namespace

// One server process serves the whole suite: it starts before the first test and stops after the
// last, so tests share whatever state it keeps.
class LiveService : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new SpyneServer; }
    static void TearDownTestSuite()
    {
        delete s_server;
        // Cleared so that a repeated run of the suite never sees the deleted server.
        s_server = nullptr;
    }
    // A constructor cannot return a failure, so a server that did not start is noticed here. A
    // fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(s_server->error().isEmpty()) << s_server->error().toStdString(); }
    static QUrl url(const char* path) { return QUrl(s_server->url(QString::fromLatin1(path))); }

    // Static because the suite-level functions run without a fixture object.
    static SpyneServer* s_server;
};
SpyneServer* LiveService::s_server = nullptr;

TEST_F(LiveService, DocumentLiteralWithNestedObjectsAndArrays)
{
    const SoapOperation op = registered().operation("WS_PamCard", "WSTransacional", "execute");
    auto request = op.newRequest();
    auto transaction = make("WS_PamCard", "requestTO");
    transaction->setValue(QStringLiteral("context"), QStringLiteral("FindCard"));
    // The second key has an accent, so it also checks that text outside ASCII survives both
    // directions; fromUtf8 decodes the bytes of the literal.
    for (const char* key : {"viagem.id", "viagem.cartão"}) {
        auto field = make("WS_PamCard", "fieldTO");
        field->setValue(QStringLiteral("key"), QString::fromUtf8(key));
        field->setValue(QStringLiteral("value"), QStringLiteral("7"));
        // The list takes over the object, so field must not be used after the move. The same holds
        // for transaction once it is set as arg0.
        transaction->appendObject(QStringLiteral("fields"), std::move(field));
    }
    request->setObject(QStringLiteral("arg0"), std::move(transaction));

    SoapClient client(url("/pamcard"));
    const SoapReply reply = client.invoke(op, *request);
    const auto& fields = reply.response->objects(QStringLiteral("return"));
    ASSERT_EQ(fields.size(), 3u);
    // The context comes back as a first entry, followed by the two fields in the order sent. The
    // "!" is added by the service, which shows that the values were read there and not merely kept
    // on this side.
    const QStringList expected{QStringLiteral("contexto=FindCard"), QStringLiteral("viagem.id=7!"), QStringLiteral("viagem.cartão=7!")};
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i]->value(QStringLiteral("key")).toString() + QLatin1Char('=') + fields[i]->value(QStringLiteral("value")).toString(),
                  expected[qsizetype(i)]);
}

TEST_F(LiveService, StrictlyValidatedServiceReadsAndAnswersHeaders)
{
    const SoapOperation op = registered().operation("InvoiceCareServices1", "InvoiceCareServicesSoap", "ObterDadosNFe");
    auto request = op.newRequest();
    request->setValue(QStringLiteral("userName"), QStringLiteral("ana"));
    request->setValue(QStringLiteral("chaveNFe"), QStringLiteral("4321"));
    // Built from the very class object that was registered. It is passed by address, so it has to
    // outlive the call.
    Remotable header(registered().autenticacao);
    header.setValue(QStringLiteral("Usuario"), QStringLiteral("ana"));
    header.setValue(QStringLiteral("Token"), QStringLiteral("t1"));

    SoapClient client(url("/invoice"));
    const SoapReply reply = client.invoke(op, *request, {&header});
    EXPECT_EQ(reply.response->value(QStringLiteral("ObterDadosNFeResult")).toString(), QStringLiteral("NFe 4321 de ana"));
    ASSERT_EQ(reply.headers.size(), 1u);
    // The service derives the new token from the one sent: t1 comes back as renovado-t1. This one
    // value proves that the header was read there and that the answering header was decoded here.
    EXPECT_EQ(reply.headers[0]->value(QStringLiteral("Token")).toString(), QStringLiteral("renovado-t1"));
}

// The same array of structures, answered plainly and as SOAP 1.1 multi-references.
TEST_F(LiveService, RpcArrayReadsWholePlainOrByReference)
{
    // Both paths must give identical objects, so the caller need not know which form the service
    // used. The trace names the path when a check fails.
    for (const char* path : {"/cep", "/cep-multiref"}) {
        SCOPED_TRACE(path);
        const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
        auto request = op.newRequest();
        request->setValue(QStringLiteral("cep"), QStringLiteral("90010-000"));
        SoapClient client(url(path));
        const SoapReply reply = client.invoke(op, *request);
        const auto& items = reply.response->objects(QStringLiteral("return"));
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->value(QStringLiteral("bairro")).toString(), QStringLiteral("Centro Histórico"));
        EXPECT_EQ(items[1]->value(QStringLiteral("endereco")).toString(), QStringLiteral("Avenida Borges de Medeiros"));
        EXPECT_EQ(items[1]->value(QStringLiteral("cep")).toString(), QStringLiteral("90010-000"));
        // Present and empty: an empty text, not null.
        EXPECT_TRUE(items[1]->value(QStringLiteral("bairro")).isValid());
        EXPECT_EQ(items[1]->value(QStringLiteral("bairro")).toString(), QString());
    }
}

// The service echoes the Content-Type it got and what it read: both need ISO-8859-1 done right,
// and a character outside Latin-1 must arrive too.
TEST_F(LiveService, Iso88591ServiceGetsItsEncoding)
{
    const SoapOperation op = registered().operation("U_AverbacaoSeguroATM", "ATMWebSvrPortType", "averbaCTe");
    auto request = op.newRequest();
    request->setValue(QStringLiteral("usuario"), QStringLiteral("joão"));
    request->setValue(QStringLiteral("xmlCTe"), QStringLiteral("<CTe>São Paulo — ação</CTe>"));
    // Written separately to look at the bytes, because the echoed answer alone would not show
    // them. Writing leaves the request usable, and invoke() gets the same one below.
    const QByteArray body = op.writeRequest(*request);
    EXPECT_TRUE(body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << body.constData();
    // In ISO-8859-1 the ã is the single byte E3, where UTF-8 would have two. The escape ends at
    // the "o", which is not a hexadecimal digit.
    EXPECT_TRUE(body.contains("jo\xe3o")) << body.constData();

    SoapClient client(url("/atm"));
    const SoapReply reply = client.invoke(op, *request);
    // Three parts joined by "|": the Content-Type received, usuario and xmlCTe. The CTe markup
    // returns as plain text, so it was escaped on the way and not taken for elements of the
    // envelope.
    EXPECT_EQ(reply.response->value(QStringLiteral("return")).toString(),
              QStringLiteral("text/xml; charset=ISO-8859-1|joão|<CTe>São Paulo — ação</CTe>"));
}

TEST_F(LiveService, FaultKeepsResolvedCodeAndDetail)
{
    const SoapOperation op = registered().operation("U_AverbacaoSeguroATM", "ATMWebSvrPortType", "listaErros");
    SoapClient client(url("/atm"));
    // Caught by hand rather than through errorOf(), which would keep the message and lose the
    // code, its namespace and the detail.
    try {
        client.invoke(op, *op.newRequest());
        FAIL() << "sem falha";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.message(), QStringLiteral("Falha no serviço (Server.Autenticacao): Usuário ou senha inválidos"));
        // The prefix of the fault code is resolved to its namespace, so code() holds the local
        // part alone and does not depend on the prefix the server chose.
        EXPECT_EQ(fault.codeNamespace(), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
        EXPECT_EQ(fault.code(), QStringLiteral("Server.Autenticacao"));
        // The detail is kept as the XML inside the detail element, without that element itself.
        EXPECT_EQ(fault.detail(), QStringLiteral("<codigo>17</codigo>"));
    }
}

// Each failure without a SOAP answer is worded with the endpoint and the operation.
TEST_F(LiveService, TransportFailuresAreWorded)
{
    struct Case {
        QString endpoint;
        const char* operation;
        TransportSettings settings;
        QString expected;
    };
    TransportSettings shortWait;
    // Must stay below the time the service takes to answer AddBackMail, or the first case would
    // get a reply instead of a timeout.
    shortWait.timeoutMs = 200;
    TransportSettings wrongPassword;
    wrongPassword.user = QStringLiteral("usuario");
    wrongPassword.password = QStringLiteral("errada");
    const QString refused = QStringLiteral("http://127.0.0.1:%1/atm").arg(closedPort());
    const QString atm = s_server->url(QStringLiteral("/atm"));
    const QString nowhere = s_server->url(QStringLiteral("/nada"));
    const QString auth = s_server->url(QStringLiteral("/auth/invoice"));
    const QString page = s_server->url(QStringLiteral("/pagina"));
    // The cases go from no answer at all (timeout, refusal) through HTTP errors (404, 401) to a
    // page that arrives with status 200 but is not SOAP.
    const Case cases[] = {
        {atm, "AddBackMail", shortWait, QStringLiteral("Tempo esgotado (200 ms) esperando a resposta de %1 na operação AddBackMail").arg(atm)},
        {refused, "AddBackMail", {}, QStringLiteral("Conexão recusada por %1 na operação AddBackMail").arg(refused)},
        // A password written in the URL is not repeated in the message.
        {QString(refused).replace(QStringLiteral("//"), QStringLiteral("//ana:errada@")), "AddBackMail", {},
         QStringLiteral("Conexão recusada por %1 na operação AddBackMail").arg(refused)},
        {nowhere, "averbaCTe", {}, QStringLiteral("%1 respondeu HTTP 404 na operação averbaCTe").arg(nowhere)},
        {auth, "averbaCTe", wrongPassword, QStringLiteral("%1 respondeu HTTP 401 na operação averbaCTe").arg(auth)},
        {page, "averbaCTe", {},
         QStringLiteral("Resposta de %1 na operação averbaCTe não é a esperada (HTTP 200): Resposta SOAP inválida").arg(page)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const SoapOperation op = registered().operation("U_AverbacaoSeguroATM", "ATMWebSvrPortType", c.operation);
        SoapClient client{QUrl(c.endpoint), c.settings};
        const QString error = errorOf([&] { client.invoke(op, *op.newRequest()); });
        // Just the start is compared, which leaves room for further detail after it.
        EXPECT_TRUE(error.startsWith(c.expected)) << error.toStdString();
        // The same word is the password in the URL case and in the 401 case, so one check covers
        // both ways of giving it.
        EXPECT_FALSE(error.contains(QStringLiteral("errada")));
    }
}

TEST_F(LiveService, BasicAuthenticationWhereTheSiteNeedsIt)
{
    const SoapOperation op = registered().operation("InvoiceCareServices1", "InvoiceCareServicesSoap", "ObterDadosNFe");
    auto request = op.newRequest();
    request->setValue(QStringLiteral("userName"), QStringLiteral("ana"));
    // The same path answers 401 to the wrong password in the test above; here the credentials are
    // the accepted ones.
    TransportSettings settings;
    settings.user = QStringLiteral("usuario");
    settings.password = QStringLiteral("s3cret");
    SoapClient client(url("/auth/invoice"), settings);
    // No chaveNFe was set, so nothing stands between the two spaces of the expected text.
    EXPECT_EQ(client.invoke(op, *request).response->value(QStringLiteral("ObterDadosNFeResult")).toString(),
              QStringLiteral("NFe  de ana"));
}

// The proxy comes from the environment: a host no resolver knows is reached through it.
TEST_F(LiveService, ProxyFromTheEnvironment)
{
    // The destructor removes the variable even when the call throws; otherwise later tests would
    // also go through the proxy.
    struct ProxySetting {
        explicit ProxySetting(const QString& proxy) { qputenv("http_proxy", proxy.toLatin1()); }
        ~ProxySetting() { qunsetenv("http_proxy"); }
    } proxy(s_server->url(QString()));
    const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
    // The .invalid domain is reserved and never resolves, so an answer can only have come by way
    // of the proxy.
    SoapClient client(QUrl(QStringLiteral("http://servico-cep.invalid/cep")));
    EXPECT_EQ(client.invoke(op, *op.newRequest()).response->objects(QStringLiteral("return")).size(), 2u);
}

// call() returns at once; the answer, or the failure to write the request, comes from the event loop.
TEST_F(LiveService, CallsDoNotBlock)
{
    const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
    auto request = op.newRequest();
    // Deliberately not registered, so writing a request with this header fails.
    RemotableClass unknownHeader(QStringLiteral("Desconhecido"));
    const Remotable header(unknownHeader);
    SoapClient client(url("/cep"));
    for (const bool writable : {true, false}) {
        std::optional<SoapReply> reply;
        // The callback writes into a local variable, so the loop below must run until it has been
        // called, before reply goes out of scope.
        client.call(op, *request, [&](SoapReply r) { reply = std::move(r); },
                    writable ? SoapOperation::Headers{} : SoapOperation::Headers{&header});
        // Nothing may arrive from inside call() itself, not even the write failure that is already
        // certain in the second round.
        EXPECT_FALSE(reply.has_value());
        // Waits for events instead of spinning; without a running event loop the callback would
        // never be reached.
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (writable) {
            EXPECT_FALSE(reply->error);
            EXPECT_EQ(reply->response->objects(QStringLiteral("return")).size(), 2u);
        } else {
            // An asynchronous failure cannot be thrown to the caller, so it travels in the reply
            // as an exception pointer. Rethrowing it gives access to the message.
            EXPECT_EQ(errorOf([&] { std::rethrow_exception(reply->error); }), QStringLiteral("Tipo não registrado: Desconhecido"));
        }
    }
}

// A self-signed server is refused until its certificate is given as the site's CA.
TEST(LiveServiceTls, SelfSignedEndpointNeedsTheSiteCa)
{
    // Declared before the server, so it is destroyed after it: the files stay in place for as long
    // as the server runs.
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The alternative name carries the IP address because the client checks the certificate
    // against the host in the URL. With a matching name, trust is the one thing left to fail. The
    // -nodes option writes the key without a passphrase, so nothing has to be typed.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    // waitForFinished() also returns false when openssl could not be started, and the exit code is
    // then not consulted.
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0)
        << "openssl não fez o certificado: " << openssl.readAllStandardError().toStdString();
    // A server of its own, since the one shared by LiveService is started without the TLS
    // arguments.
    SpyneServer server({QStringLiteral("--tls"), cert, key});
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();

    const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
    auto request = op.newRequest();
    const QUrl endpoint(server.url(QStringLiteral("/cep"), true));
    SoapClient untrusted(endpoint);
    const QString error = errorOf([&] { untrusted.invoke(op, *request); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("O certificado de %1 não é confiável").arg(endpoint.toString()))) << error.toStdString();

    TransportSettings settings;
    // A self-signed certificate is its own issuer, so the same file serves as the CA.
    settings.caFile = cert;
    SoapClient trusted(endpoint, settings);
    EXPECT_EQ(trusted.invoke(op, *request).response->objects(QStringLiteral("return")).size(), 2u);
}
