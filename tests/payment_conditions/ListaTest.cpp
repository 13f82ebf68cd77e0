// The list of payment conditions: its grid, the editor it owns, new-condition defaults, delete
// and print.
#include <QPointer>

#include "PagamentoFixture.h"
#include "core/Exception.h"
#include "data/Query.h"
#include "framework/ReportPreviewForm.h"
#include "payment_conditions/U_Condicao_Pagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Detalhe.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::ui::Form;
using vorne::ui::ModalResult;

namespace pagamento_test {
namespace {

// Drives the payment-condition list through its own buttons, with dialogs and modal windows
// answered by script, and then checks the tables by SQL. The constructor shows the list over a
// demo database of 22 conditions, whose next free key is 23, and many expected numbers rest on
// those two values. Answers and modal handlers are set before the click that needs them, because
// the click does not return until the dialog is over. Refusals that surface as exceptions are
// caught in the test, while semErros checks that the scripted user recorded no other error.
class ListaTest : public PagamentoFixture {
protected:
    ListaTest()
    {
        lista = app.create<TF_Condicao_Pagamento>(app);
        F_Condicao_Pagamento = lista;
        lista->show();
    }
    ~ListaTest() override
    {
        // The pointer is already null when a test released the list itself, as the ownership test
        // does.
        if (lista)
            app.release(lista);
    }
    data::Query& q() { return *lista->Q_Condicao_Pagamento; }
    // Reading the next key consumes it, so a second call returns a higher number.
    QString proximaChave() { return scalar("SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL FROM DUAL"); }
    void semErros()
    {
        EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
    }

    // Becomes null by itself when the form is deleted, which the destructor relies on.
    QPointer<TF_Condicao_Pagamento> lista;
};

TEST_F(ListaTest, ListsEveryConditionByCodeAndOwnsItsEditor)
{
    EXPECT_EQ(lista->caption(), "Condições Pagamento");
    EXPECT_EQ(q().recordCount(), 22);
    // The first row is the lowest code, which shows the order of the list.
    EXPECT_EQ(q().fieldByName("CODIGO_CONDICAO_PAGAMENTO")->asString(), "001");
    ASSERT_EQ(lista->DBGrid1->columns().size(), 3);
    EXPECT_EQ(lista->DBGrid1->column(0)->titleCaption(), "Condição");
    EXPECT_EQ(lista->DBGrid1->column(0)->width(), 107);
    EXPECT_EQ(lista->DBGrid1->column(1)->titleCaption(), "Descrição");
    EXPECT_EQ(lista->DBGrid1->column(1)->width(), 349);
    EXPECT_EQ(lista->DBGrid1->column(2)->titleCaption(), "Situação");
    EXPECT_EQ(q().fieldByName("SITUACAO")->asString(), "Completa");
    EXPECT_TRUE(lista->B_Print->isEnabled());
    ASSERT_NE(F_Condicao_Pagamento_Detalhe, nullptr);
    // Kept as a guarded pointer so that the test can see the editor die with the list.
    QPointer<TF_Condicao_Pagamento_Detalhe> editor = F_Condicao_Pagamento_Detalhe.get();
    // isAncestorOf stops at window borders, so an editor that is a window of its own is recognised
    // by its parent instead.
    EXPECT_TRUE(lista->isAncestorOf(editor) || editor->parent() == lista);

    app.release(lista);
    EXPECT_TRUE(editor.isNull());
    // Both global pointers must be cleared with the forms; other code reaches the windows through
    // them.
    EXPECT_EQ(F_Condicao_Pagamento, nullptr);
    EXPECT_EQ(F_Condicao_Pagamento_Detalhe, nullptr);
}

TEST_F(ListaTest, NewConditionTakesItsKeyAndDefaultsWhenStarted)
{
    // Counts the openings, because the checks inside the handler would pass unnoticed if the
    // editor never opened.
    int vista = 0;
    user.onModal([&](Form& f) {
        ++vista;
        EXPECT_EQ(&f, F_Condicao_Pagamento_Detalhe);
        EXPECT_EQ(q().state(), data::DataSetState::Insert);
        // The key is drawn when the insert starts, not when it is saved: 22 conditions exist, so
        // this one gets 23.
        EXPECT_EQ(q().fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->asString(), "23");
        EXPECT_EQ(q().fieldByName("TIPO_PAGAMENTO")->asString(), "V");
        for (const char* campo : {"VENCIMENTO_PROGRAMADO", "LIMITE_DIAS", "TIPO_CONDICAO"})
            EXPECT_EQ(q().fieldByName(campo)->asString(), "0") << campo;
        user.click(F_Condicao_Pagamento_Detalhe->B_Sair);
    });
    // Queued before the click on B_Novo, since B_Sair asks this question from inside the modal
    // run.
    dialogs().answer(ModalResult::No); // "Dados alterados. Deseja gravar o registro?"
    lista->B_Novo->click();
    EXPECT_EQ(vista, 1);
    semErros();
    // Left without saving: nothing written, the drawn key is gone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO"), "22");
    // Key 23 was drawn and is not given back, so the sequence continues with 24 and a gap remains.
    EXPECT_EQ(proximaChave(), "24");
}

TEST_F(ListaTest, SavingANewConditionLocksItsKind)
{
    user.onModal([&](Form& f) {
        auto& editor = static_cast<TF_Condicao_Pagamento_Detalhe&>(f);
        // The payment kind can be chosen while the condition is new; after the save below the same
        // group is disabled.
        EXPECT_TRUE(editor.tela().cabecalho.DaduriDBRadioGroup1->isEnabled());
        user.type(editor.tela().cabecalho.DBEdit1, "NOVA");
        user.type(editor.tela().cabecalho.DBEdit2, "Condição nova");
        user.click(editor.B_Grava);
    });
    lista->B_Novo->click();
    semErros();
    EXPECT_FALSE(F_Condicao_Pagamento_Detalhe->tela().cabecalho.DaduriDBRadioGroup1->isEnabled());
    // Only code and description were typed, so the other values are the defaults from the start of
    // the insert, now stored. Columns come back joined by '|'.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, VENCIMENTO_PROGRAMADO, LIMITE_DIAS, "
                   "TIPO_PAGAMENTO, TIPO_CONDICAO FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = 'NOVA'"),
              QStringList{"23|Condição nova|0|0|V|0"});
}

