// The rules of a condition's child rows, attached to the datasets as the editor attaches them.
#include "PagamentoFixture.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

using namespace vorne;
using namespace vorne::payment_conditions;

namespace pagamento_test {
namespace {

// The rules see this fixture as their editor: its condition query, and what they show recorded.
class RegrasTest : public PagamentoFixture, public EditorCondicao {
protected:
    // The condition query is opened at once, while the installments are only configured and linked
    // to the rules. abre() opens them once a condition is current, so a test has to call it (or
    // novaCondicao()) before touching parcelas.
    RegrasTest()
    {
        configuraQ_Condicao_Pagamento(condicao, updCondicao);
        condicao.open();
        configuraQ_Parcela_Condicao(parcelas, updParcelas);
        ligaQ_Parcela_Condicao(parcelas, regras);
    }

    ui::Application& aplicacao() override { return app; }
    data::DataSet& condicaoEditada() override { return condicao; }
    // The rules push their output here. The values are kept so a test can compare the last label
    // shown.
    void mostraTotal(bool visivel, const QString& texto) override
    {
        totalVisivel = visivel;
        totalTexto = texto;
    }
    void mostraSituacao(const QString& texto) override { situacao = texto; }
    void grupoRecusado() override { ++gruposRecusados; }

    // Positions the condition and re-reads its installments.
    void abre(const QString& codigo)
    {
        // A failed ASSERT returns from this helper only. The calling test goes on, with the
        // installments left as they were, so look at this failure first when several follow it.
        ASSERT_TRUE(condicao.locate("CODIGO_CONDICAO_PAGAMENTO", codigo));
        parcelas.close();
        parcelas.open();
    }

    // A fresh kind-`tipo` condition "NOVA" (key 600) with installments of these percentages.
    void novaCondicao(const char* tipo, int tipoCondicao, std::initializer_list<double> percentuais)
    {
        // Written by plain SQL, past the rules, so a test can store what grava() would refuse,
        // such as 60 % plus 50 % in one condition. Key 600 has to be free: tests that call this in
        // a loop delete the old rows first.
        exec(QStringLiteral("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
                            "CODIGO_CONDICAO_PAGAMENTO, TIPO_PAGAMENTO, TIPO_CONDICAO) VALUES (600, 'NOVA', '%1', %2)")
                 .arg(tipo)
                 .arg(tipoCondicao));
        // Installment keys also count from 600: {33.333, 33.333} gives rows 600 and 601, and an
        // empty list gives a condition with no installments.
        int chave = 600;
        for (double p : percentuais)
            exec(QStringLiteral("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, "
                                "SEQUENCIAL_CONDICAO_PAGAMENTO, PERCENTUAL) VALUES (%1, 600, %2)")
                     .arg(chave++)
                     .arg(p));
        // The query was opened before this row existed. Without reopening it, the locate in abre()
        // would not find "NOVA".
        condicao.close();
        condicao.open();
        abre("NOVA");
    }

    // Posts the current row: the message shown, or "" when accepted (and then written).
    QString grava(data::Query& q)
    {
        // The count taken before posting tells a refusal with a message from a silent one: if
        // Abort comes and no dialog was added, the marker text is returned instead of the message
        // of an earlier refusal.
        const auto antes = dialogs().shown().size();
        try {
            q.post();
        } catch (const Abort&) {
            const auto& shown = dialogs().shown();
            // Drops the refused values, so the next call starts from the stored row. Tests that
            // want to correct the same row after a refusal call post() directly instead.
            q.cancel();
            return shown.size() > antes ? shown.back().text : QStringLiteral("<Abort sem mensagem>");
        }
        // Reached only when post() accepted the row, so refused values are not sent to the
        // database. Exceptions other than Abort are not caught and fail the test.
        q.applyUpdates();
        q.commitUpdates();
        return {};
    }

    QString gravaPercentual(const QString& chave, double percentual)
    {
        // A missing key yields a text that equals no expected message, so the comparison in the
        // test fails and names the key.
        if (!parcelas.locate("SEQUENCIAL_PARCELA_CONDICAO", chave.toInt()))
            return "<parcela " + chave + " ausente>";
        parcelas.edit();
        parcelas.fieldByName("PERCENTUAL")->setAsFloat(percentual);
        return grava(parcelas);
    }

