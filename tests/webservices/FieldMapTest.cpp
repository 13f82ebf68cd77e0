/*
 * These tests check the global field lists that initialization() builds and finalization()
 * releases, and the JSON that composeBankSlipJson() writes from one list and a row of values. An
 * entry ties a data set column to an API name and a JSON type, and the composer uses all three to
 * pick, name and format a value. The lists exist between the two calls, so a test makes a FieldMap
 * first or, where release itself is tested, makes the calls by hand. Written JSON is compared as
 * exact bytes wherever the form of a number matters.
 */
#include "core/Exception.h"
#include "webservices/BankSlipJson.h"
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <cmath>

using namespace vorne::webservices;
using namespace UDeDadosParaJSON;

namespace {
// Ties the global lists to a scope: a failed ASSERT returns from the test early, and the
// destructor still releases them.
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
    // An ASSERT, because the position is used as an index just below. Positions count from zero,
    // so 8 is the ninth of the 15 entries.
    ASSERT_EQ(conta, 8);
    // With neither a column nor an API name, the entry has just its key. The composer then uses
    // the key for both: a row column "Conta" comes out as the member "Conta".
    EXPECT_TRUE(ListaCamposConvenio->object(conta)->NomeColunaDataSet().isEmpty());
    EXPECT_TRUE(ListaCamposConvenio->object(conta)->NomeColunaAPI().isEmpty());
    EXPECT_EQ(ListaCamposConvenio->object(conta)->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
    EXPECT_EQ(ListaCamposConta->object(ListaCamposConta->indexOf(QStringLiteral("ContaValidacaoAtiva")))->TipoDoCampoJSON(),
              TJSONTipoCampo::tpBoolean);
}

TEST(FieldMap, EmptyKeysKeepTheirPositions)
{
    FieldMap map;
    // Both vectors hold row numbers counted from one, hence the i + 1 below.
    std::vector<int> emptyRows;
    std::vector<int> fieldNameAsColumn;
    for (int i = 0; i < ListaCamposTitulo->count(); ++i) {
        const TDeDadosParaJSON* e = ListaCamposTitulo->object(i);
        EXPECT_EQ(ListaCamposTitulo->key(i), e->NomeColunaDataSet());
        // Empty keys are sorted out first, since an entry with both names empty would also pass
        // the equality test in the other branch.
        if (ListaCamposTitulo->key(i).isEmpty())
            emptyRows.push_back(i + 1);
        else if (e->NomeColunaDataSet() == e->NomeColunaAPI())
            fieldNameAsColumn.push_back(i + 1);
    }
    // Seven scattered rows plus the 19 from 40 to 58 make 26 entries that share the empty key.
    std::vector<int> expectedEmpty{26, 29, 30, 31, 32, 33, 34};
    for (int row = 40; row <= 58; ++row)
        expectedEmpty.push_back(row);
    EXPECT_EQ(emptyRows, expectedEmpty);
    // Among equal keys the lookup gives the first one: row 26, which is object(25) on the next
    // line.
    EXPECT_EQ(ListaCamposTitulo->indexOf(QString()) + 1, 26);
    EXPECT_EQ(ListaCamposTitulo->object(25)->NomeColunaAPI(), QStringLiteral("TituloCodDesconto"));
    EXPECT_EQ(fieldNameAsColumn, (std::vector<int>{14, 17, 18, 25, 35, 36, 38}));
}

namespace {
// Kept outside the entries so that the count outlives them; the test sets it to zero before use.
int destroyedEntries = 0;
struct CountedEntry : TDeDadosParaJSON {
    bool fails;
    CountedEntry(bool f) : TDeDadosParaJSON(QStringLiteral("C"), QStringLiteral("F"), TJSONTipoCampo::tpString), fails(f) {}
    // Destructors are noexcept unless declared otherwise, and a throw would then end the program.
    // An override may not be looser than its base, so the base destructor has to allow exceptions
    // too.
    ~CountedEntry() noexcept(false) override
    {
        // Counted before the throw, so a failing entry counts as well.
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
    // The failing entry sits between two good ones, so one of them is still waiting when it
    // throws, whether release runs forwards or backwards.
    ListaCamposConta->addObject(QStringLiteral("b"), std::make_unique<CountedEntry>(true));
    ListaCamposConta->addObject(QStringLiteral("c"), std::make_unique<CountedEntry>(false));
    ListaCamposImpressao.reset();  // a list already gone is skipped
    finalization();
    EXPECT_EQ(destroyedEntries, 3);
    for (auto* list : {&ListaCamposTitulo, &ListaCamposImpressao, &ListaCamposCedente, &ListaCamposConta, &ListaCamposConvenio})
        EXPECT_FALSE(*list);
    // A second release finds the globals empty and must do nothing; a crash or an exception here
    // fails the test.
    finalization();
}

TEST(BankSlipJson, RendersEachTypeAndLeavesOutMissingColumns)
{
    FieldMap map;
    // The last column carries an API name: that entry has no data set column, so its value is
    // looked up by "TituloCodDesconto".
    const QVariantHash row{
        {QStringLiteral("VALOR"), 1234.5},
        {QStringLiteral("data_vencimento"), QDate(2024, 3, 9)},
        {QStringLiteral("NOME_CLIENTE"), QStringLiteral("Frigorífico \"Sul\"")},
        {QStringLiteral("CEP"), QVariant()},
        {QStringLiteral("TituloCodDesconto"), QStringLiteral("0")},
    };
    const QJsonObject titulo = QJsonDocument::fromJson(composeBankSlipJson(*ListaCamposTitulo, row)).object();
    // Five columns go in and four members come out, because the null CEP is left out rather than
    // written as null.
    EXPECT_EQ(titulo.size(), 4);
    EXPECT_EQ(titulo.value(QStringLiteral("TituloValor")).toDouble(), 1234.5);
    EXPECT_EQ(titulo.value(QStringLiteral("TituloDataVencimento")).toString(), QStringLiteral("09/03/2024"));
    EXPECT_EQ(titulo.value(QStringLiteral("SacadoNome")).toString(), QStringLiteral("Frigorífico \"Sul\""));
    EXPECT_EQ(titulo.value(QStringLiteral("TituloCodDesconto")).toString(), QStringLiteral("0"));

    const QByteArray convenio = composeBankSlipJson(*ListaCamposConvenio, QVariantHash{
        {QStringLiteral("Conta"), QStringLiteral("42")}, {QStringLiteral("ConvenioUtilizaVan"), QStringLiteral("S")},
        {QStringLiteral("ConvenioNumero"), 17}});
    // The types convert the values: 17 becomes text, "S" becomes true and "42" becomes a bare
    // number. A hash has no order of its own, so the member order does not come from the row.
    EXPECT_EQ(convenio, QByteArray(R"({"ConvenioNumero":"17","ConvenioUtilizaVan":true,"Conta":42})"));
}

TEST(BankSlipJson, MoneyHasTwoDecimalsRoundedOnTheDigits)
{
    FieldMap map;
    struct Case { QVariant value; const char* json; };
    // A decimal comma is accepted, ties move away from zero (0.125 gives 0.13, not 0.12), and
    // -0.004 loses its sign along with its digits.
    const Case cases[] = {{1234.5, "1234.50"}, {QStringLiteral("10,005"), "10.01"}, {QStringLiteral("-0.004"), "0.00"},
                          {7, "7.00"}, {QStringLiteral("0.125"), "0.13"}, {-2.5, "-2.50"}};
    // Compared as text, since parsing would make 1234.50 and 1234.5 equal.
    for (const Case& c : cases)
        EXPECT_EQ(composeBankSlipJson(*ListaCamposTitulo, QVariantHash{{QStringLiteral("VALOR"), c.value}}),
                  QByteArray("{\"TituloValor\":") + c.json + '}') << qPrintable(c.value.toString());
    EXPECT_THROW(composeBankSlipJson(*ListaCamposTitulo, QVariantHash{{QStringLiteral("VALOR"), QStringLiteral("abc")}}),
                 vorne::Exception);
    EXPECT_THROW(composeBankSlipJson(*ListaCamposImpressao, QVariantHash{{QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("x")}}),
                 vorne::Exception);
}

// Money overflowed a signed integer past 9.2e16 (invalid JSON such as -92233720368547758.-8, or
// 0.00 without a word), and 0.0001, 1e-05 and 1e16 were refused because a double went through
// exponent notation.
TEST(BankSlipJson, MoneyAndNumbersAreExactOrRefusedNamingTheField)
{
    FieldMap map;
    FieldMapList numbers;
    numbers.addObject(QStringLiteral("Numero"), std::make_unique<TDeDadosParaJSON>(QString(), QStringLiteral("Numero"), TJSONTipoCampo::tpNumeric));
    const auto valor = [](const QVariant& v) { return composeBankSlipJson(*ListaCamposTitulo, QVariantHash{{QStringLiteral("VALOR"), v}}); };
    // 999.995 carries through every digit to 1000.00, and 0.1 + 0.2, which is slightly above 0.3
    // as a double, still gives 0.30.
    const struct {
        QVariant value;
        const char* json;
    } moneyCases[] = {{0.0001, "0.00"}, {1e-05, "0.00"}, {0.005, "0.01"}, {QStringLiteral("999.995"), "1000.00"},
                      {QStringLiteral("-9999999999999.994"), "-9999999999999.99"}, {1e12, "1000000000000.00"},
                      {0.1 + 0.2, "0.30"}};
    for (const auto& c : moneyCases) {
        const QByteArray json = valor(c.value);
        EXPECT_EQ(json, QByteArray("{\"TituloValor\":") + c.json + '}') << qPrintable(c.value.toString());
        EXPECT_FALSE(QJsonDocument::fromJson(json).isNull());
    }
    // 92233720368547758.075 rounds to 92233720368547758.08, which is 2^63 cents, one more than a
    // signed 64-bit integer holds. 9999999999999.995 would round to 10000000000000.00 and is
    // refused, while 9999999999999.994 passes above with a minus sign.
    for (const QVariant& big : {QVariant(QStringLiteral("92233720368547758.075")), QVariant(1e16), QVariant(9.3e16),
                                QVariant(QStringLiteral("9999999999999.995")), QVariant(-1e300)}) {
        // EXPECT_THROW could not look at the message. ADD_FAILURE does not leave the loop, so the
        // remaining values are still tried.
        try {
            valor(big);
            ADD_FAILURE() << "accepted " << qPrintable(big.toString());
        } catch (const vorne::Exception& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("campo TituloValor (coluna VALOR) está fora do intervalo"))) << qPrintable(e.message());
        }
    }
    EXPECT_THROW(valor(std::nan("")), vorne::Exception);