TEST_F(ListaTest, AlterOpensTheEditorOnTheCurrentCondition)
{
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    // Stays empty unless the handler runs, so the final comparison also proves that the editor
    // opened.
    QString aberta;
    user.onModal([&](Form& f) {
        auto& editor = static_cast<TF_Condicao_Pagamento_Detalhe&>(f);
        aberta = editor.tela().cabecalho.DBEdit1->text();
        user.click(editor.B_Sair);
    });
    // Calls the grid's double-click handler directly, with the grid as its sender, instead of
    // sending mouse events.
    lista->DBGrid1->onDblClick(lista->DBGrid1);
    semErros();
    EXPECT_EQ(aberta, "3060");
}

// Delete names the condition and what it holds, "Não" being the default; on "Sim" the condition
// goes with its own child rows in one transaction.
TEST_F(ListaTest, DeleteTakesTheWholeConditionAfterTheNamedConfirmation)
{
    // Returns the counts for key 8 as condition/instalments/entity types/groups: "1/3/1/2" is one
    // condition with three instalments, one entity type and two groups.
    const auto contagens = [this] {
        return scalar("SELECT (SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 8)"
                      " || '/' || (SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 8)"
                      " || '/' || (SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 8)"
                      " || '/' || (SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 8)"
                      " FROM DUAL");
    };
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "306090"));
    dialogs().answer(ModalResult::No);
    lista->B_Exclui->click();
    // Asserted, not just expected, because the next lines index the first dialog.
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().shown()[0].text,
              "A condição de pagamento \"306090 - 30/60/90 dias\" possui 3 parcelas, 1 tipo de entidade e 2 grupos "
              "permitidos.\nDeseja excluí-la com tudo o que possui?");
    EXPECT_EQ(dialogs().shown()[0].buttons, ui::MessageButtons::YesNoDefaultNo);
    // "Não" leaves the rows in place.
    EXPECT_EQ(contagens(), "1/3/1/2");

    // A failure half-way leaves everything as it was.
    dialogs().answer(ModalResult::Yes);
    // The number counts statements of other kinds too, the third delete being the eighth
    // statement. A query added to or removed from the delete path moves the failure to another
    // point, and this number must follow.
    connection->failStatement(8); // the third delete of the transaction
    EXPECT_THROW(lista->B_Exclui->click(), Exception);
    // The deletes that had succeeded before the failure must be rolled back, so the counts are the
    // same as before the click.
    EXPECT_EQ(contagens(), "1/3/1/2");

    dialogs().answer(ModalResult::Yes);
    lista->B_Exclui->click();
    EXPECT_EQ(contagens(), "0/0/0/0");
    EXPECT_FALSE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "306090"));
    // The list was reread after the delete: 22 less one.
    EXPECT_EQ(q().recordCount(), 21);

    // This condition has no child rows to report, so the question is the short form without
    // counts.
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "SP"));
    dialogs().answer(ModalResult::Yes);
    lista->B_Exclui->click();
    // Earlier questions of this test are still in the record, so the newest one is read.
    EXPECT_EQ(dialogs().messages().last(), "Deseja excluir a condição de pagamento \"SP - Sem pagamento (bonificação)\"?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = 'SP'"), "0");
    // The forced failure was caught by EXPECT_THROW and does not count as an error here.
    semErros();
}

