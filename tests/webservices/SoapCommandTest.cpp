// vorne-soap itself, run as a person runs it, against the test services (soap_services.py).
#include "SpyneServer.h"
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// What one run of the command left behind. The status stays -1 unless the process ended normally,
// so a crash cannot be mistaken for one of the expected codes 0, 1 and 2.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the command to its end and collects both streams, decoded as UTF-8 because the expected
// texts contain accented letters. The environment can be replaced, which the password test needs.
Outcome vorneSoap(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VORNE_SOAP_PATH), args);
    // With its input closed, a command that tried to read from it would see the end of the input
    // instead of waiting.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // QProcess gives a meaningful exit code only after a normal exit, so the exit status is looked
    // at first.
    return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
} // namespace

TEST(VorneSoap, ListsCallsAndEndsFailuresWithStatusOne)
{
    SpyneServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("pedido.json"));
    {
        // The inner block closes the file, and so flushes it, before the command opens it by name.
        QFile file(json);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"arg0": {"context": "FindCard", "fields": [{"key": "a", "value": "1"}, {"key": "b", "value": null}]}})");
    }
    QTcpServer probe;
    // Listening makes the system choose a free port. Once the probe is closed nothing listens
    // there, so a connection to that address is refused, which one of the cases below needs.
    probe.listen(QHostAddress::LocalHost);
    const QString refused = QStringLiteral("http://127.0.0.1:%1/atm").arg(probe.serverPort());
    probe.close();
    // Builds the arguments of a call. A path such as /atm is completed with the test server's
    // address, while text containing :// is passed on unchanged, as with the refused address and
    // the ftp one. Extra arguments go last.
    auto call = [&](const QString& iface, const QString& op, const QString& path, const QStringList& more = {}) {
        return QStringList{QStringLiteral("call"), iface, op, QStringLiteral("--endpoint"),
                           path.contains(QLatin1String("://")) ? path : server.url(path)} + more;
    };
    const QString atm = QStringLiteral("ATMWebSvrPortType");

    // One command line and what it must give. A failing case leaves out empty, which requires that
    // nothing at all went to standard output; a successful one leaves err empty, which matches
    // whatever was written there.
    struct Case {
        QStringList args;
        int status;
        QString out;   // the whole standard output
        QString err;   // the start of the standard error
    };
    // Status 0 is an answer printed as one line of JSON, 1 a call that failed, and 2 a wrong
    // command line, here one without --endpoint. In the first case the value "1" comes back as
    // "1!" and the null value as "!". The failures cover a fault from the service with its detail,
    // a timeout of 200 ms, a refused connection, an unknown operation, an unknown property and an
    // address that is not http or https.
    const Case cases[] = {
        {call(QStringLiteral("WSTransacional"), QStringLiteral("execute"), QStringLiteral("/pamcard"), {QStringLiteral("--json"), json}), 0,
         QStringLiteral(R"({"return":[{"key":"contexto","value":"FindCard"},{"key":"a","value":"1!"},{"key":"b","value":"!"}]})"
                        "\n"), {}},
        {call(QStringLiteral("ISDMCep"), QStringLiteral("ConsultaCep"), QStringLiteral("/cep-multiref"), {QStringLiteral("cep=90010")}), 0,
         QStringLiteral(R"({"return":[{"cod_munic":"4314902","cep":"90010","endereco":"Rua dos Andradas","uf":"RS",)"
                        R"("nome_munic":"Porto Alegre","bairro":"Centro Histórico"},{"cod_munic":"4314902","cep":"90010",)"
                        R"("endereco":"Avenida Borges de Medeiros","uf":"RS","nome_munic":"Porto Alegre","bairro":""}]})"
                        "\n"), {}},
        {call(atm, QStringLiteral("averbaCTe"), QStringLiteral("/atm"), {QStringLiteral("usuario=joão"), QStringLiteral("xmlCTe=ação")}), 0,
         QStringLiteral("{\"return\":\"text/xml; charset=ISO-8859-1|joão|ação\"}\n"), {}},
        {call(atm, QStringLiteral("listaErros"), QStringLiteral("/atm")), 1, {},
         QStringLiteral("Falha no serviço (Server.Autenticacao): Usuário ou senha inválidos\n<codigo>17</codigo>\n")},
        {call(atm, QStringLiteral("AddBackMail"), QStringLiteral("/atm"), {QStringLiteral("--timeout"), QStringLiteral("200")}), 1, {},
         QStringLiteral("Tempo esgotado (200 ms) esperando a resposta de %1 na operação AddBackMail\n").arg(server.url(QStringLiteral("/atm")))},
        {call(atm, QStringLiteral("AddBackMail"), refused), 1, {},
         QStringLiteral("Conexão recusada por %1 na operação AddBackMail\n").arg(refused)},
        {call(atm, QStringLiteral("naoExiste"), QStringLiteral("/atm")), 1, {},
         QStringLiteral("ATMWebSvrPortType não tem a operação naoExiste\n")},
        {call(atm, QStringLiteral("averbaCTe"), QStringLiteral("/atm"), {QStringLiteral("semValor=1")}), 1, {},
         QStringLiteral("averbaCTe não tem a propriedade semValor\n")},
        {call(atm, QStringLiteral("averbaCTe"), QStringLiteral("ftp://127.0.0.1/atm")), 1, {},
         QStringLiteral("Endereço de serviço inválido: ftp://127.0.0.1/atm (use http:// ou https://)\n")},
        {{QStringLiteral("call"), atm, QStringLiteral("averbaCTe")}, 2, {}, QStringLiteral("uso: vorne-soap list")},
    };
    for (const Case& c : cases) {
        // Adds the command line to the failure messages, since the cases share the same checks.
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome run = vorneSoap(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        // Only the start is compared, so text after the expected message, such as the rest of the
        // usage help, does not matter. The whole error text is shown on failure.
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    }

    // Listing takes no endpoint. Units stand at the margin, interfaces are indented by two spaces
    // with their style and namespace, and operations by four.
    const Outcome list = vorneSoap({QStringLiteral("list")});
    EXPECT_EQ(list.status, 0);
    EXPECT_TRUE(list.out.contains(QStringLiteral("WS_PamCard\n  WSTransacional (document/literal, http://freight-payment.local/)\n    execute\n")))
        << list.out.toStdString();
    EXPECT_TRUE(list.out.contains(QStringLiteral("  ATMWebSvrPortType (rpc/encoded, urn:ATMWebSvr)\n    averbaCTe\n")));
}

