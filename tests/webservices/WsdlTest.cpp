// The WSDL the runtime writes, read by an independent SOAP stack (python3-zeep): the envelope zeep
// builds from it must be the one the runtime sends for the same values.
#include "RegisteredBindings.h"
#include "webservices/Bindings.h"
#include "webservices/RemotableJson.h"
#include "webservices/SoapOperation.h"
#include "webservices/WsdlWriter.h"
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorne::soap;
using namespace vorne::webservices;

namespace {
// The registries are filled once and then serve the WSDL writer and the envelope writer alike, so
// both work from the same registrations.
test::RegisteredBindings& registered()
{
    static test::RegisteredBindings r;
    return r;
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this function, not
// the test that called it. The file is closed on return, so another process can then read all of
// it.
void save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// For each case the same values take two ways: through the runtime into an envelope, and as JSON
// to zeep together with the WSDL. The script gets both results and its exit code is the verdict.
TEST(Wsdl, ZeepBuildsTheEnvelopeTheRuntimeSends)
{
    struct Case {
        const char* unit;
        const char* iface;
        const char* operation;
        const char* values;      // our request, as vorne-soap takes it
        const char* zeepValues;  // the same for zeep (wrapped arrays under their item name)
    };
    // The two JSON texts differ only where an array has a wrapper element. In the last case
    // listPontoSMP is a plain list for us but an object holding SMPPontoModeloIntegracao for zeep,
    // and Cargas inside it likewise, while fields in the first case is a plain list in both. The
    // idSMP of 9000000001 does not fit in 32 bits, so it also tests the wider integer.
    const Case cases[] = {
        {"WS_PamCard", "WSTransacional", "execute",
         R"({"arg0": {"context": "FindCard", "fields": [{"key": "a", "value": "1"}, {"key": "b"}]}})",
         R"({"arg0": {"context": "FindCard", "fields": [{"key": "a", "value": "1"}, {"key": "b"}]}})"},
        {"InvoiceCareServices1", "InvoiceCareServicesSoap", "ObterListagemNFe",
         R"({"userName": "ana", "Password": "x", "tipoNfe": 2, "PeriodoMesAno": "05/2024"})",
         R"({"userName": "ana", "Password": "x", "tipoNfe": 2, "PeriodoMesAno": "05/2024"})"},
        {"U_AverbacaoSeguroATM", "ATMWebSvrPortType", "averbaCTe",
         R"({"usuario": "joão", "senha": "s", "codatm": "c", "xmlCTe": "<CTe/>"})",
         R"({"usuario": "joão", "senha": "s", "codatm": "c", "xmlCTe": "<CTe/>"})"},
        {"ApisulLog", "ISMP", "InserePontoSMP",
         R"({"token": 77, "idSMP": 9000000001, "listPontoSMP": [{"Cidade": "Chapecó", "JanelaInicial": "2024-05-01T08:30:00-03:00",
             "Cargas": [{"ValorCarga": "150000.5"}]}]})",
         R"({"token": 77, "idSMP": 9000000001, "listPontoSMP": {"SMPPontoModeloIntegracao": [{"Cidade": "Chapecó",
             "JanelaInicial": "2024-05-01T08:30:00-03:00", "Cargas": {"SMPPontoCargaModeloIntegracao": [{"ValorCarga": "150000.5"}]}}]}})"},
    };
    // One directory serves all cases: the files are overwritten each time, which works because a
    // script has finished before the next case writes.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const InterfaceInfo& iface = *bindingUnit(QString::fromLatin1(c.unit)).interfaceInfo(QString::fromLatin1(c.iface));
        const SoapOperation op(iface, QString::fromLatin1(c.operation), registered().interfaces, registered().types);
        auto request = op.newRequest();
        fillFromJson(*request, QJsonDocument::fromJson(c.values).object());
        const QString wsdl = dir.filePath(QStringLiteral("servico.wsdl"));
        const QString values = dir.filePath(QStringLiteral("valores.json"));
        const QString envelope = dir.filePath(QStringLiteral("envelope.xml"));
        save(wsdl, writeWsdl(iface, registered().interfaces, registered().types));
        save(values, c.zeepValues);
        save(envelope, op.writeRequest(*request));

        QProcess zeep;
        // Merging the channels puts a Python traceback, which goes to standard error, into the
        // failure message below.
        zeep.setProcessChannelMode(QProcess::MergedChannels);
        zeep.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZEEP_ENVELOPE_SCRIPT), wsdl, QString::fromLatin1(c.operation), values, envelope});
        // A script still running has no exit code to judge, so a timeout ends the whole test here.
        ASSERT_TRUE(zeep.waitForFinished(120000)) << "python3 não terminou";
        EXPECT_EQ(zeep.exitCode(), 0) << zeep.readAll().toStdString();
    }
}
