/*
 * Writes requests from typed objects, reads them back, and feeds handwritten replies to the same
 * operations. registered() supplies the operation with its bindings, newRequest() the object for
 * its parameters, and make() an empty object of a named class; filled objects are moved into their
 * parent, so they must be complete before that. Round trips check that values, nulls and absent
 * elements stay distinct. The reply tests check that wrong namespaces, broken references and
 * values outside their type raise an exception, often with its exact text.
 */
#include "RegisteredBindings.h"
#include "core/Exception.h"
#include "webservices/Bindings.h"
#include "webservices/SoapFault.h"
#include "webservices/SoapOperation.h"
#include <gtest/gtest.h>

using namespace vorne::soap;
using namespace vorne::webservices;
using vorne::webservices::test::make;

namespace {
// One set of registries for the tests here, built on the first call. The unnamed namespace keeps
// it apart from a function of the same name in another test source.
test::RegisteredBindings& registered()
{
    static test::RegisteredBindings r;
    return r;
}
} // namespace

TEST(SoapEnvelope, LoadRecordRoundTripsKeepingUnsetElementsUnset)
{
    const SoapOperation op = registered().operation("WSCargas", "ICargas", "AdicionarCarga");
    EXPECT_EQ(op.soapAction(), QStringLiteral("http://tempuri.org/ICargas/AdicionarCarga"));
    auto carga = make("WSCargas", "CargaIntegracao2");
    // Holds the characters that XML must escape, so a missing escape or a double one changes the
    // text on the way back.
    carga->setValue(QStringLiteral("NumeroCarga"), QStringLiteral("C-001 & <teste>"));
    // An explicit zero must be written and come back as stored. ProtocoloPedido is left alone as
    // the counterpart, and has to come back as not stored.
    carga->setValue(QStringLiteral("ProtocoloCarga"), 0);
    // Set by name and read back below as the ordinal 1.
    carga->setValue(QStringLiteral("TipoPagamento"), QStringLiteral("A_Pagar"));
    carga->setValue(QStringLiteral("Lacres"), QVariantList{QStringLiteral("L1"), QStringLiteral("L2")});
    carga->setValue(QStringLiteral("DiasRestricaoEntrega"), QVariantList{0, 6});
    carga->setDecimal(QStringLiteral("PesoBruto"), std::make_unique<XSDecimal>(XSDecimal::fromText(QStringLiteral("12345.678"))));
    // Storing null is different from not setting the property: this one is written as a nil
    // element, while PesoLiquido, left unset, gets no element.
    carga->setObject(QStringLiteral("Destinatario"), nullptr);
    auto remetente = make("WSCargas", "Pessoa2");
    remetente->setValue(QStringLiteral("CPFCNPJ"), QStringLiteral("12345678000190"));
    remetente->setValue(QStringLiteral("TipoPessoa"), QStringLiteral("Juridica"));
    auto endereco = make("WSCargas", "Endereco2");
    auto cidade = make("WSCargas", "Localidade2");
    cidade->setValue(QStringLiteral("IBGE"), 4314902);
    // After the move the local pointer is empty, which is why the objects are filled from the
    // innermost outwards.
    endereco->setObject(QStringLiteral("Cidade"), std::move(cidade));
    remetente->setObject(QStringLiteral("Endereco"), std::move(endereco));
    carga->setObject(QStringLiteral("Remetente"), std::move(remetente));
    std::vector<std::unique_ptr<Remotable>> produtos;
    // Two objects without values. They must still produce two elements, or the count after reading
    // would be wrong.
    produtos.push_back(make("WSCargas", "Produto3"));
    produtos.push_back(make("WSCargas", "Produto3"));
    carga->setObjects(QStringLiteral("Produtos"), std::move(produtos));

    auto request = op.newRequest();
    request->setObject(QStringLiteral("cargaIntegracao"), std::move(carga));
    const QByteArray xml = op.writeRequest(*request);
    EXPECT_FALSE(xml.contains("<PesoLiquido")) << xml.constData();
    EXPECT_TRUE(xml.contains("nil=\"true\"")) << xml.constData();

    const auto back = op.readRequest(xml);
    const Remotable* c = back->object(QStringLiteral("cargaIntegracao"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->value(QStringLiteral("NumeroCarga")).toString(), QStringLiteral("C-001 & <teste>"));
    EXPECT_TRUE(c->isStored(QStringLiteral("ProtocoloCarga")));
    EXPECT_FALSE(c->isStored(QStringLiteral("ProtocoloPedido")));
    EXPECT_EQ(c->value(QStringLiteral("TipoPagamento")).toInt(), 1);
    EXPECT_EQ(c->value(QStringLiteral("Lacres")).toList(), (QVariantList{QStringLiteral("L1"), QStringLiteral("L2")}));
    EXPECT_EQ(c->value(QStringLiteral("DiasRestricaoEntrega")).toList(), (QVariantList{0, 6}));
    EXPECT_EQ(c->decimal(QStringLiteral("PesoBruto"))->text(), QStringLiteral("12345.678"));
    // Stored yet null: the nil element was read as an explicit null and not skipped.
    EXPECT_TRUE(c->isStored(QStringLiteral("Destinatario")));
    EXPECT_EQ(c->object(QStringLiteral("Destinatario")), nullptr);
    EXPECT_EQ(c->object(QStringLiteral("Remetente"))->object(QStringLiteral("Endereco"))->object(QStringLiteral("Cidade"))
                  ->value(QStringLiteral("IBGE")).toInt(), 4314902);
    EXPECT_EQ(c->objects(QStringLiteral("Produtos")).size(), 2u);
    // Writing the object just read has to give the same bytes, which also covers members that have
    // no check of their own above.
    EXPECT_EQ(op.writeRequest(*back), xml);
}

TEST(SoapEnvelope, UnboundedUnqualifiedPairsRoundTrip)
{
    const SoapOperation op = registered().operation("WS_PamCard", "WSTransacional", "execute");
    auto request = op.newRequest();
    auto transaction = make("WS_PamCard", "requestTO");
    transaction->setValue(QStringLiteral("context"), QStringLiteral("FindCard"));
    // appendObject adds one element at a time to the list property, in contrast to setObjects,
    // which hands over a complete list.
    for (const char* key : {"viagem.id", "viagem.cartao"}) {
        auto field = make("WS_PamCard", "fieldTO");
        field->setValue(QStringLiteral("key"), QString::fromLatin1(key));
        field->setValue(QStringLiteral("value"), QStringLiteral("1"));
        transaction->appendObject(QStringLiteral("fields"), std::move(field));
    }
    request->setObject(QStringLiteral("arg0"), std::move(transaction));
    const QByteArray xml = op.writeRequest(*request);
    // The parts carry no prefix, and the repeated fields elements stand directly in arg0 with no
    // element around the list.
    EXPECT_TRUE(xml.contains("<arg0><context>FindCard</context><fields><key>viagem.id</key>")) << xml.constData();
    const auto back = op.readRequest(xml);
    EXPECT_EQ(back->object(QStringLiteral("arg0"))->objects(QStringLiteral("fields")).size(), 2u);

    // The wrapper has a prefix and its children have none. The return element holds the repeated
    // fields elements, so the result is the list itself and not an object that contains one.
    const QByteArray reply =
        "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
        "<ns2:executeResponse xmlns:ns2=\"http://freight-payment.local/\"><return>"
        "<fields><key>mensagem.codigo</key><value>0</value></fields><fields><key>x</key><value>y</value></fields>"
        "</return></ns2:executeResponse></S:Body></S:Envelope>";
    const auto response = op.readResponse(reply);
    const auto& pairs = response->objects(QStringLiteral("return"));
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0]->value(QStringLiteral("key")).toString(), QStringLiteral("mensagem.codigo"));
}