// The password comes from the environment and shows nowhere.
TEST(VorneSoap, BasicAuthenticationPasswordFromTheEnvironment)
{
    SpyneServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    // The arguments name the user but not the password, and they are the same for both runs, so
    // only the environment decides the outcome.
    const QStringList args{QStringLiteral("call"), QStringLiteral("InvoiceCareServicesSoap"), QStringLiteral("ObterDadosNFe"),
                           QStringLiteral("--endpoint"), server.url(QStringLiteral("/auth/invoice")), QStringLiteral("--user"),
                           QStringLiteral("usuario"), QStringLiteral("userName=ana")};
    for (const char* password : {"s3cret", "errada"}) {
        // Starts from the real environment and adds one variable, so the command keeps everything
        // else it would normally find there.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VORNE_SOAP_PASSWORD"), QString::fromLatin1(password));
        const Outcome run = vorneSoap(args, env);
        const bool right = QByteArray(password) == "s3cret";
        EXPECT_EQ(run.status, right ? 0 : 1);
        // The right password gives the result with status 0; the wrong one gives status 1 and an
        // empty standard output.
        EXPECT_EQ(run.out, right ? QStringLiteral("{\"ObterDadosNFeResult\":\"NFe  de ana\"}\n") : QString());
        // Both streams are searched together and in both runs, so an error message that repeats
        // the rejected password fails too.
        EXPECT_FALSE((run.out + run.err).contains(QString::fromLatin1(password)));
    }
}