    // Unlike money, these numbers keep their digits and are written without an exponent. The
    // 28-digit text survives whole, which a trip through a double would not allow.
    const auto number = [&](const QVariant& v) { return composeBankSlipJson(numbers, QVariantHash{{QStringLiteral("Numero"), v}}); };
    EXPECT_EQ(number(1e16), QByteArray(R"({"Numero":10000000000000000})"));
    EXPECT_EQ(number(1e-05), QByteArray(R"({"Numero":0.00001})"));
    EXPECT_EQ(number(QStringLiteral("123456789012345678901234.5678")), QByteArray(R"({"Numero":123456789012345678901234.5678})"));
    EXPECT_THROW(number(1e50), vorne::Exception);

    FieldMapList integers;
    integers.addObject(QStringLiteral("Inteiro"), std::make_unique<TDeDadosParaJSON>(QString(), QStringLiteral("Inteiro"), TJSONTipoCampo::tpInteger));
    // A double passes when it is whole, as 42.0 is. 2.5 is refused instead of being cut to 2, and
    // 1e20 lies beyond 64 bits.
    const auto whole = [&](const QVariant& v) { return composeBankSlipJson(integers, QVariantHash{{QStringLiteral("Inteiro"), v}}); };
    EXPECT_EQ(whole(42.0), QByteArray(R"({"Inteiro":42})"));
    EXPECT_THROW(whole(1e20), vorne::Exception);
    EXPECT_THROW(whole(QStringLiteral("99999999999999999999")), vorne::Exception);
    EXPECT_THROW(whole(2.5), vorne::Exception);
}