TEST(SoapEnvelope, DerivedTypesKeepBaseMembersAndDates)
{
    const SoapOperation op = registered().operation("ApisulLog", "ISMP", "InserePontoSMP");
    auto request = op.newRequest();
    request->setValue(QStringLiteral("token"), 77);
    // Larger than 32 bits can hold (4294967295 at most), so narrowing the value anywhere on the
    // way would change it.
    request->setValue(QStringLiteral("idSMP"), qlonglong(9000000001));
    auto ponto = make("ApisulLog", "SMPPontoModeloIntegracao2");
    ponto->setValue(QStringLiteral("Cidade"), QStringLiteral("Chapecó"));
    // The offset belongs to the text: it has to come back as -03:00 and not be converted to UTC or
    // local time.
    ponto->setDateTime(QStringLiteral("JanelaInicial"),
                       std::make_unique<XSDateTime>(XSDateTime::fromText(QStringLiteral("2024-05-01T08:30:00-03:00"))));
    auto carga = make("ApisulLog", "SMPPontoCargaModeloIntegracao2");
    carga->setDecimal(QStringLiteral("ValorCarga"), std::make_unique<XSDecimal>(XSDecimal::fromText(QStringLiteral("150000.00"))));
    ponto->appendObject(QStringLiteral("Cargas"), std::move(carga));
    std::vector<std::unique_ptr<Remotable>> pontos;
    pontos.push_back(std::move(ponto));
    request->setObjects(QStringLiteral("listPontoSMP"), std::move(pontos));

    const auto back = op.readRequest(op.writeRequest(*request));
    EXPECT_EQ(back->value(QStringLiteral("idSMP")).toLongLong(), 9000000001);
    // Refers into the object that back owns, so back has to stay alive while p is used.
    const Remotable& p = *back->objects(QStringLiteral("listPontoSMP")).at(0);
    EXPECT_EQ(p.value(QStringLiteral("Cidade")).toString(), QStringLiteral("Chapecó"));
    EXPECT_EQ(p.dateTime(QStringLiteral("JanelaInicial"))->text(), QStringLiteral("2024-05-01T08:30:00-03:00"));
    // The decimal keeps its value but not its trailing zeros: 150000.00 goes in and 150000 comes
    // out.
    EXPECT_EQ(p.objects(QStringLiteral("Cargas")).at(0)->decimal(QStringLiteral("ValorCarga"))->text(), QStringLiteral("150000"));
}

