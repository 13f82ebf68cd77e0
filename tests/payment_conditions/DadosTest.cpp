// The five datasets' statements on the embedded database: what they read and what they write.
#include <QDate>

#include "LimitesColunas.h"
#include "PagamentoFixture.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

using namespace vorne;
using namespace vorne::payment_conditions;

namespace pagamento_test {
namespace {

// Checks what the datasets for conditions, installments, entity types, groups and charge kinds
// read from the embedded database and write back. Each test links q and upd through one configura
// function, sets the parameter if the statement has one, and opens q. An edit or insert then needs
// post, applyUpdates and commitUpdates in that order, while a delete skips post. Results are read
// back with separate SQL through rows or scalar, so a wrong write cannot hide behind the dataset's
// own copy. Special rows are stored with exec before q is opened.
class DadosTest : public PagamentoFixture {
protected:
    data::Query q;
    data::UpdateSql upd;
};

TEST_F(DadosTest, ConditionsListedWithTheirChargeKindEvenWhenItIsUnknown)
{
    // No charge kind 999 exists, so this condition finds no partner in the join.
    exec("UPDATE VORNE_VEN.CONDICAO_PAGAMENTO SET ID_ESPECIE_COBRANCA = 999 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 2");
    configuraQ_Condicao_Pagamento(q, upd);
    q.open();
    // The condition with the unknown kind is still counted; an inner join would give 21.
    EXPECT_EQ(q.recordCount(), 22);
    EXPECT_EQ(q.fieldByName("CODIGO_CONDICAO_PAGAMENTO")->asString(), "001");
    EXPECT_EQ(q.fieldByName("DESCRICAO_ESPECIE_COBRANCA")->asString(), "Dinheiro");
    EXPECT_TRUE(q.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->isNumeric());
    // Code 007 is the condition with key 2 changed above. The test stops here if it is not found,
    // because the checks and the edit below act on the current row.
    ASSERT_TRUE(q.locate("CODIGO_CONDICAO_PAGAMENTO", "007"));
    // Null and not 999: the field is filled from the joined charge kind and not from the
    // condition's own column.
    EXPECT_TRUE(q.fieldByName("ID_ESPECIE_COBRANCA")->isNull());
    EXPECT_TRUE(q.fieldByName("DESCRICAO_ESPECIE_COBRANCA")->isNull());

    // Saving it writes the empty charge kind read from the join.
    q.edit();
    q.fieldByName("DESCRICAO")->setAsString("Sete dias");
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    // NVL shows a null as -1. Only DESCRICAO was edited, so the -1 proves that the update also
    // wrote the empty kind over the stored 999.
    EXPECT_EQ(scalar("SELECT DESCRICAO || '|' || NVL(ID_ESPECIE_COBRANCA, -1) FROM VORNE_VEN.CONDICAO_PAGAMENTO "
                     "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 2"),
              "Sete dias|-1");
}

TEST_F(DadosTest, ConditionHeaderInsertedModifiedAndDeletedAlone)
{
    configuraQ_Condicao_Pagamento(q, upd);
    q.open();
    q.insert();
    // QVariant lets numbers and texts share one table. The entries follow the table's column
    // order, so they can be compared directly with the SELECT * below.
    const std::pair<const char*, QVariant> valores[] = {
        {"SEQUENCIAL_CONDICAO_PAGAMENTO", 500}, {"CODIGO_CONDICAO_PAGAMENTO", "NOVA"}, {"DESCRICAO", "Nova"},
        {"DESTINO", "T"}, {"ID_ESPECIE_COBRANCA", 3}, {"VENCIMENTO_PROGRAMADO", 1}, {"LIMITE_DIAS", 4},
        {"TIPO_PAGAMENTO", "F"}, {"TIPO_CONDICAO", 0}};
    for (const auto& [campo, valor] : valores)
        q.fieldByName(campo)->setValue(valor);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(rows("SELECT * FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 500"),
              QStringList{"500|NOVA|Nova|T|3|1|4|F|0"});

    // The inserted row is still current after the commit, so it can be edited without reading the
    // list again.
    q.edit();
    q.fieldByName("TIPO_CONDICAO")->setAsInteger(9);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(scalar("SELECT TIPO_CONDICAO FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 500"),
              "9");

    // A condition with installments: only the header goes, or the database refuses and keeps all.
    q.close();
    // Reopening reads the list afresh from the database before the delete is tried.
    q.open();
    ASSERT_TRUE(q.locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    q.deleteRecord();
    // Both outcomes are accepted, since a refusal depends on the database. What must hold in
    // either case is that the two installments of condition 7 survive.
    bool recusou = false;
    try {
        q.applyUpdates();
    } catch (const Exception&) {
        recusou = true;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7"), "2");
    // After a refusal the header must still be there; after an accepted delete it must be gone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7"),
              recusou ? "1" : "0");
}

TEST_F(DadosTest, InstallmentsReadWithTheirDisplayColumns)
{
    // Key 0 marks a row the dataset must skip. Its 50 percent would also show in the total if it
    // were counted by mistake.
    exec("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
         "PERCENTUAL, EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO) "
         "VALUES (0, 17, 50, '2', '3', '99', NULL)");
    // Day 99 stands for the last day of the month and a null month reads as the current one, so
    // this row tests both captions on the due date.
    exec("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
         "PERCENTUAL, EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO) "
         "VALUES (900, 17, 7, '20', '30', '99', NULL)");
    configuraQ_Parcela_Condicao(q, upd);
    // Set before open, because the statement selects the installments of one condition by this
    // parameter.
    q.paramByName("sequencial_condicao").setAsInteger(17);
    q.open();
    // One expected row, all as text: the key, the days as shown, and the captions built from them.
    struct Linha {
        const char* chave;
        const char* inicial;
        const char* final_;
        const char* vencimento;
        const char* mes;
        const char* periodo;
        const char* periodoVencimento;
    };
    // Ordered by the stored first day as text; the row keyed 0 is left out.
    const Linha esperadas[] = {
        {"23", "1", "15", "25", "Mês Atual", "1 a 15", "25 / Mês Atual"},
        {"24", "16", "99 - último dia mês", "10", "Próximo Mês", "16 a Último dia Mês", "10 / Próximo Mês"},
        {"900", "20", "30", "99 - último dia mês", "Mês Atual", "20 a 30", "Último dia / Mês Atual"},
    };
    // Has to stop on a wrong count, since the loop moves through the query and the table side by
    // side.
    ASSERT_EQ(q.recordCount(), 3);
    for (const Linha& e : esperadas) {
        // Adds the installment's key to each failure message, as the checks in the loop are the
        // same for each row.
        SCOPED_TRACE(e.chave);
        EXPECT_EQ(q.fieldByName("SEQUENCIAL_PARCELA_CONDICAO")->asString(), e.chave);
        EXPECT_EQ(q.fieldByName("EMISSAO_INICIAL")->asString(), e.inicial);
        // The field under the stored column's name already gives the caption for 99, the same text
        // as its desc_ twin; ordinary days stay plain numbers.
        EXPECT_EQ(q.fieldByName("EMISSAO_FINAL")->asString(), e.final_);
        EXPECT_EQ(q.fieldByName("desc_emissao_final")->asString(), e.final_);
        EXPECT_EQ(q.fieldByName("DIA_VENCIMENTO")->asString(), e.vencimento);
        EXPECT_EQ(q.fieldByName("desc_dia_vencimento")->asString(), e.vencimento);
        EXPECT_EQ(q.fieldByName("desc_mes_vencimento")->asString(), e.mes);
        // The period uses a shorter wording for day 99 than the field itself: "16 a Último dia
        // Mês".
        EXPECT_EQ(q.fieldByName("desc_periodo_faturamento")->asString(), e.periodo);
        EXPECT_EQ(q.fieldByName("desc_periodo_vencimento")->asString(), e.periodoVencimento);
        // The total is repeated on each row. It stays at 7, where counting the row keyed 0 would
        // make it 57.
        EXPECT_DOUBLE_EQ(q.fieldByName("SOMA_PERCENTUAL")->asFloat(), 7.0);
        q.next();
    }

    // Kind V rows have no period: both period columns are empty.
    q.close();
    // The query was closed first, so that the next open runs with the new condition.
    q.paramByName("sequencial_condicao").setAsInteger(8);
    q.open();
    EXPECT_EQ(q.fieldByName("desc_periodo_faturamento")->asString(), "");
    EXPECT_EQ(q.fieldByName("desc_periodo_vencimento")->asString(), "");
    EXPECT_DOUBLE_EQ(q.fieldByName("SOMA_PERCENTUAL")->asFloat(), 100.0);
    EXPECT_TRUE(q.fieldByName("PERCENTUAL")->isNumeric());
}

TEST_F(DadosTest, InstallmentWrittenWithItsDateTruncatedAndKeyRewritten)
{
    configuraQ_Parcela_Condicao(q, upd);
    q.paramByName("sequencial_condicao").setAsInteger(6);
    q.open();
    q.insert();
    q.fieldByName("SEQUENCIAL_PARCELA_CONDICAO")->setAsInteger(901);
    q.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->setAsInteger(6);
    q.fieldByName("QUANTIDADE_DIAS")->setAsInteger(45);
    q.fieldByName("PERCENTUAL")->setAsFloat(12.5);
    // The time of day is there to be lost: the update must store the date at 00:00, as the TO_CHAR
    // below shows.
    q.fieldByName("DATA")->setAsDateTime(QDateTime(QDate(2025, 3, 9), QTime(17, 45)));
    q.fieldByName("MES_VENCIMENTO")->setAsString("P");
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(rows("SELECT QUANTIDADE_DIAS, PERCENTUAL, TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI'), MES_VENCIMENTO "
                   "FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_PARCELA_CONDICAO = 901"),
              QStringList{"45|12.5|09/03/2025 00:00|P"});

    q.edit();
    // Changes the key itself. The update has to find the row by its old key 901 and write 902 in
    // the same statement.
    q.fieldByName("SEQUENCIAL_PARCELA_CONDICAO")->setAsInteger(902);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    // Counting both keys catches two errors at once: 2 would mean a copy was added, 0 that the row
    // was lost.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_PARCELA_CONDICAO IN (901, 902)"),
              "1");
    // The delete must now use the new key. If the dataset still held 901, no row would match and
    // 902 would remain.
    q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_PARCELA_CONDICAO = 902"), "0");
}

TEST_F(DadosTest, ValuesBeyondTheirColumnsAreRefusedByTheDatasetAndTheEngine)
{
    confereLimitesDasColunas(*connection);
}

TEST_F(DadosTest, EntityTypesOfACondition)
{
    configuraQ_Tipo_Entidade(q, upd);
    // The parameter is given as a float but must still match the whole-number key 1.
    q.paramByName("SEQUENCIAL").setAsFloat(1);
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    // The code belongs to the entity type and not to the link row, whose own columns are the three
    // set below.
    EXPECT_FALSE(q.fieldByName("CODIGO_TIPO_ENTIDADE")->asString().isEmpty());
    q.insert();
    q.fieldByName("ID_CONDICAO_PAGAMENTO_ENTIDADE")->setAsInteger(700);
    q.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->setAsInteger(1);
    q.fieldByName("ID_TIPO_ENTIDADE")->setAsInteger(3);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(rows("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, ID_TIPO_ENTIDADE FROM VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE "
                   "WHERE ID_CONDICAO_PAGAMENTO_ENTIDADE = 700"),
              QStringList{"1|3"});
}

TEST_F(DadosTest, GroupsReadUnderDisplayNamesAndWrittenFromTheirStoredTwins)
{
    // Group 9 of family 1 does not exist: stored, never listed.
    exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO VALUES (50, 7, 1, 9, 0)");
    configuraQ_GruposPermitidos(q, upd);
    q.paramByName("sequencial_condicao_pagamento").setAsInteger(7);
    q.open();
    // Of the rows stored for condition 7, the one pointing to the missing group is left out, so
    // the count stays at 2.
    ASSERT_EQ(q.recordCount(), 2);
    // Display names are matched exactly, blanks and accents included, so renaming a column in the
    // statement breaks its readers.
    EXPECT_EQ(q.fieldByName("Código Familia")->asString(), "1");
    EXPECT_EQ(q.fieldByName("Nome Familia")->asString(), "Bovinos");
    EXPECT_EQ(q.fieldByName("Código Grupo")->asString(), "1");
    EXPECT_EQ(q.fieldByName("Nome grupo")->asString(), "Cortes Traseiros");
    EXPECT_DOUBLE_EQ(q.fieldByName("Acrescimo")->asFloat(), 1.5);

    q.edit();
    // Edits go to the stored names and not to the display columns. An update that took its values
    // from the display columns would write back 1, 1 and 1.5.
    q.fieldByName("CODIGO_FAMILIA")->setAsInteger(3);
    q.fieldByName("CODIGO_GRUPO")->setAsInteger(2);
    q.fieldByName("ACRESCIMO_FINANCEIRO")->setAsFloat(4.25);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    // Reads link row 1, the row that was current at the edit. All three values must have changed
    // together.
    EXPECT_EQ(rows("SELECT CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO "
                   "WHERE ID_CONDICAO_PAGAMENTO_GRUPO = 1"),
              QStringList{"3|2|4.25"});
}

TEST_F(DadosTest, AllowedChargeKindsWithTheirTypeCaption)
{
    // Adds kinds in mixed order to those condition 1 already has. The list must come back by
    // number, with 10 after 8, and not in the order of these inserts.
    exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB VALUES (60, 1, 10)");
    exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB VALUES (61, 1, 1)");
    exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB VALUES (62, 1, 4)");
    exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB VALUES (63, 1, 11)");
    configuraQ_EspecieCobrancaPermitidas(q, upd);
    q.paramByName("sequencial_condicao_pagamento").setAsFloat(1);
    q.open();
    QStringList tipos;
    // Walks the result from the start and joins each kind with its caption, so one comparison
    // covers order, captions and the absence of extra rows.
    for (q.first(); !q.eof(); q.next())
        tipos << q.fieldByName("ID_ESPECIE_COBRANCA")->asString() + "=" + q.fieldByName("DESCRICAO_TIPO")->asString();
    // Kind 11's "av" is not "AV": anything but the four codes, null included, is a card.
    EXPECT_EQ(tipos, (QStringList{"1=Cobrança", "4=Cheque-Pré", "5=À Vista", "6=Cartão", "7=Cartão", "8=Cartão", "10=Cartão",
                                  "11=Cartão"}));

    q.insert();
    q.fieldByName("ID_CONDICAO_PAGAMENTO_ESP_COB")->setAsInteger(70);
    q.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->setAsInteger(1);
    // Kind 9 is not among the eight listed above, so the insert adds a new link and does not
    // repeat one.
    q.fieldByName("ID_ESPECIE_COBRANCA")->setAsInteger(9);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(scalar("SELECT ID_ESPECIE_COBRANCA FROM VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB "
                     "WHERE ID_CONDICAO_PAGAMENTO_ESP_COB = 70"),
              "9");
}

} // namespace
} // namespace pagamento_test