// A condition another user deleted after the list was read: the delete is refused with the
// conflict message and the list no longer shows it.
TEST_F(ListaTest, DeleteOfAConditionAnotherUserDeletedRereadsTheList)
{
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    // Removes condition 7, which is 3060, behind the list's back. Child tables come first and the
    // condition last, so no child row is left pointing at a missing parent; the list still shows
    // the row it read earlier.
    for (const char* tabela : {"PARCELA_CONDICAO", "CONDICAO_PAGAMENTO_ENTIDADE", "CONDICAO_PAGAMENTO_GRUPO",
                               "CONDICAO_PAGAMENTO_ESP_COB", "CONDICAO_PAGAMENTO"})
        exec(QStringLiteral("DELETE FROM VORNE_VEN.%1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7").arg(QLatin1String(tabela)));
    dialogs().answer(ModalResult::Yes);
    // A try block is used because the message has to be read, which EXPECT_THROW does not allow;
    // reaching ADD_FAILURE means no exception came.
    try {
        lista->B_Exclui->click();
        ADD_FAILURE() << "the delete of a condition already gone was reported as done";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains("excluído por outro usuário")) << e.message().toStdString();
    }
    // The refusal must also refresh the list, or the user would go on choosing a row that no
    // longer exists.
    EXPECT_FALSE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    EXPECT_EQ(q().recordCount(), 21);
}

// Another table of the ERP that uses the condition keeps it, and the refusal names the table.
TEST_F(ListaTest, DeleteOfAConditionInUseNamesWhereItIsUsed)
{
    // The quotes make the dotted name a single identifier, the same form the referenced table has.
    // The foreign key is what ties this table to the conditions.
    exec("CREATE TABLE \"VORNE_VEN.PEDIDO_TESTE\" (ID NUMBER(10) PRIMARY KEY, SEQUENCIAL_CONDICAO_PAGAMENTO "
         "NUMBER(10) REFERENCES \"VORNE_VEN.CONDICAO_PAGAMENTO\"(SEQUENCIAL_CONDICAO_PAGAMENTO))");
    // Uses condition 7 and no other, so 3060 is blocked while 030, key 6, stays free to go.
    exec("INSERT INTO VORNE_VEN.PEDIDO_TESTE (ID, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 7)");
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    // No answer is queued: the use is found before any confirmation is asked, and the refusal is
    // the one message shown.
    lista->B_Exclui->click();
    EXPECT_EQ(dialogs().messages(), QStringList{"A condição de pagamento \"3060 - 30/60 dias\" não pode ser excluída: "
                                                "está em uso em VORNE_VEN.PEDIDO_TESTE."});
    // The refusal comes before any child row is touched, so both instalments remain.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7"), "2");
    // A condition the table does not use goes as before.
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "030"));
    dialogs().answer(ModalResult::Yes);
    lista->B_Exclui->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 6"), "0");
    semErros();
}

