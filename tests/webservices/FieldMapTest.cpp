#include "BankSlipJson.h"
#include "core/Exception.h"
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vorne::webservices;
using namespace vorne::webservices::UDeDadosParaJSON;

namespace {
struct FieldMap {
    FieldMap() { initialization(); }
    ~FieldMap() { finalization(); }
};
} // namespace

TEST(FieldMap, BuildsTheFiveListsInTableOrder)
{
    FieldMap map;
    EXPECT_EQ(ListaCamposTitulo->count(), 58);
    EXPECT_EQ(ListaCamposImpressao->count(), 1);
    EXPECT_EQ(ListaCamposCedente->count(), 11);
    EXPECT_EQ(ListaCamposConta->count(), 10);
    EXPECT_EQ(ListaCamposConvenio->count(), 15);

    const TDeDadosParaJSON* valor = ListaCamposTitulo->object(ListaCamposTitulo->indexOf(QStringLiteral("VALOR")));
    EXPECT_EQ(valor->NomeColunaAPI(), QStringLiteral("TituloValor"));
    EXPECT_EQ(valor->TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);
    EXPECT_EQ(ListaCamposImpressao->object(0)->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);

    const int conta = ListaCamposConvenio->indexOf(QStringLiteral("Conta"));
    ASSERT_EQ(conta, 8);
    EXPECT_TRUE(ListaCamposConvenio->object(conta)->NomeColunaDataSet().isEmpty());
    EXPECT_TRUE(ListaCamposConvenio->object(conta)->NomeColunaAPI().isEmpty());
    EXPECT_EQ(ListaCamposConvenio->object(conta)->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
    EXPECT_EQ(ListaCamposConta->object(ListaCamposConta->indexOf(QStringLiteral("ContaValidacaoAtiva")))->TipoDoCampoJSON(),
              TJSONTipoCampo::tpBoolean);
}

TEST(FieldMap, EmptyKeysKeepTheirPositions)
{
    FieldMap map;
    std::vector<int> emptyRows;
    std::vector<int> fieldNameAsColumn;
    for (int i = 0; i < ListaCamposTitulo->count(); ++i) {
        const TDeDadosParaJSON* e = ListaCamposTitulo->object(i);
        EXPECT_EQ(ListaCamposTitulo->key(i), e->NomeColunaDataSet());
        if (ListaCamposTitulo->key(i).isEmpty())
            emptyRows.push_back(i + 1);
        else if (e->NomeColunaDataSet() == e->NomeColunaAPI())
            fieldNameAsColumn.push_back(i + 1);
    }
    std::vector<int> expectedEmpty{26, 29, 30, 31, 32, 33, 34};
    for (int row = 40; row <= 58; ++row)
        expectedEmpty.push_back(row);
    EXPECT_EQ(emptyRows, expectedEmpty);
    EXPECT_EQ(ListaCamposTitulo->indexOf(QString()) + 1, 26);
    EXPECT_EQ(ListaCamposTitulo->object(25)->NomeColunaAPI(), QStringLiteral("TituloCodDesconto"));
    EXPECT_EQ(fieldNameAsColumn, (std::vector<int>{14, 17, 18, 25, 35, 36, 38}));
}

namespace {
int destroyedEntries = 0;
struct CountedEntry : TDeDadosParaJSON {
    bool fails;
    CountedEntry(bool f) : TDeDadosParaJSON(QStringLiteral("C"), QStringLiteral("F"), TJSONTipoCampo::tpString), fails(f) {}
    ~CountedEntry() noexcept(false) override
    {
        ++destroyedEntries;
        if (fails)
            throw vorne::Exception(QStringLiteral("falha ao liberar"));
    }
};
} // namespace

TEST(FieldMap, ReleaseGoesOnPastAFailingEntryAndEmptiesTheGlobals)
{
    initialization();
    destroyedEntries = 0;
    ListaCamposConta->addObject(QStringLiteral("a"), std::make_unique<CountedEntry>(false));
    ListaCamposConta->addObject(QStringLiteral("b"), std::make_unique<CountedEntry>(true));
    ListaCamposConta->addObject(QStringLiteral("c"), std::make_unique<CountedEntry>(false));
    ListaCamposImpressao.reset();  // a list already gone is skipped
    finalization();
    EXPECT_EQ(destroyedEntries, 3);
    for (auto* list : {&ListaCamposTitulo, &ListaCamposImpressao, &ListaCamposCedente, &ListaCamposConta, &ListaCamposConvenio})
        EXPECT_FALSE(*list);
    finalization();
}

TEST(BankSlipJson, RendersEachTypeAndLeavesOutMissingColumns)
{
    FieldMap map;
    const QVariantHash row{
        {QStringLiteral("VALOR"), 1234.5},
        {QStringLiteral("data_vencimento"), QDate(2024, 3, 9)},
        {QStringLiteral("NOME_CLIENTE"), QStringLiteral("Frigorífico \"Sul\"")},
        {QStringLiteral("CEP"), QVariant()},
        {QStringLiteral("TituloCodDesconto"), QStringLiteral("0")},
    };
    const QJsonObject titulo = QJsonDocument::fromJson(composeBankSlipJson(*ListaCamposTitulo, row)).object();
    EXPECT_EQ(titulo.size(), 4);
    EXPECT_EQ(titulo.value(QStringLiteral("TituloValor")).toDouble(), 1234.5);
    EXPECT_EQ(titulo.value(QStringLiteral("TituloDataVencimento")).toString(), QStringLiteral("09/03/2024"));
    EXPECT_EQ(titulo.value(QStringLiteral("SacadoNome")).toString(), QStringLiteral("Frigorífico \"Sul\""));
    EXPECT_EQ(titulo.value(QStringLiteral("TituloCodDesconto")).toString(), QStringLiteral("0"));

    const QByteArray convenio = composeBankSlipJson(*ListaCamposConvenio, QVariantHash{
        {QStringLiteral("Conta"), QStringLiteral("42")}, {QStringLiteral("ConvenioUtilizaVan"), QStringLiteral("S")},
        {QStringLiteral("ConvenioNumero"), 17}});
    EXPECT_EQ(convenio, QByteArray(R"({"ConvenioNumero":"17","ConvenioUtilizaVan":true,"Conta":42})"));
}

TEST(BankSlipJson, MoneyHasTwoDecimalsRoundedOnTheDigits)
{
    FieldMap map;
    struct Case { QVariant value; const char* json; };
    const Case cases[] = {{1234.5, "1234.50"}, {QStringLiteral("10,005"), "10.01"}, {QStringLiteral("-0.004"), "0.00"},
                          {7, "7.00"}, {QStringLiteral("0.125"), "0.13"}, {-2.5, "-2.50"}};
    for (const Case& c : cases)
        EXPECT_EQ(composeBankSlipJson(*ListaCamposTitulo, QVariantHash{{QStringLiteral("VALOR"), c.value}}),
                  QByteArray("{\"TituloValor\":") + c.json + '}') << qPrintable(c.value.toString());
    EXPECT_THROW(composeBankSlipJson(*ListaCamposTitulo, QVariantHash{{QStringLiteral("VALOR"), QStringLiteral("abc")}}),
                 vorne::Exception);
    EXPECT_THROW(composeBankSlipJson(*ListaCamposImpressao, QVariantHash{{QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("x")}}),
                 vorne::Exception);
}