TEST(SoapEnvelope, RpcPartsAreUnqualifiedAndFaultsRaise)
{
    const SoapOperation op = registered().operation("U_AverbacaoSeguroATM", "ATMWebSvrPortType", "averbaCTe");
    EXPECT_EQ(op.resultName(), QStringLiteral("return"));
    auto request = op.newRequest();
    // XML passed as plain text. It must travel escaped, as the check on the written bytes shows,
    // and come back as the same text instead of being parsed as elements of the envelope.
    request->setValue(QStringLiteral("xmlCTe"), QStringLiteral("<CTe/>"));
    const QByteArray xml = op.writeRequest(*request);
    // In this style the operation element has a prefix, while the part inside it has none.
    EXPECT_TRUE(xml.contains("<m:averbaCTe>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<xmlCTe>&lt;CTe/&gt;</xmlCTe>")) << xml.constData();
    EXPECT_EQ(op.readRequest(xml)->value(QStringLiteral("xmlCTe")).toString(), QStringLiteral("<CTe/>"));

    const QByteArray fault =
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
        "<faultcode>soap:Server</faultcode><faultstring>Usuário inválido</faultstring></soap:Fault></soap:Body></soap:Envelope>";
    try {
        op.readResponse(fault);
        // Reached when the fault is taken for an ordinary reply.
        FAIL();
    } catch (const vorne::Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Usuário inválido")));
    }
    // Well-formed XML, but no envelope: it is refused too, instead of giving an empty response.
    EXPECT_THROW(op.readResponse("<x/>"), vorne::Exception);
}