// A copy holds the same child rows under new keys, with the code and description typed.
TEST_F(ListaTest, CopyHoldsTheSameChildRows)
{
    // Lists the child rows of a condition without their own keys or the condition's, so that
    // original and copy compare equal. The first column tells the four tables apart, and NULLs pad
    // the shorter ones to the ten columns the UNION needs. Sorting also by column 8,
    // EMISSAO_FINAL, gives rows that differ in their issue period a fixed order. One arg() call
    // fills every %1.
    const auto filhas = [this](int condicao) {
        return rows(QStringLiteral(
                        "SELECT 'P', QUANTIDADE_DIAS, PERCENTUAL, DIA_SEMANA, DIA_MES, LIMITE_DIAS, EMISSAO_INICIAL, "
                        "EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO FROM VORNE_VEN.PARCELA_CONDICAO "
                        "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1 "
                        "UNION ALL SELECT 'E', ID_TIPO_ENTIDADE, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL "
                        "FROM VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1 "
                        "UNION ALL SELECT 'G', CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO, NULL, NULL, NULL, "
                        "NULL, NULL, NULL FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1 "
                        "UNION ALL SELECT 'C', ID_ESPECIE_COBRANCA, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL "
                        "FROM VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1 "
                        "ORDER BY 1, 2, 3, 8")
                        .arg(condicao));
    };
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "QUINZ"));
    // The two inputs are taken in order, code and then description. Both are used up before the
    // refusal; a leftover "Cópia" would become the code of the next copy.
    dialogs().answerInput("3060"); // a code in use
    dialogs().answerInput("Cópia");
    EXPECT_THROW(lista->B_Copia->click(), Exception);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO"), "22");

    dialogs().answerInput("QUINZ2");
    dialogs().answerInput("Quinzenal (cópia)");
    lista->B_Copia->click();
    // The list has moved to the copy, so the current row is the new condition.
    EXPECT_EQ(q().fieldByName("CODIGO_CONDICAO_PAGAMENTO")->asString(), "QUINZ2");
    // The key is still 23, so the refused attempt cost none. Apart from key, code and description,
    // the values are those of the condition copied.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, DESTINO, ID_ESPECIE_COBRANCA, TIPO_PAGAMENTO, "
                   "TIPO_CONDICAO FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = 'QUINZ2'"),
              QStringList{"23|Quinzenal (cópia)|T|1|D|1"});
    EXPECT_EQ(filhas(23), filhas(17));
    // Guards against two empty lists comparing equal; two of the six rows are the instalments
    // whose keys are checked next.
    EXPECT_EQ(filhas(23).size(), 6);
    // New keys from the sequences.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_PARCELA_CONDICAO FROM VORNE_VEN.PARCELA_CONDICAO "
                   "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 23 ORDER BY 1"),
              (QStringList{"31", "32"}));

    // Cancelling the code asks nothing more and writes nothing.
    dialogs().cancelInput();
    lista->B_Copia->click();
    // 22 conditions and the one copy made above; the cancelled attempt added none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO"), "23");
    semErros();
}

TEST_F(ListaTest, PrintListsTheGridUnderTheScreensCaption)
{
    QStringList textos;
    // The preview is modal, so its first page is read inside the handler, which then closes it to
    // let the click return.
    user.onModal([&](Form& f) {
        for (const auto& band : static_cast<vorne::framework::ReportPreviewForm&>(f).Preview->document().page(0))
            for (const auto& item : band.items)
                textos << item.content.text;
        user.closeWith(f, ModalResult::Cancel);
    });
    lista->B_Print->click();
    semErros();
    // The title is "Listagem" followed by the list's caption.
    EXPECT_TRUE(textos.contains("Listagem Condições Pagamento")) << textos.join('|').toStdString();
    // The description of condition 3060 shows that rows of the grid are printed, not just the
    // title.
    EXPECT_TRUE(textos.contains("30/60 dias"));
}

} // namespace
} // namespace pagamento_test
