// The demo data is something a person can work with: it obeys the rules the screens enforce.
#include <QImage>

#include "ErpTestDatabase.h"

namespace vorne::erpdb::test {
namespace {

// One demo database serves the whole suite because building it once is enough: the tests below
// only run SELECTs, so none can disturb the next. A test that writes would need its own database.
// Each test still gets a fresh connection in SetUp.
class ErpDemoData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_database = new ErpTestDatabase(true); }
    static void TearDownTestSuite()
    {
        // The fixture object of the last test, with its connection, is gone before this runs, so
        // the database is not deleted under an open connection.
        delete s_database;
        s_database = nullptr;
    }
    void SetUp() override { m_connection = s_database->open(); }
    // Each row comes back as one string with its columns joined by '|', which is what the expected
    // lists spell out.
    QStringList query(const char* sql) { return rows(*m_connection, QString::fromUtf8(sql)); }

    static ErpTestDatabase* s_database;
    db::ConnectionPtr m_connection;
};

ErpTestDatabase* ErpDemoData::s_database = nullptr;

TEST_F(ErpDemoData, CompaniesHaveLogosAndOneNameWithAccentedLowerCase)
{
    auto st = m_connection->prepare(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM VORNE_FIS.EMPRESA ORDER BY 1"));
    int companies = 0;
    bool accentedLower = false;
    while (st->step()) {
        ++companies;
        const QImage logo = QImage::fromData(st->value(2).toByteArray(), "BMP");
        EXPECT_FALSE(logo.isNull()) << companies;
        EXPECT_EQ(logo.size(), QSize(96, 48));
        // One name is enough, in whichever company: 'ã' (227) sets the flag, while 'a' (97) and
        // the upper case 'Ã' do not.
        for (const QChar ch : st->value(1).toString())
            accentedLower = accentedLower || (ch.unicode() > 127 && ch.isLower());
    }
    EXPECT_EQ(companies, 3);
    EXPECT_TRUE(accentedLower);
}

TEST_F(ErpDemoData, ChargeKindsOfEveryType)
{
    // NVL makes a kind without a type visible as '-'. The order is by character code, so 'av'
    // comes after all upper case types and stays distinct from 'AV'.
    EXPECT_EQ(query("SELECT DISTINCT NVL(TIPO, '-') FROM VORNE_FIN.ESPECIE_COBRANCA ORDER BY 1"),
              lines({"-", "AV", "CA", "CC", "CD", "CH", "CO", "DE", "PX", "av"}));
}

TEST_F(ErpDemoData, PaymentConditionsOfTheThreeKinds)
{
    EXPECT_EQ(query("SELECT TIPO_PAGAMENTO, COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO GROUP BY TIPO_PAGAMENTO ORDER BY 1"),
              lines({"D|3", "F|3", "V|16"}));
    EXPECT_EQ(query("SELECT DISTINCT DESTINO FROM VORNE_VEN.CONDICAO_PAGAMENTO ORDER BY 1"),
              lines({"A", "C", "F", "O", "P", "R", "T", "V"}));
}

TEST_F(ErpDemoData, InstallmentsObeyThePercentageRules)
{
    // Variable installments of cash or credit conditions total exactly 100, none of them 0 %.
    EXPECT_EQ(query("SELECT C.CODIGO_CONDICAO_PAGAMENTO FROM VORNE_VEN.CONDICAO_PAGAMENTO C "
                    "JOIN VORNE_VEN.PARCELA_CONDICAO P ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO "
                    "WHERE C.TIPO_PAGAMENTO = 'V' AND C.TIPO_CONDICAO IN (0, 1) "
                    "GROUP BY C.CODIGO_CONDICAO_PAGAMENTO HAVING ROUND(SUM(P.PERCENTUAL), 2) <> 100 OR MIN(P.PERCENTUAL) = 0"),
              QStringList());
    // Fixed-day installments never exceed 100.
    EXPECT_EQ(query("SELECT P.SEQUENCIAL_CONDICAO_PAGAMENTO FROM VORNE_VEN.PARCELA_CONDICAO P "
                    "JOIN VORNE_VEN.CONDICAO_PAGAMENTO C ON C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO "
                    "WHERE C.TIPO_PAGAMENTO = 'F' GROUP BY P.SEQUENCIAL_CONDICAO_PAGAMENTO HAVING SUM(P.PERCENTUAL) > 100"),
              QStringList());
}

TEST_F(ErpDemoData, BillingPeriodsNeitherOverlapNorFallDueEarly)
{
    // Days are compared as numbers because as text '5' would come after '10'. Limits are
    // inclusive: 1-10 and 10-20 overlap on day 10. Each pair is met in both orders, so a period
    // lying wholly inside another is found too.
    EXPECT_EQ(query("SELECT A.SEQUENCIAL_PARCELA_CONDICAO FROM VORNE_VEN.PARCELA_CONDICAO A, VORNE_VEN.PARCELA_CONDICAO B "
                    "WHERE A.SEQUENCIAL_CONDICAO_PAGAMENTO = B.SEQUENCIAL_CONDICAO_PAGAMENTO "
                    "AND A.SEQUENCIAL_PARCELA_CONDICAO <> B.SEQUENCIAL_PARCELA_CONDICAO "
                    "AND (TO_NUMBER(A.EMISSAO_INICIAL) BETWEEN TO_NUMBER(B.EMISSAO_INICIAL) AND TO_NUMBER(B.EMISSAO_FINAL) "
                    "  OR TO_NUMBER(A.EMISSAO_FINAL) BETWEEN TO_NUMBER(B.EMISSAO_INICIAL) AND TO_NUMBER(B.EMISSAO_FINAL))"),
              QStringList());
    // A period ending on day 20 may fall due on day 20, but not on day 15.
    EXPECT_EQ(query("SELECT SEQUENCIAL_PARCELA_CONDICAO FROM VORNE_VEN.PARCELA_CONDICAO "
                    "WHERE MES_VENCIMENTO = 'A' AND TO_NUMBER(DIA_VENCIMENTO) < TO_NUMBER(EMISSAO_FINAL)"),
              QStringList());
    // Proves that the two checks above had periods to look at and did not pass on an empty set.
    EXPECT_EQ(query("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE EMISSAO_INICIAL IS NOT NULL"), lines({"6"}));
}

TEST_F(ErpDemoData, AllowedGroupsBelongToTheirFamilies)
{
    // Family and group must match together, since a group code found only under another family
    // does not count.
    EXPECT_EQ(query("SELECT G.ID_CONDICAO_PAGAMENTO_GRUPO FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO G "
                    "WHERE NOT EXISTS (SELECT 1 FROM VORNE_MAT.GRUPO R WHERE R.CODIGO_FAMILIA = G.CODIGO_FAMILIA "
                    "AND R.CODIGO_GRUPO = G.CODIGO_GRUPO)"),
              QStringList());
}

TEST_F(ErpDemoData, FreightBillsAcrossSituationsCompaniesAndParties)
{
    EXPECT_EQ(query("SELECT SITUACAO, COUNT(*) FROM VORNE_FIS.V_CONHECIMENTO_FRETE GROUP BY SITUACAO ORDER BY 1"),
              lines({"C|10", "I|20", "P|20"}));
    // With flags of 0 and 1 the sums count rows: 17 bills with a rural sender and 7 with a rural
    // recipient.
    EXPECT_EQ(query("SELECT COUNT(DISTINCT CODIGO_EMPRESA), SUM(PROPRIEDADE_RURAL_REMETENTE), SUM(PROPRIEDADE_RURAL_DESTINATARIO) "
                    "FROM VORNE_FIS.V_CONHECIMENTO_FRETE"),
              lines({"3|17|7"}));
    EXPECT_EQ(query("SELECT DISTINCT QUEMPAGA FROM VORNE_FIS.V_CONHECIMENTO_FRETE ORDER BY 1"), lines({"0", "1", "3"}));
    // Every rural flag has its property.
    EXPECT_EQ(query("SELECT NUMERO_CTRC FROM VORNE_FIS.V_CONHECIMENTO_FRETE "
                    "WHERE (PROPRIEDADE_RURAL_REMETENTE = 1 AND ID_PROPRIEDADE_REMETENTE IS NULL) "
                    "   OR (PROPRIEDADE_RURAL_DESTINATARIO = 1 AND ID_PROPRIEDADE_DESTINATARIO IS NULL)"),
              QStringList());
}

TEST_F(ErpDemoData, ReceivablesOfSeveralKinds)
{
    // The join keeps only kinds that some receivable uses, so '-', CD, DE and PX from the full
    // list of types do not appear.
    EXPECT_EQ(query("SELECT DISTINCT E.TIPO FROM VORNE_FIN.TITULO_RECEBER T "
                    "JOIN VORNE_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA ORDER BY 1"),
              lines({"AV", "CA", "CC", "CH", "CO", "av"}));
}

} // namespace
} // namespace vorne::erpdb::test