    // Inserts into the condition last opened by abre(). The row's own key and its condition's key
    // are filled in by the rules on insert(), which is why only the values under test are set
    // here.
    QString novaParcela(double percentual)
    {
        parcelas.insert();
        parcelas.fieldByName("PERCENTUAL")->setAsFloat(percentual);
        parcelas.fieldByName("DIA_MES")->setAsInteger(15); // a fixed day exists; other kinds ignore it
        return grava(parcelas);
    }

    data::Query condicao, parcelas;
    data::UpdateSql updCondicao, updParcelas;
    // The same object under its editor interface, for passing to the ligaQ_ functions and to the
    // checks that take an editor.
    EditorCondicao& regras = *this;
    QString situacao;
    bool totalVisivel = false;
    QString totalTexto;
    // Counts calls instead of keeping a flag, so a test can tell one refusal from two.
    int gruposRecusados = 0;
};

TEST_F(RegrasTest, NewInstallmentGetsItsKeyFromTheSequenceAndZeroDefaults)
{
    abre("3060");
    parcelas.insert();
    // insert() alone fills the row, before any post: 31 is the next key in the demo data and 7 is
    // the key of condition 3060.
    EXPECT_EQ(parcelas.fieldByName("SEQUENCIAL_PARCELA_CONDICAO")->asInteger(), 31);
    EXPECT_EQ(parcelas.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->asInteger(), 7);
    EXPECT_EQ(parcelas.fieldByName("MES_VENCIMENTO")->asString(), "A");
    for (const char* nome : {"QUANTIDADE_DIAS", "DIA_SEMANA", "DIA_MES", "LIMITE_DIAS", "PERCENTUAL"})
        EXPECT_EQ(parcelas.fieldByName(nome)->asString(), "0") << nome;
    // Nothing was posted, so the test leaves the table as it found it.
    parcelas.cancel();
}

TEST_F(RegrasTest, TotalLabelShownForVariableInstallmentsOnly)
{
    // The separators are global and outlive the test, so they are copied here and put back on the
    // last line. A failed EXPECT does not return, so the restore is still reached.
    const FormatSettings antes = formatSettings();
    formatSettings().decimalSeparator = ',';
    formatSettings().thousandSeparator = '.';
    abre("306090");
    EXPECT_TRUE(totalVisivel);
    EXPECT_EQ(totalTexto, "100,00 %");
    EXPECT_EQ(parcelas.fieldByName("PERCENTUAL")->displayText(), "33,33");
    abre("DM10");
    EXPECT_FALSE(totalVisivel);
    // A variable condition without installments still shows its label, with a total of zero. DM10,
    // of the fixed-day kind, hides it.
    novaCondicao("V", 1, {});
    EXPECT_TRUE(totalVisivel);
    EXPECT_EQ(totalTexto, "0,00 %");
    formatSettings() = antes;
}

TEST_F(RegrasTest, VariableInstallmentsMayNotExceedOneHundred)
{
    // Condition 3060 holds rows 7 and 8 at 50 % each. Raising row 7 to 60 would give 110 and is
    // refused; lowering it to 40 gives 90 and leaves room for exactly 10 more.
    abre("3060");
    EXPECT_EQ(gravaPercentual("7", 60), kMsgPorcentagemAcima);
    EXPECT_EQ(gravaPercentual("7", 0), kMsgPercentualZero);
    EXPECT_EQ(gravaPercentual("7", 40), "");
    EXPECT_EQ(novaParcela(0), kMsgPercentualZero);
    // 90 + 10.01 is 100.01, one hundredth too much, while the 10 tried next lands on 100 and is
    // accepted.
    EXPECT_EQ(novaParcela(10.01), kMsgPorcentagemAcima);
    EXPECT_EQ(novaParcela(10), "");
    // Read back by SQL: 40 + 50 + 10. A refused value that had been written would change this sum.
    EXPECT_EQ(scalar("SELECT SUM(PERCENTUAL) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7"),
              "100");
}

TEST_F(RegrasTest, VariableTotalsComparedAtTwoDecimals)
{
    // Deleted before abre() so that the query never reads the row. The other two hold 66.66
    // together: adding 33.35 gives 100.01 and is refused, adding 33.34 gives 100.00.
    exec("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_PARCELA_CONDICAO = 11");
    abre("306090");
    EXPECT_EQ(novaParcela(33.35), kMsgPorcentagemAcima);
    EXPECT_EQ(novaParcela(33.34), "");
}

// The column holds four decimals: they are shown, and the sums are judged on them, not on two.
TEST_F(RegrasTest, PercentagesKeepTheirFourStoredDecimals)
{
    const FormatSettings antes = formatSettings();
    formatSettings().decimalSeparator = ',';
    formatSettings().thousandSeparator = '.';
    novaCondicao("V", 1, {33.333, 33.333});
    EXPECT_EQ(novaParcela(33.333), "");
    // Reopening reads the stored rows again, so the label and the situation checked next reflect
    // what the database holds: 3 x 33.333 = 99.999.
    parcelas.close();
    parcelas.open();
    EXPECT_EQ(totalTexto, "99,999 %");
    EXPECT_EQ(parcelas.fieldByName("PERCENTUAL")->displayText(), "33,333");
    EXPECT_EQ(situacao, "Situação: Incompleta (faltam 0,001 %)");
    // The check made on leaving the condition works at the same four decimals: 99.999 is short of
    // 100 and aborts.
    EXPECT_THROW(validaTotalParcelas(regras, parcelas, "V", 1), Abort);
    // 99,999 + 0,004 rounded to two decimals each would pass as 100,00.
    EXPECT_EQ(novaParcela(0.004), kMsgPorcentagemAcima);
    // 99.999 + 0.001 is exactly 100, so the row that 0.004 could not be is accepted.
    EXPECT_EQ(novaParcela(0.001), "");
    parcelas.close();
    parcelas.open();
    // At least two decimals are shown, and more only when they are not zero: 99,999 before, 100,00
    // now.
    EXPECT_EQ(totalTexto, "100,00 %");
    EXPECT_EQ(situacao, "Situação: Completa");
    formatSettings() = antes;
}

// "À Vista" falls due on the issue day and "Sem Pagamento" has no installments: an installment
// saying otherwise is refused, and so is a change of the payment type its stored installments
// contradict. Fixed-day conditions, "À Vista" by default, stay as they are.
TEST_F(RegrasTest, InstallmentsMustAgreeWithThePaymentType)
{
    // The condition's kind and type, then the three ways an installment can move its due date: a
    // number of days, a fixed date or a weekday. An empty data leaves the DATA field untouched.
    struct Caso {
        const char* tipo;
        int tipoCondicao;
        int dias;
        const char* data;
        int diaSemana;
        QString recusa;
    };
    // The first three cases each use one of those ways against type 0 and are refused. The fourth
    // uses none and passes, and the same 30 days pass under type 1. Type 9 refuses an installment
    // even when it moves nothing.
    const Caso casos[] = {
        {"V", 0, 30, "", 0, kMsgAVistaComPrazo},
        {"V", 0, 0, "20/12/2026", 0, kMsgAVistaComPrazo},
        {"V", 0, 0, "", 6, kMsgAVistaComPrazo},
        {"V", 0, 0, "", 0, ""},
        {"V", 1, 30, "", 0, ""},
        {"V", 9, 0, "", 0, kMsgSemPagamentoComParcelas},
        {"F", 0, 0, "", 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << c.tipoCondicao << " " << c.dias << " " << c.data << " " << c.diaSemana);
        // Each case builds condition 600 anew, so the previous one goes first, installments before
        // their condition. On the first pass there is nothing to delete.
        exec("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 600");
        exec("DELETE FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 600");
        novaCondicao(c.tipo, c.tipoCondicao, {});
        parcelas.insert();
        // A full 100 % and a valid day keep the percentage and day rules quiet, so that only the
        // payment type can refuse the row.
        parcelas.fieldByName("PERCENTUAL")->setAsFloat(100);
        parcelas.fieldByName("DIA_MES")->setAsInteger(15);
        parcelas.fieldByName("QUANTIDADE_DIAS")->setAsInteger(c.dias);
        if (*c.data)
            parcelas.fieldByName("DATA")->setAsDateTime(QDateTime(QDate::fromString(c.data, "dd/MM/yyyy"), QTime()));
        parcelas.fieldByName("DIA_SEMANA")->setAsInteger(c.diaSemana);
        EXPECT_EQ(grava(parcelas), c.recusa);
    }

    // The opposite direction: the stored installments stay and the type of their condition
    // changes. "SP" has no installments, so even type 0 finds nothing to contradict, while "030"
    // is refused for types 0 and 9 but not for 1.
    const struct {
        const char* codigo;
        int tipoCondicao;
        QString recusa;
    } cabecalhos[] = {
        {"030", 0, kMsgAVistaComPrazo}, {"030", 9, kMsgSemPagamentoComParcelas}, {"030", 1, ""},
        {"001", 1, ""},                 {"SP", 0, ""},                          {"DM10", 9, kMsgSemPagamentoComParcelas},
    };
    for (const auto& c : cabecalhos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(condicao.locate("CODIGO_CONDICAO_PAGAMENTO", c.codigo));
        condicao.edit();
        // The new type exists only in the edit buffer. The function weighs it against the
        // installments already stored and returns the message instead of aborting.
        condicao.fieldByName("TIPO_CONDICAO")->setAsInteger(c.tipoCondicao);
        EXPECT_EQ(contradicaoCondicaoGravada(condicao), c.recusa);
        // Puts the stored type back, since "030" is used by three cases and each has to start from
        // the same row.
        condicao.cancel();
    }
}

TEST_F(RegrasTest, UnchangedVariableInstallmentRunsNoPercentageRule)
{
    // Forces the total to 50 + 80 = 130 behind the rules' back. Editing only the days of row 7
    // must still be accepted, because its percentage did not change; a rule that always summed
    // would refuse it.
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 80 WHERE SEQUENCIAL_PARCELA_CONDICAO = 8");
    abre("3060");
    ASSERT_TRUE(parcelas.locate("SEQUENCIAL_PARCELA_CONDICAO", 7));
    parcelas.edit();
    parcelas.fieldByName("QUANTIDADE_DIAS")->setAsInteger(35);
    EXPECT_EQ(grava(parcelas), "");
}

// Every percentage rule weighs the other installments' stored total plus the row being saved:
// an unchanged row of a condition at 100 % saves again (its day and limit stay editable).
TEST_F(RegrasTest, PercentageRulesCountTheOtherInstallmentsPlusTheRowSaved)
{
    // Brings the fixed-day condition DM10 (key 14) to exactly 33.4 + 66.6 = 100 with two rows, the
    // tightest case for a row that is saved again.
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 33.4 WHERE SEQUENCIAL_PARCELA_CONDICAO = 19");
    exec("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
         "PERCENTUAL, DIA_MES) VALUES (600, 14, 66.6, 20)");
    abre("DM10");
    ASSERT_TRUE(parcelas.locate("SEQUENCIAL_PARCELA_CONDICAO", 19));
    parcelas.edit();
    parcelas.fieldByName("DIA_MES")->setAsInteger(12);
    parcelas.fieldByName("LIMITE_DIAS")->setAsInteger(7);
    // If the stored 33.4 of row 19 were counted along with the row being saved, the total would be
    // 133.4 and this harmless edit would be refused.
    EXPECT_EQ(grava(parcelas), "");
    EXPECT_EQ(scalar("SELECT DIA_MES || '/' || LIMITE_DIAS FROM VORNE_VEN.PARCELA_CONDICAO "
                     "WHERE SEQUENCIAL_PARCELA_CONDICAO = 19"),
              "12/7");
    // 66.6 + 33.41 = 100.01 is refused. Then 33.39 brings the total down to 99.99, which leaves
    // room for a new row of 0.01 but not for one of 0.02.
    EXPECT_EQ(gravaPercentual("19", 33.41), kMsgPorcentagemAcima);
    EXPECT_EQ(gravaPercentual("19", 33.39), "");
    EXPECT_EQ(novaParcela(0.02), kMsgPorcentagemAcima);
    EXPECT_EQ(novaParcela(0.01), "");
    EXPECT_EQ(novaParcela(0), ""); // a fixed-day installment may be of 0 %
    EXPECT_EQ(novaParcela(-1), kMsgPercentualNegativo);

    // Kind V: 50 + 50 stored; the changed row is judged by its new value only.
    abre("3060");
    // 50 + 50.01 is over by a hundredth. Going to 49.99 and back to 50 shows that neither the old
    // value of row 8 nor a refused one lingers in the sum.
    EXPECT_EQ(gravaPercentual("8", 50.01), kMsgPorcentagemAcima);
    EXPECT_EQ(gravaPercentual("8", 49.99), "");
    EXPECT_EQ(gravaPercentual("8", 50), "");
}

// Values no condition can use are refused with their message, and nothing is written.
TEST_F(RegrasTest, PlainlyWrongDaysAreRefused)
{
    // One field is changed per case on the first installment of the condition, and an empty
    // message means the value is accepted. Day 31 is the upper limit of DIA_MES; 45 and 0 fall on
    // either side of the range.
    struct Caso {
        const char* condicao;
        const char* campo;
        QVariant valor;
        QString mensagem;
    };
    const Caso casos[] = {
        {"DM10", "DIA_MES", 45, kMsgDiaMes},
        {"DM10", "DIA_MES", 0, kMsgDiaMes},
        {"DM10", "DIA_MES", 31, ""},
        {"DM10", "LIMITE_DIAS", -1, kMsgLimiteDias},
        {"3060", "QUANTIDADE_DIAS", -30, kMsgDiasNegativos},
        {"3060", "PERCENTUAL", -5, kMsgPercentualNegativo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.condicao << " " << c.campo << "=" << c.valor.toString().toStdString());
        abre(c.condicao);
        // A fingerprint of the whole table: row count and sums of the day columns. It is taken
        // again for each case because the accepted one, day 31, changes the sums.
        const QString antes = scalar("SELECT COUNT(*), SUM(DIA_MES), SUM(LIMITE_DIAS), SUM(QUANTIDADE_DIAS) "
                                     "FROM VORNE_VEN.PARCELA_CONDICAO");
        parcelas.first();
        parcelas.edit();
        parcelas.fieldByName(c.campo)->setValue(c.valor);
        EXPECT_EQ(grava(parcelas), c.mensagem);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(scalar("SELECT COUNT(*), SUM(DIA_MES), SUM(LIMITE_DIAS), SUM(QUANTIDADE_DIAS) "
                             "FROM VORNE_VEN.PARCELA_CONDICAO"),
                      antes);
        }
    }
}

TEST_F(RegrasTest, BillingPeriodsAndDueDays)
{
    // The period and the due day are given as the editor's texts, the month by its description.
    // Each case differs from a valid row in one respect, so the message names the one rule that
    // was broken.
    struct Caso {
        const char* nome;
        const char* existente; // "ini-fim" stored in the condition, or ""
        const char* inicial;
        const char* final_;
        const char* vencimento;
        const char* mes;
        QString mensagem;
    };
    const QString u = kUltimoDiaMes;
    // Against a stored 1-15, the period 16-31 only touches and passes, while 10-20 shares days 10
    // to 15. Containing a stored period counts as overlap too (1-31 over 10-20). A due day before
    // the end of the period passes only in the next month. 99 ranks as the last day of the month:
    // due on 99 it covers an end on 28, but due on 28 it falls short of an end on 99.
    const Caso casos[] = {
        {"periodo seguinte", "1-15", "16", "31", "10", "Próximo Mês", ""},
        {"periodo que invade", "1-15", "10", "20", "25", "Mês Atual", kMsgPeriodoExistente},
        {"periodo que contem", "10-20", "1", "31", "10", "Próximo Mês", kMsgPeriodoExistente},
        {"vencimento antes do fim", "", "1", "15", "10", "Mês Atual", kMsgVencimentoAntesEmissao},
        {"vencimento no mes seguinte", "", "1", "15", "10", "Próximo Mês", ""},
        {"ultimo dia no mes atual", "", "1", "28", "99 - último dia mês", "Mês Atual", ""},
        {"periodo ate o ultimo dia", "", "1", "99 - último dia mês", "28", "Mês Atual", kMsgVencimentoAntesEmissao},
        {"periodo vazio", "", "", "", "10", "Próximo Mês", kMsgPeriodoVazio},
        {"sem fim", "", "1", "", "10", "Próximo Mês", kMsgPeriodoVazio},
        {"periodo invertido", "", "25", "20", "10", "Próximo Mês", kMsgPeriodoInvertido.arg("25", "20")},
        {"dia que nao existe", "", "1", "45", "10", "Próximo Mês", kMsgDiaInvalido.arg("45")},
        {"sem vencimento", "", "1", "15", "", "Próximo Mês", kMsgVencimentoVazio},
        {"sem mes", "", "1", "15", "20", "", kMsgMesVazio},
        {"periodo e vencimento no ultimo dia", "", "1", "99 - último dia mês", "99 - último dia mês", "mês atual",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Condition 17 is "QUINZ". It is emptied for every case, because a period accepted by an
        // earlier one would overlap the next.
        exec("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 17");
        // Without SkipEmptyParts an empty text would split into one empty string, and the insert
        // below would then read a second part that does not exist.
        const QStringList existente = QString::fromUtf8(c.existente).split('-', Qt::SkipEmptyParts);
        if (!existente.isEmpty())
            exec(QStringLiteral("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, "
                                "SEQUENCIAL_CONDICAO_PAGAMENTO, EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, "
                                "MES_VENCIMENTO) VALUES (700, 17, '%1', '%2', '10', 'P')")
                     .arg(existente[0], existente[1]));
        abre("QUINZ");
        parcelas.insert();
        parcelas.fieldByName("EMISSAO_INICIAL")->setAsString(QString::fromUtf8(c.inicial));
        parcelas.fieldByName("EMISSAO_FINAL")->setAsString(QString::fromUtf8(c.final_));
        parcelas.fieldByName("DIA_VENCIMENTO")->setAsString(QString::fromUtf8(c.vencimento));
        // Only the description is set. The rules turn it into the letter kept in MES_VENCIMENTO,
        // and the last case, in lower case, shows that the case of the letters does not matter.
        parcelas.fieldByName("desc_mes_vencimento")->setAsString(QString::fromUtf8(c.mes));
        EXPECT_EQ(grava(parcelas), c.mensagem);
    }
    // The last case was written: "99 - último dia mês" stored as 99, the month as its letter.
    EXPECT_EQ(rows("SELECT EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO FROM VORNE_VEN.PARCELA_CONDICAO "
                   "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 17"),
              QStringList{"1|99|99|A"});
}

TEST_F(RegrasTest, ARowMaySaveAgainItsOwnPeriod)
{
    // Row 26 already has its period stored. The overlap rule has to leave the row itself out, or
    // no installment with a period could ever be edited.
    abre("DECEN");
    ASSERT_TRUE(parcelas.locate("SEQUENCIAL_PARCELA_CONDICAO", 26));
    parcelas.edit();
    parcelas.fieldByName("DIA_VENCIMENTO")->setAsString("31");
    EXPECT_EQ(grava(parcelas), "");
    // The day is the new one and the month letter is still A, although the edit never touched the
    // month.
    EXPECT_EQ(scalar("SELECT DIA_VENCIMENTO || MES_VENCIMENTO FROM VORNE_VEN.PARCELA_CONDICAO "
                     "WHERE SEQUENCIAL_PARCELA_CONDICAO = 26"),
              "31A");
}

TEST_F(RegrasTest, NewVariableRowKeepsTheCurrentMonthLetter)
{
    // Its dialog shows no month: the row keeps the "A" it was given when new.
    abre("3060");
    // Makes room first: row 7 drops from 50 to 40, so the new 10 % row ends at 100 and is not
    // refused for its percentage.
    EXPECT_EQ(gravaPercentual("7", 40), "");
    EXPECT_EQ(novaParcela(10), "");
    // 31 is the key the sequence gives to the first installment inserted in a test.
    EXPECT_EQ(scalar("SELECT MES_VENCIMENTO FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_PARCELA_CONDICAO = 31"),
              "A");
}

TEST_F(RegrasTest, LeavingAVariableConditionRequiresOneHundredPercent)
{
    // recusa says whether leaving the condition must abort. The percentages are stored by SQL, so
    // totals that the row rules would refuse can be tried here.
    struct Caso {
        const char* tipo;
        int tipoCondicao;
        std::initializer_list<double> percentuais;
        bool recusa;
    };
    // Only a shortfall with installments present is refused. Type 9, a condition without
    // installments and the fixed-day kind F all pass, and so does 60 + 50 = 110, since going over
    // the limit is the business of the row rules.
    const Caso casos[] = {
        {"V", 0, {99.99}, true},
        {"V", 1, {33.33, 33.33, 33.34}, false},
        // Added as binary floats these give 99.99999999999999: the total is read at the column's scale.
        {"V", 1, {42.62, 38.14, 19.24}, false},
        {"V", 9, {99.99}, false},
        {"V", 1, {}, false},
        {"F", 0, {50}, false},
        {"V", 1, {60, 50}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << c.tipoCondicao << " " << c.percentuais.size());
        exec("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 600");
        exec("DELETE FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 600");
        novaCondicao(c.tipo, c.tipoCondicao, c.percentuais);
        // The messages pile up over the whole loop, so each case looks at the growth: one more on
        // a refusal, none otherwise.
        const auto antes = dialogs().messages().size();
        bool recusou = false;
        try {
            validaTotalParcelas(regras, parcelas, QString::fromUtf8(c.tipo), c.tipoCondicao);
        } catch (const Abort&) {
            recusou = true;
        }
        EXPECT_EQ(recusou, c.recusa);
        EXPECT_EQ(dialogs().messages().size() - antes, c.recusa ? 1u : 0u);
        if (c.recusa) {
            EXPECT_EQ(dialogs().messages().last(), kMsgTotalizeParcelas);
        }
    }
}

TEST_F(RegrasTest, ExactTotalCheckPutsTheConditionBackInEdit)
{
    // 306090 adds up to 100, so the check passes and leaves the condition in Browse.
    abre("306090");
    EXPECT_NO_THROW(validaPorcentagem(regras));
    EXPECT_EQ(condicao.state(), data::DataSetState::Browse);
    // "SP" has no installments, so its total is not 100 and this check aborts, unlike
    // validaTotalParcelas, which lets an empty condition go. It also reopens the condition for
    // editing.
    abre("SP");
    EXPECT_THROW(validaPorcentagem(regras), Abort);
    EXPECT_EQ(dialogs().messages(), QStringList{kMsgSomaParcelas});
    EXPECT_EQ(condicao.state(), data::DataSetState::Edit);
}

// Adds the two other child datasets, allowed entity types and allowed groups, both opened for
// condition 3060, whose key is 7. The base constructor has already opened the condition query, so
// locate works here.
class RegrasFilhasTest : public RegrasTest {
protected:
    RegrasFilhasTest()
    {
        configuraQ_Tipo_Entidade(entidades, updEntidades);
        ligaQ_Tipo_Entidade(entidades, regras);
        configuraQ_GruposPermitidos(grupos, updGrupos);
        ligaQ_GruposPermitidos(grupos, regras);
        // EXPECT and not ASSERT, because a fatal assertion returns a value and cannot be used in a
        // constructor.
        EXPECT_TRUE(condicao.locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
        entidades.paramByName("SEQUENCIAL").setAsFloat(7);
        entidades.open();
        grupos.paramByName("sequencial_condicao_pagamento").setAsInteger(7);
        grupos.open();
    }
    data::Query entidades, grupos;
    data::UpdateSql updEntidades, updGrupos;
};

TEST_F(RegrasFilhasTest, EntityTypeStoredByItsIdentityAndAnUnknownCodeFails)
{
    // One inserted row goes through all the attempts. post() is called directly because a refused
    // post leaves the row pending, ready for the next code; grava() would cancel it.
    entidades.insert();
    EXPECT_EQ(entidades.fieldByName("ID_CONDICAO_PAGAMENTO_ENTIDADE")->asInteger(), 13);
    EXPECT_EQ(entidades.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->asInteger(), 7);
    entidades.fieldByName("CODIGO_TIPO_ENTIDADE")->setAsString("XYZ");
    EXPECT_THROW(entidades.post(), Abort);
    EXPECT_EQ(dialogs().messages().last(), kMsgEntidadeInexistente.arg("XYZ"));
    entidades.fieldByName("CODIGO_TIPO_ENTIDADE")->setAsString("");
    EXPECT_THROW(entidades.post(), Abort);
    EXPECT_EQ(dialogs().messages().last(), kMsgEntidadeVazia);
    // Entity type 1 is already allowed for 3060.
    entidades.fieldByName("CODIGO_TIPO_ENTIDADE")
        ->setAsString(scalar("SELECT CODIGO_TIPO_ENTIDADE FROM VORNE_VEN.TIPO_ENTIDADE WHERE ID_TIPO_ENTIDADE = 1"));
    EXPECT_THROW(entidades.post(), Abort);
    EXPECT_EQ(dialogs().messages().last(), kMsgEntidadeRepetida);
    // The code is looked up by its id, so the test does not depend on how the demo data spells it.
    const QString codigo = scalar("SELECT CODIGO_TIPO_ENTIDADE FROM VORNE_VEN.TIPO_ENTIDADE WHERE ID_TIPO_ENTIDADE = 3");
    entidades.fieldByName("CODIGO_TIPO_ENTIDADE")->setAsString(codigo);
    EXPECT_EQ(grava(entidades), "");
    // The user types a code, but the row keeps the type's id: 3, the one looked up above.
    EXPECT_EQ(scalar("SELECT ID_TIPO_ENTIDADE FROM VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE "
                     "WHERE ID_CONDICAO_PAGAMENTO_ENTIDADE = 13"),
              "3");
}

TEST_F(RegrasFilhasTest, GroupMustBelongToItsFamily)
{
    grupos.insert();
    EXPECT_EQ(grupos.fieldByName("ID_CONDICAO_PAGAMENTO_GRUPO")->asInteger(), 10);
    // Group 3 is not in family 2, while group 2 is. The refused row stays pending, so only the
    // group has to be corrected before saving.
    grupos.fieldByName("Código Familia")->setAsInteger(2);
    grupos.fieldByName("Código Grupo")->setAsInteger(3);
    grupos.fieldByName("Acrescimo")->setAsFloat(2.5);
    EXPECT_THROW(grupos.post(), Abort);
    EXPECT_EQ(dialogs().shown().back().text, kMsgGrupoFamilia);
    EXPECT_EQ(dialogs().shown().back().icon, ui::MessageIcon::Error);
    // The rules report this refusal to the editor through grupoRecusado(), besides showing the
    // message.
    EXPECT_EQ(gruposRecusados, 1);
    grupos.fieldByName("Código Grupo")->setAsInteger(2);
    EXPECT_EQ(grava(grupos), "");
    EXPECT_EQ(rows("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO "
                   "FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO WHERE ID_CONDICAO_PAGAMENTO_GRUPO = 10"),
              QStringList{"7|2|2|2.5"});
    EXPECT_EQ(grupos.fieldByName("Acrescimo")->displayFormat(), "##,###,##0.00");

    // The same group twice in one condition is refused; the database would refuse it too.
    grupos.insert();
    // Family 1, group 1 is already allowed for condition 7.
    grupos.fieldByName("Código Familia")->setAsInteger(1);
    grupos.fieldByName("Código Grupo")->setAsInteger(1);
    EXPECT_EQ(grava(grupos), kMsgGrupoRepetido);
    // Sent straight to the database, past the rules: the exception shows that its own constraint
    // refuses the duplicate. The same is tried next for entity type 1.
    EXPECT_THROW(exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO (ID_CONDICAO_PAGAMENTO_GRUPO, "
                      "SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (900, 7, 1, 1)"),
                 Exception);
    EXPECT_THROW(exec("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE (ID_CONDICAO_PAGAMENTO_ENTIDADE, "
                      "SEQUENCIAL_CONDICAO_PAGAMENTO, ID_TIPO_ENTIDADE) VALUES (900, 7, 1)"),
                 Exception);
}

} // namespace
} // namespace pagamento_test