TEST(SoapEnvelope, ResultWithNilAndValueOutOfItsTypeIsRefused)
{
    const SoapOperation op = registered().operation("WSCargas", "ICargas", "ConfirmarFrete");
    // The default namespace covers the response and result elements, and the prefix a covers the
    // members.
    const QByteArray ok =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ConfirmarFreteResponse xmlns=\"http://tempuri.org/\"><ConfirmarFreteResult "
        "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno i:nil=\"true\"/><a:Mensagem>ok</a:Mensagem>"
        "<a:Objeto>true</a:Objeto><a:Status>true</a:Status></ConfirmarFreteResult></ConfirmarFreteResponse></s:Body></s:Envelope>";
    const auto response = op.readResponse(ok);
    const Remotable* result = response->object(QStringLiteral("ConfirmarFreteResult"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value(QStringLiteral("CodigoMensagem")).toInt(), 200);
    EXPECT_TRUE(result->value(QStringLiteral("Objeto")).toBool());
    // A nil element counts as stored, like a null set by the caller.
    EXPECT_TRUE(result->isStored(QStringLiteral("DataRetorno")));

    // A copy with a single value changed. The original was read without error above, so the
    // refusal can only come from a text that is no boolean.
    QByteArray bad = ok;
    bad.replace("<a:Objeto>true</a:Objeto>", "<a:Objeto>talvez</a:Objeto>");
    EXPECT_THROW(op.readResponse(bad), vorne::Exception);
}

namespace {
// Builds a reply around a fragment. The items go into the response element; the second argument
// goes after it, still in the body, where the targets of href references are placed. The prefixes
// xsi and t are declared on the envelope, so fragments can use them without declaring them again.
QByteArray cepReply(const QByteArray& items, const QByteArray& more = {})
{
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:t=\"urn:ActionWebService\"><soap:Body>"
                      "<m:ConsultaCepResponse xmlns:m=\"urn:U_SDM-ISDMCep\">") +
           items + "</m:ConsultaCepResponse>" + more + "</soap:Body></soap:Envelope>";
}

// Gives the message of the exception that reading the reply raises. A reply read without error
// gives a marker text instead, which matches none of the expected messages and so fails the
// comparison.
QString readError(const SoapOperation& op, const QByteArray& reply)
{
    try {
        op.readResponse(reply);
    } catch (const vorne::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(lido sem erro)");
}
} // namespace

// Absent is null, nil is null, present and empty is an empty text.
TEST(SoapEnvelope, MissingNilAndEmptyElementsReadApart)
{
    const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
    // One item covers the cases: cep is present and empty, uf is nil, bairro is absent and
    // cod_munic has a value.
    const auto response = op.readResponse(cepReply("<return><item><cep/><uf xsi:nil=\"true\"/><cod_munic>1</cod_munic></item></return>"));
    const Remotable& item = *response->objects(QStringLiteral("return")).at(0);
    // An empty element gives a valid variant with empty text, while nil and absent ones give an
    // invalid variant. Callers must test isValid(), as toString() is empty in all three cases.
    EXPECT_TRUE(item.value(QStringLiteral("cep")).isValid());
    EXPECT_EQ(item.value(QStringLiteral("cep")).toString(), QString());
    EXPECT_FALSE(item.value(QStringLiteral("uf")).isValid());
    EXPECT_FALSE(item.value(QStringLiteral("bairro")).isValid());
    EXPECT_EQ(item.value(QStringLiteral("cod_munic")).toString(), QStringLiteral("1"));
}

// Multi-references resolve through prefixes declared anywhere above; broken ones are errors.
TEST(SoapEnvelope, MultiReferencesReadWholeOrFailAloud)
{
    const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
    // return leads to #a, whose two items both lead to #b. The shared target must be read once per
    // reference, which gives two objects. The prefix t comes from the envelope and soapenc from
    // the referenced element itself.
    const auto response = op.readResponse(cepReply(
        "<return href=\"#a\"/>",
        "<multiRef id=\"a\" xsi:type=\"soapenc:Array\" xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<item href=\"#b\"/><item href=\"#b\"/></multiRef>"
        "<multiRef id=\"b\" xsi:type=\"t:CepStruct\"><cep>90010</cep><uf>RS</uf></multiRef>"));
    const auto& items = response->objects(QStringLiteral("return"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->value(QStringLiteral("uf")).toString(), QStringLiteral("RS"));

    // The first reply refers to an id that no element has. In the second, the element a contains a
    // reference back to a, which would expand without end if it weren't detected.
    const struct {
        QByteArray reply;
        QString error;
    } broken[] = {
        {cepReply("<return href=\"#z\"/>"), QStringLiteral("Resposta SOAP inválida: a referência #z não tem elemento")},
        {cepReply("<return href=\"#a\"/>", "<multiRef id=\"a\"><item href=\"#a\"/></multiRef>"),
         QStringLiteral("Resposta SOAP inválida: a referência #a é circular")},
    };
    for (const auto& c : broken)
        EXPECT_EQ(readError(op, c.reply).toStdString(), c.error.toStdString());

    // Each level names the next twice: 2^30 elements from a reply of a few kilobytes.
    QByteArray doubling;
    // Level 0 refers to r1 twice, and so on until r29 refers to r30, the single real element.
    // Level 20 alone would stand for 2^20 = 1048576 elements, already over the limit of 1000000,
    // so the count has to stop the reading long before the expansion is complete.
    for (int level = 0; level < 30; ++level)
        doubling += QStringLiteral("<multiRef id=\"r%1\"><item href=\"#r%2\"/><item href=\"#r%2\"/></multiRef>")
                        .arg(level).arg(level + 1).toLatin1();
    doubling += "<multiRef id=\"r30\"><cep>1</cep></multiRef>";
    EXPECT_EQ(readError(op, cepReply("<return href=\"#r0\"/>", doubling)).toStdString(),
              "Resposta SOAP inválida: as referências dão mais de 1000000 elementos");
    // Each x becomes a tag, which gives 600 nested elements against a limit of 500. The depth
    // needs its own limit, because 600 elements are far below the one on their number.
    EXPECT_EQ(readError(op, cepReply(QByteArray(600, 'x').replace("x", "<a>") + QByteArray(600, 'x').replace("x", "</a>"))).toStdString(),
              "Resposta SOAP inválida: mais de 500 níveis de elementos");
}

// A reply in other namespaces than the binding declares is an error, not an empty result.
TEST(SoapEnvelope, NamespacesOfTheReplyAreChecked)
{
    const SoapOperation op = registered().operation("WSCargas", "ICargas", "ConfirmarFrete");
    // The variants below are copies of this reply with one change, so reading it first proves that
    // the change is what gets refused.
    const QByteArray good =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ConfirmarFreteResponse xmlns=\"http://tempuri.org/\"><ConfirmarFreteResult "
        "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\"><a:Mensagem>ok</a:Mensagem>"
        "</ConfirmarFreteResult></ConfirmarFreteResponse></s:Body></s:Envelope>";
    EXPECT_EQ(op.readResponse(good)->object(QStringLiteral("ConfirmarFreteResult"))->value(QStringLiteral("Mensagem")).toString(),
              QStringLiteral("ok"));
    QByteArray otherWrapper = good;
    // Changes the default namespace, which the response and result elements share. The outermost
    // of the two is the one reported.
    otherWrapper.replace("xmlns=\"http://tempuri.org/\"", "xmlns=\"http://outro.org/\"");
    QByteArray unqualifiedMember = good;
    // Replaces the opening and the closing tag. Without its prefix the element falls into the
    // default namespace, which is why the message names that one and not an empty namespace.
    unqualifiedMember.replace("a:Mensagem", "Mensagem");
    EXPECT_EQ(readError(op, otherWrapper).toStdString(),
              "Resposta SOAP inesperada: ConfirmarFreteResponse no namespace \"http://outro.org/\" em vez de \"http://tempuri.org/\"");
    EXPECT_EQ(readError(op, unqualifiedMember).toStdString(),
              "Elemento Mensagem no namespace \"http://tempuri.org/\" em vez de \"http://schemas.datacontract.org/2004/07/SGT.WebService\"");
}

TEST(SoapEnvelope, FaultCodeResolvedAndDetailKept)
{
    const SoapOperation op = registered().operation("WS_CEP", "ISDMCep", "ConsultaCep");
    // The prefix x is declared on the envelope, far from the two places that use it: the fault
    // code and the detail.
    const QByteArray fault =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:x=\"urn:erros\"><e:Body><e:Fault>"
        "<faultcode>x:Cep.Invalido</faultcode><faultstring>CEP inválido</faultstring>"
        "<detail><x:motivo>dígitos</x:motivo></detail></e:Fault></e:Body></e:Envelope>";
    try {
        op.readResponse(fault);
        FAIL();
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.message(), QStringLiteral("Falha no serviço (Cep.Invalido): CEP inválido"));
        // The prefix of the fault code is resolved to its namespace, and the code keeps the rest,
        // including the dot. Services may choose different prefixes for the same namespace, so the
        // prefix itself says nothing.
        EXPECT_EQ(f.codeNamespace(), QStringLiteral("urn:erros"));
        EXPECT_EQ(f.code(), QStringLiteral("Cep.Invalido"));
        // The detail is kept as XML that stands on its own, so the declaration of x has to be
        // repeated on its element.
        EXPECT_EQ(f.detail().toStdString(), "<x:motivo xmlns:x=\"urn:erros\">dígitos</x:motivo>");
    }
}

// ISO-8859-1 envelopes: the declaration says so, Latin-1 letters are single bytes, the rest travels
// as character references; read back whole.
TEST(SoapEnvelope, EnvelopesGoInTheBindingsEncoding)
{
    const SoapOperation op = registered().operation("U_AverbacaoSeguroATM", "ATMWebSvrPortType", "averbaCTe");
    EXPECT_EQ(op.contentType(), QByteArray("text/xml; charset=ISO-8859-1"));
    auto request = op.newRequest();
    // Three kinds of character: letters that exist in Latin-1, a dash that doesn't, and an emoji
    // that QString stores as two code units.
    const QString text = QStringLiteral("ação — 😀");
    request->setValue(QStringLiteral("xmlCTe"), text);
    const QByteArray xml = op.writeRequest(*request);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // The accented letters are single bytes. The emoji must become one reference, 1f600, and not
    // one for each half of its surrogate pair, which XML doesn't allow.
    EXPECT_TRUE(xml.contains("a\xe7\xe3o &#x2014; &#x1f600;")) << xml.constData();
    EXPECT_EQ(op.readRequest(xml)->value(QStringLiteral("xmlCTe")).toString(), text);
}
