// The condition editor and its dialogs driven by a person (the scripted user): installments added
// and refused, lookups, remove commands, the kind and settings, view-only opening. The editor
// works on the list screen's query; here a plain window holds that query as the list sets it up.
#include "PagamentoFixture.h"

#include "core/FormatSettings.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "payment_conditions/U_Condicao_Pagamento_Data_Emissao.h"
#include "payment_conditions/U_Condicao_Pagamento_Detalhe.h"
#include "payment_conditions/U_Condicao_Pagamento_Entidade.h"
#include "payment_conditions/U_Condicao_Pagamento_Parcela.h"
#include "payment_conditions/U_Condicao_Pagamento_Parcela_Fixa.h"
#include "payment_conditions/U_GruposPermitidosDetalhes.h"
#include "payment_conditions/U_Simula_Vencimentos.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QRadioButton>

using namespace vorne;
using vorne::data::DataSetState;
using vorne::ui::Form;
using vorne::ui::ModalResult;

namespace pagamento_test {
namespace {

// Tests queue their steps with user.onModal before calling AlteraRegistro or NovoRegistro, because
// that call does not return until the editor closes. Steps are used up in the order queued, one
// for each dialog as it opens: the first drives the editor, and the next runs inside the click
// that opens a child dialog. Checks after the call then read what reached the database.
class EditorTest : public PagamentoFixture {
protected:
    // The initialiser copies the shared format settings before the body changes them, so the
    // destructor can put the same values back.
    EditorTest() : separadores(formatSettings())
    {
        // With these separators the screens show and read "100,00 %", "1,5" and "1.000,00". Values
        // read back through SQL still use a point, so a surcharge typed as "1,5" is expected as
        // "1.5".
        formatSettings().decimalSeparator = u',';
        formatSettings().thousandSeparator = u'.';
        // The lookups live in global pointers, and the test steps reach the query of an open
        // lookup through the same globals. Both must exist before a step presses F3 or a lookup
        // button.
        F_PesquisaGlobal = app.create<TF_PesquisaGlobal>(app);
        F_PesquisaGlobal5 = app.create<TF_PesquisaGlobal5>(app);

        // The window comes first because the update object, the query, the data source and the
        // editor all hang from it.
        lista = std::make_unique<Form>(app);
        upd = lista->own(std::make_unique<data::UpdateSql>(), QStringLiteral("Upd_Condicao_Pagamento"),
                         QStringLiteral("TUpdateSQL"));
        condicoes = lista->own(std::make_unique<data::Query>(), QStringLiteral("Q_Condicao_Pagamento"),
                               QStringLiteral("TQuery"));
        // The query gets its configuration, together with the update object, before it is opened
        // further down.
        payment_conditions::configuraQ_Condicao_Pagamento(*condicoes, *upd);
        // A new condition's defaults and key, as the list screen gives them.
        condicoes->afterInsert = [](data::DataSet& ds) {
            ds.fieldByName(QStringLiteral("VENCIMENTO_PROGRAMADO"))->setAsInteger(0);
            ds.fieldByName(QStringLiteral("LIMITE_DIAS"))->setAsInteger(0);
            ds.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->setAsString(QStringLiteral("V"));
            ds.fieldByName(QStringLiteral("TIPO_CONDICAO"))->setAsInteger(0);
            // The key is drawn as soon as the row is inserted, not when it is saved. Child rows
            // can therefore refer to it, and a number once drawn is not given out again: after
            // condition 23 is deleted, the next new one is 24.
            ds.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
                ->setAsFloat(datamodule::ProximoSequencial(payment_conditions::kSqCondicaoPagamento));
        };
        fonte = lista->own(std::make_unique<data::DataSource>(), QStringLiteral("DS_Condicao_Pagamento"),
                           QStringLiteral("TDataSource"));
        fonte->setDataSet(condicoes);
        // The list is already open when the editor is built on its data source, as it is when a
        // person opens the editor from the list.
        condicoes->open();
        editor = new TF_Condicao_Pagamento_Detalhe(*lista, *fonte); // Qt parent: the list window
        F_Condicao_Pagamento_Detalhe = editor;
    }
    ~EditorTest() override
    {
        // Destroying the window here takes the query, the data source and the editor with it while
        // the fixture's base part still exists. The separators are put back afterwards, so nothing
        // in the window is torn down under changed settings, and the next test in the process
        // starts from the old ones.
        lista.reset();
        formatSettings() = separadores;
    }

    void posiciona(const char* codigo)
    {
        // The editor opens on the row that is current in the list, so this must run before
        // AlteraRegistro. An ASSERT leaves only this helper: the failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(condicoes->locate(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString::fromLatin1(codigo)));
    }
    void permissoes(int noInsert, int noUpdate, int noDelete)
    {
        // The flags are negative: 1 takes a right away and 0 leaves it, so permissoes(0, 1, 0)
        // forbids updating alone. With no row for the user, updating is allowed, which one test
        // uses by deleting the row again.
        exec(QStringLiteral("INSERT INTO VORNE.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                            "VALUES ('VORNE', %1, %2, %3)")
                 .arg(noInsert)
                 .arg(noUpdate)
                 .arg(noDelete));
    }
    QStringList parcelas(int condicao)
    {
        // This reads the table and not the editor's dataset, so a row still being inserted does
        // not appear. Each row comes back as key, days and percentage, for example "7|30|50" for
        // installment 7, due in 30 days with 50 %.
        return rows(QStringLiteral("SELECT SEQUENCIAL_PARCELA_CONDICAO, QUANTIDADE_DIAS, PERCENTUAL FROM "
                                   "VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1 "
                                   "ORDER BY SEQUENCIAL_PARCELA_CONDICAO")
                        .arg(condicao));
    }
    // The lookup's row whose column `coluna` holds `valor`, confirmed with OK.
    void escolhe(Form& pesquisa, data::Query& query, const QString& coluna, const QVariant& valor)
    {
        // Finding the row also makes it the current one, and that is the row OK confirms. If the
        // value is missing, the helper ends here and OK is not clicked.
        ASSERT_TRUE(query.locate(coluna, valor)) << valor.toString().toStdString();
        user.click(pesquisa.findChild<ui::SpeedButton*>(QStringLiteral("B_OK")));
    }
    // A person's pick in a drop-down list.
    void escolheNaLista(ui::DBComboBox* lista, const QString& texto)
    {
        // findText gives -1 for a text that is not in the list; the check stops the helper before
        // that index would clear the selection.
        const int indice = lista->findText(texto);
        ASSERT_GE(indice, 0) << texto.toStdString();
        user.focus(lista);
        lista->setCurrentIndex(indice);
        // Qt sends activated only when a person picks an item, not after setCurrentIndex. It is
        // emitted by hand so that code listening for a real pick runs too.
        emit lista->activated(indice);
    }
    void semErros()
    {
        EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join(u'\n').toStdString();
        // A step left over means that a dialog the test expected did not open, so this catches a
        // command that silently did nothing.
        EXPECT_EQ(user.pendingSteps(), 0u);
    }

    FormatSettings separadores;
    std::unique_ptr<Form> lista;
    // These four are plain pointers to objects that belong to the window in lista. They must not
    // be deleted here and are not valid after lista.reset().
    data::UpdateSql* upd;
    data::Query* condicoes;
    data::DataSource* fonte;
    TF_Condicao_Pagamento_Detalhe* editor;
};

// The typical request: an installment added to a condition gets its key from the sequence, is
// written, and the total label follows; the removed one takes its share out of the label.
TEST_F(EditorTest, AnInstallmentAddedIsSavedWithTheNextKeyAndTheTotalFollows)
{
    // Condition "3060" has key 7 and two installments: key 7 with 30 days and key 8 with 60 days,
    // 50 % each.
    posiciona("3060");
    user.onModal([&](Form&) {
        EXPECT_TRUE(editor->tela().parcelas.LBL_TotalPercentual->isVisible());
        EXPECT_EQ(editor->tela().parcelas.LBL_TotalPercentual->text(), QStringLiteral("100,00 %"));
        // The remove command works on the current row, so the 60-day installment is made current
        // first.
        ASSERT_TRUE(editor->tela().dados.Q_Parcela_Condicao->locate(QStringLiteral("QUANTIDADE_DIAS"), 60));
        // The answer is queued before the click because the question appears, and needs its
        // answer, while the click is still running.
        dialogs().answer(ModalResult::Yes);
        user.click(editor->tela().parcelas.b_exclui);
        EXPECT_EQ(editor->tela().parcelas.LBL_TotalPercentual->text(), QStringLiteral("50,00 %"));
        // This click returns only after the installment dialog, driven by the next queued step,
        // has closed. The label and the row count below therefore already include the new 50 %.
        user.click(editor->tela().parcelas.b_adiciona);
        EXPECT_EQ(editor->tela().parcelas.LBL_TotalPercentual->text(), QStringLiteral("100,00 %"));
        EXPECT_EQ(editor->tela().dados.Q_Parcela_Condicao->recordCount(), 2);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form&) {
        // The new installment's number in the list, not its key.
        EXPECT_EQ(F_Condicao_Pagamento_Parcela->DBEdit1->text(), QStringLiteral("2"));
        user.type(F_Condicao_Pagamento_Parcela->DBEdit2, QStringLiteral("45"));
        user.type(F_Condicao_Pagamento_Parcela->DBEdit3, QStringLiteral("50"));
        user.click(F_Condicao_Pagamento_Parcela->B_Grava);
    });
    editor->AlteraRegistro(*condicoes);
    // Installment 8 is gone and the new one has key 31 from the sequence, although the dialog
    // showed it as number 2.
    EXPECT_EQ(parcelas(7), (QStringList{"7|30|50", "31|45|50"}));
    EXPECT_EQ(dialogs().messages(), QStringList{"Deseja excluir registro?"});
    semErros();
}

// A total above 100 is refused with a warning; the dialog stays open with what was typed, and
// "Sair" then leaves it without asking and without saving.
TEST_F(EditorTest, ATotalAbove100IsRefusedAndTheDialogKeepsTheInput)
{
    posiciona("3060");
    user.onModal([&](Form&) {
        user.click(editor->tela().parcelas.b_adiciona);
        EXPECT_EQ(editor->tela().parcelas.LBL_TotalPercentual->text(), QStringLiteral("100,00 %"));
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        auto* parcela = F_Condicao_Pagamento_Parcela.get();
        user.type(parcela->DBEdit2, QStringLiteral("90"));
        // The two stored installments already make 50 + 50 = 100, so even 10 more gives 110 and
        // must be refused.
        user.type(parcela->DBEdit3, QStringLiteral("10"));
        user.click(parcela->B_Grava);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(parcela->DBEdit3->text(), QStringLiteral("10"));
        // The row is still in insert state, which shows that the refusal neither posted it nor
        // threw it away.
        EXPECT_EQ(editor->tela().dados.Q_Parcela_Condicao->state(), DataSetState::Insert);
        user.click(parcela->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    // The single box is the warning itself, so leaving with "Sair" asked nothing.
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().shown()[0].text, QStringLiteral("Porcentagem não deve ultrapassar a 100%!"));
    EXPECT_EQ(dialogs().shown()[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(parcelas(7), (QStringList{"7|30|50", "8|60|50"}));
    semErros();
}

// The weekday choice of a variable installment: off for a new one, "Domingo" when switched on,
// 0 when switched off; an installment with a weekday opens with it selected.
TEST_F(EditorTest, TheWeekdayOfAVariableInstallmentFollowsItsCheckBox)
{
    posiciona("SEXTA");
    user.onModal([&](Form&) {
        // Two dialogs open one after the other from this step: first the stored installment, then
        // a new one. The two steps queued below must stay in that order.
        user.click(editor->tela().parcelas.b_modifica);
        user.click(editor->tela().parcelas.b_adiciona);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        auto* parcela = F_Condicao_Pagamento_Parcela.get();
        EXPECT_TRUE(parcela->DaduriCheckBox1->isChecked());
        EXPECT_TRUE(parcela->DaduriDBRadioGroup1->isEnabled());
        EXPECT_EQ(parcela->DaduriDBRadioGroup1->itemIndex(), 4); // "Sexta-Feira"
        user.closeWith(f, ModalResult::Cancel);
    });
    user.onModal([&](Form&) {
        auto* parcela = F_Condicao_Pagamento_Parcela.get();
        data::Field* dia = editor->tela().dados.Q_Parcela_Condicao->fieldByName(QStringLiteral("DIA_SEMANA"));
        EXPECT_FALSE(parcela->DaduriCheckBox1->isChecked());
        EXPECT_FALSE(parcela->DaduriDBRadioGroup1->isEnabled());
        user.check(parcela->DaduriCheckBox1, true);
        // "Domingo" is stored as 1, and 0 means no weekday. The caption is looked up through the
        // selected index, so the check does not depend on where the item stands in the group.
        EXPECT_EQ(dia->asInteger(), 1);
        EXPECT_EQ(parcela->DaduriDBRadioGroup1->items().value(parcela->DaduriDBRadioGroup1->itemIndex()),
                  QStringLiteral("Domingo"));
        user.check(parcela->DaduriCheckBox1, false);
        EXPECT_EQ(dia->asInteger(), 0);
        EXPECT_FALSE(parcela->DaduriDBRadioGroup1->isEnabled());
        user.click(parcela->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    // Neither dialog saved anything: the first was cancelled and the second left with "Sair", so
    // the one stored installment, key 17, is unchanged.
    EXPECT_EQ(parcelas(12), QStringList{"17|0|100"});
    semErros();
}

// The lookup is searched by code, here "PRO", but the saved row holds the type's id, 3. The dialog
// shows the name as soon as the lookup closes.
TEST_F(EditorTest, AnEntityTypeIsChosenThroughTheLookup)
{
    posiciona("3060");
    user.onModal([&](Form&) {
        editor->tela().PageControl1->setActivePage(editor->tela().entidades.TabSheet2);
        user.click(editor->tela().entidades.b_Adiciona_Entidade);
        // One entity was there before, so two rows show that the list took in the new one once the
        // dialog closed.
        EXPECT_EQ(editor->tela().dados.Q_Tipo_Entidade->recordCount(), 2);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        // F3 goes to the form, which opens the lookup for the box that has the focus; the focus
        // must therefore be set first.
        user.focus(F_Condicao_Pagamento_Entidade->DBEdit1);
        user.press(f, Qt::Key_F3);
        EXPECT_EQ(F_Condicao_Pagamento_Entidade->DBText1->text(), QStringLiteral("Produtor Rural"));
        user.click(F_Condicao_Pagamento_Entidade->B_Grava);
    });
    // This third step runs inside the F3 key press of the second, so the name is already filled in
    // when that press returns.
    user.onModal([&](Form& f) { escolhe(f, *F_PesquisaGlobal->Query, QStringLiteral("Código"), "PRO"); });
    editor->AlteraRegistro(*condicoes);
    EXPECT_EQ(rows("SELECT ID_CONDICAO_PAGAMENTO_ENTIDADE, ID_TIPO_ENTIDADE FROM VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE "
                   "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7 ORDER BY 1"),
              (QStringList{"4|1", "13|3"}));
    semErros();
}

// The family and group lookups; the group lookup lists only the family's groups.
TEST_F(EditorTest, AGroupIsChosenThroughTheLookupsOfItsFamily)
{
    posiciona("3060");
    user.onModal([&](Form&) {
        editor->tela().PageControl1->setActivePage(editor->tela().grupos.TabSheet4);
        user.click(editor->tela().grupos.B_AdicionaGrupo);
        EXPECT_EQ(editor->tela().dados.Q_GruposPermitidos->recordCount(), 3);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form&) {
        auto* grupo = F_GruposPermitidosDetalhes.get();
        // The family has to be chosen before the group, since the group lookup depends on it. Each
        // click returns with its lookup closed and the name shown.
        user.click(grupo->B_familia);
        EXPECT_EQ(grupo->DBText1->text(), QStringLiteral("Suínos"));
        user.click(grupo->B_Grupo);
        EXPECT_EQ(grupo->DBText2->text(), QStringLiteral("Embutidos Frescos"));
        user.type(grupo->DBEdit3, QStringLiteral("1,5"));
        user.click(grupo->B_Grava);
    });
    // Both lookups use the same global form, so only the order of the steps tells them apart: this
    // one answers for the family, the next for the group.
    user.onModal([&](Form& f) { escolhe(f, *F_PesquisaGlobal->Query, QStringLiteral("Código"), 2); });
    user.onModal([&](Form& f) {
        // Two rows here are the groups of family 2, the family chosen a moment before.
        EXPECT_EQ(F_PesquisaGlobal->Query->recordCount(), 2);
        escolhe(f, *F_PesquisaGlobal->Query, QStringLiteral("Código"), 2);
    });
    editor->AlteraRegistro(*condicoes);
    EXPECT_EQ(rows("SELECT CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO "
                   "WHERE ID_CONDICAO_PAGAMENTO_GRUPO = 10"),
              QStringList{"2|2|1.5"});
    semErros();
}

// A group of another family is refused: the group and surcharge boxes are emptied, the dialog
// stays open.
TEST_F(EditorTest, AGroupOfAnotherFamilyEmptiesTheGroupAndSurcharge)
{
    posiciona("3060");
    user.onModal([&](Form&) {
        editor->tela().PageControl1->setActivePage(editor->tela().grupos.TabSheet4);
        user.click(editor->tela().grupos.B_AdicionaGrupo);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        auto* grupo = F_GruposPermitidosDetalhes.get();
        // The codes are typed instead of looked up, so no filtered list keeps group 3 away from
        // family 2. The mismatch comes out when the row is saved.
        user.type(grupo->DBEdit1, QStringLiteral("2"));
        user.type(grupo->DBEdit2, QStringLiteral("3"));
        EXPECT_EQ(grupo->DBText1->text(), QStringLiteral("Suínos"));
        user.type(grupo->DBEdit3, QStringLiteral("2"));
        user.click(grupo->B_Grava);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(grupo->DBEdit2->text(), QString());
        EXPECT_EQ(grupo->DBEdit3->text(), QString());
        // The focus goes back to the group box, where the person has to correct the input, while
        // the family stays as typed.
        EXPECT_EQ(f.focusWidget(), grupo->DBEdit2);
        // The refused row still holds the typed family, so "Sair" asks whether to save it.
        // Answering No drops the row, and the condition keeps its two groups.
        dialogs().answer(ModalResult::No);
        user.click(grupo->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    EXPECT_EQ(dialogs().messages(),
              (QStringList{"Esse Grupo não é dessa Família!", "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7"),
              QStringLiteral("2"));
    semErros();
}

// The charge-kind lookup offers only kinds not yet allowed; the chosen one is written at once,
// a cancelled lookup writes nothing.
TEST_F(EditorTest, AnAllowedChargeKindIsWrittenTheMomentItIsChosen)
{
    posiciona("030");
    user.onModal([&](Form&) {
        editor->tela().PageControl1->setActivePage(editor->tela().especies.TabSheetEspeciesCobrancaPermitidas);
        user.click(editor->tela().especies.bAdicionaEspecie);
        // The table is read while the editor is still open and before any save command, which
        // proves that the choice itself wrote the row. Kinds 1 and 2 were there already and 8 is
        // new.
        EXPECT_EQ(rows("SELECT ID_ESPECIE_COBRANCA FROM VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB "
                       "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 6 ORDER BY 1"),
                  (QStringList{"1", "2", "8"}));
        EXPECT_EQ(editor->tela().dados.Q_EspecieCobrancaPermitidas->recordCount(), 3);
        user.click(editor->tela().especies.bAdicionaEspecie);
        EXPECT_EQ(editor->tela().dados.Q_EspecieCobrancaPermitidas->recordCount(), 3);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        data::Query& q = *F_PesquisaGlobal5->Query;
        EXPECT_EQ(q.recordCount(), 9);
        // Kind 1 is already allowed for this condition, so it must be absent from the nine kinds
        // offered.
        EXPECT_FALSE(q.locate(QStringLiteral("Código"), 1));
        escolhe(f, q, QStringLiteral("Código"), 8);
    });
    // This step answers the second click on the add command. Cancelling leaves the count at 3,
    // both in the editor's list and in the table.
    user.onModal([&](Form& f) { user.closeWith(f, ModalResult::Cancel); });
    editor->AlteraRegistro(*condicoes);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 6"),
              QStringLiteral("3"));
    semErros();
}

// F3 in the charge-kind box of "Destino" picks the condition's charge kind and shows its name.
TEST_F(EditorTest, TheConditionsChargeKindIsChosenWithF3)
{
    posiciona("030");
    user.onModal([&](Form& f) {
        editor->tela().PageControl1->setActivePage(editor->tela().destino.TabSheet3);
        user.focus(editor->tela().destino.DBEdit5);
        user.press(f, Qt::Key_F3);
        EXPECT_EQ(editor->tela().destino.DBText3->text(), QStringLiteral("Carteira"));
        // Unlike the allowed kinds, this choice belongs to the condition's own row and is written
        // by saving the editor. No "Sair" follows, because saving also closes the editor.
        user.click(editor->B_Grava);
    });
    user.onModal([&](Form& f) { escolhe(f, *F_PesquisaGlobal->Query, QStringLiteral("Código"), 3); });
    editor->AlteraRegistro(*condicoes);
    EXPECT_EQ(scalar("SELECT ID_ESPECIE_COBRANCA FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 6"),
              QStringLiteral("3"));
    semErros();
}

// Each remove command asks, deletes the current row of its list and nothing else; on an empty
// list it does nothing, without asking.
TEST_F(EditorTest, RemoveCommandsDeleteTheCurrentRowAfterConfirmation)
{
    struct Caso {
        ui::TabSheet* pagina;
        ui::SpeedButton* botao;
        const char* tabela;
        // The number of rows condition 17 has at the start, and so the number of confirmed
        // removals needed to empty the list.
        int antes;
    };
    // The controls can be collected before the editor is shown because they exist from its
    // construction.
    const payment_conditions::FormularioCondicao& t = editor->tela();
    const Caso casos[] = {
        {t.dataEmissao.TabSheet6, t.dataEmissao.b_exclui_emissao,
         "PARCELA_CONDICAO", 2},
        {t.entidades.TabSheet2, t.entidades.b_Exclui_Entidade,
         "CONDICAO_PAGAMENTO_ENTIDADE", 1},
        {t.grupos.TabSheet4, t.grupos.B_ExcluiGrupo,
         "CONDICAO_PAGAMENTO_GRUPO", 2},
        {t.especies.TabSheetEspeciesCobrancaPermitidas,
         t.especies.bExcluiEspecie, "CONDICAO_PAGAMENTO_ESP_COB", 1},
    };
    const auto conta = [this](const char* tabela) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.%1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 17")
                          .arg(QLatin1String(tabela)))
            .toInt();
    };
    posiciona("QUINZ");
    user.onModal([&](Form&) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tabela);
            // The starting count is checked first, since the loop below relies on it to click
            // exactly as often as there are rows.
            ASSERT_EQ(conta(c.tabela), c.antes);
            editor->tela().PageControl1->setActivePage(c.pagina);
            for (int i = 0; i < c.antes; ++i) {
                dialogs().answer(ModalResult::Yes);
                user.click(c.botao);
            }
            EXPECT_EQ(conta(c.tabela), 0);
            // The number of boxes shown so far is kept, so that the extra click on the empty list
            // can be seen to add none.
            const std::size_t caixas = dialogs().shown().size();
            user.click(c.botao);
            EXPECT_EQ(dialogs().shown().size(), caixas);
        }
        user.click(editor->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    // One question for each removed row: 2 + 1 + 2 + 1 = 6. The clicks on the empty lists add
    // nothing to it.
    EXPECT_EQ(dialogs().messages().count(QStringLiteral("Deseja excluir registro?")), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 17"),
              QStringLiteral("1"));
    semErros();
}

// A new condition without a code (or with the code "0") cannot get child rows.
TEST_F(EditorTest, ChildCommandsOfAConditionWithoutCodeAreRefused)
{
    struct Caso {
        const char* codigo;
        ui::TabSheet* pagina;
        ui::SpeedButton* botao;
        // The expected text is kept for each case because the command that modifies an entity
        // words its refusal differently from the others.
        const char* mensagem;
    };
    const payment_conditions::FormularioCondicao& t = editor->tela();
    const Caso casos[] = {
        {"", t.parcelas.TabSheet1, t.parcelas.b_adiciona,
         "Condição de Pagamento Inválida !"},
        {"0", t.parcelas.TabSheet1, t.parcelas.b_modifica,
         "Condição de Pagamento Inválida !"},
        {"", t.entidades.TabSheet2, t.entidades.b_Adiciona_Entidade,
         "Condição de Pagamento Inválida !"},
        {"0", t.entidades.TabSheet2, t.entidades.b_Modifica_Entidade,
         "Condição Pagamento inválida !"},
        {"", t.grupos.TabSheet4, t.grupos.B_AdicionaGrupo,
         "Condição de Pagamento Inválida !"},
    };
    user.onModal([&](Form& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            // The code is typed again for each case, so the empty code and "0" are both tried on
            // the same unsaved condition.
            user.type(editor->tela().cabecalho.DBEdit1, QString::fromLatin1(c.codigo));
            editor->tela().PageControl1->setActivePage(c.pagina);
            user.click(c.botao);
            ASSERT_FALSE(dialogs().shown().empty());
            EXPECT_EQ(dialogs().shown().back().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dialogs().shown().back().icon, ui::MessageIcon::Error);
            EXPECT_EQ(f.focusWidget(), editor->tela().cabecalho.DBEdit1);
        }
        // The new condition is still unsaved and has been changed, so leaving asks whether to
        // save. No discards it.
        dialogs().answer(ModalResult::No);
        user.click(editor->B_Sair);
    });
    editor->NovoRegistro(*condicoes);
    // Five refusals and the final question make six boxes. The table still has its 22 conditions.
    EXPECT_EQ(dialogs().shown().size(), std::size(casos) + 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("22"));
    semErros();
}

// Choosing the kind shows its installment tab and sets "Tipo de Pagamento".
TEST_F(EditorTest, TheKindOfANewConditionSetsItsPaymentType)
{
    user.onModal([&](Form&) {
        EXPECT_TRUE(editor->tela().cabecalho.DaduriDBRadioGroup1->isEnabled());
        // The kind at position 2 forces the payment type to position 1 and locks it; going back to
        // position 1 below sets it to 0 and unlocks it again. The tab of the kind not chosen is
        // hidden each time.
        user.click(editor->tela().cabecalho.DaduriDBRadioGroup1->button(2));
        EXPECT_EQ(editor->tela().cabecalho.cxDBRadioGroup1->itemIndex(), 1);
        EXPECT_FALSE(editor->tela().cabecalho.cxDBRadioGroup1->isEnabled());
        EXPECT_EQ(editor->tela().PageControl1->activePage(), editor->tela().dataEmissao.TabSheet6);
        EXPECT_FALSE(editor->tela().parcelas.TabSheet1->tabVisible());
        user.click(editor->tela().cabecalho.DaduriDBRadioGroup1->button(1));
        EXPECT_EQ(editor->tela().cabecalho.cxDBRadioGroup1->itemIndex(), 0);
        EXPECT_TRUE(editor->tela().cabecalho.cxDBRadioGroup1->isEnabled());
        EXPECT_EQ(editor->tela().PageControl1->activePage(), editor->tela().parcelasFixas.TabSheet5);
        EXPECT_FALSE(editor->tela().dataEmissao.TabSheet6->tabVisible());
        dialogs().answer(ModalResult::No);
        user.click(editor->B_Sair);
    });
    editor->NovoRegistro(*condicoes);
    semErros();
}

// The two settings: the kind "D" is offered only for METODO_H and METODO_M, the "Destino" tab is
// hidden only by 0. A condition of kind "D" opens on its tab, with "Tipo de Pagamento" locked.
TEST_F(EditorTest, SettingsShapeTheEditor)
{
    struct Caso {
        // The value goes into the UPDATE as written, so a text carries its own SQL quotes and NULL
        // can stand without them.
        const char* calculo;
        const char* destino;
        bool tipoD;
        bool abaDestino;
    };
    const Caso casos[] = {
        {"'METODO_H'", "1", true, true},
        {"'METODO_M'", "NULL", true, true},
        {"'METODO_X'", "0", false, false},
        {"NULL", "1", false, true},
    };
    posiciona("QUINZ");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.calculo);
        // The settings are changed between openings of one and the same editor, so it has to read
        // them each time it opens and not only when it is built.
        exec(QStringLiteral("UPDATE VORNE.CONFIG_VORNE SET CALCULO_FATURAMENTO = %1, UTILIZA_DESTINO_CONDICAO_PGTO = %2")
                 .arg(QLatin1String(c.calculo), QLatin1String(c.destino)));
        user.onModal([&](Form&) {
            // The kind is hidden for METODO_X and for NULL, yet this stored condition has that
            // kind and must still open on its own tab. The kind of a stored condition is also
            // locked, whereas for a new one it can be chosen.
            EXPECT_EQ(editor->tela().cabecalho.DaduriDBRadioGroup1->itemVisible(2), c.tipoD);
            EXPECT_EQ(editor->tela().destino.TabSheet3->tabVisible(), c.abaDestino);
            EXPECT_EQ(editor->tela().PageControl1->activePage(), editor->tela().dataEmissao.TabSheet6);
            EXPECT_FALSE(editor->tela().cabecalho.cxDBRadioGroup1->isEnabled());
            EXPECT_FALSE(editor->tela().cabecalho.DaduriDBRadioGroup1->isEnabled());
            user.click(editor->B_Sair);
        });
        editor->AlteraRegistro(*condicoes);
    }
    semErros();
}

// Without update right the editor opens view-only: its commands locked but "Sair".
TEST_F(EditorTest, WithoutUpdateRightTheEditorIsViewOnly)
{
    permissoes(0, 1, 0);
    posiciona("3060");
    user.onModal([&](Form&) {
        const payment_conditions::FormularioCondicao& t = editor->tela();
        // The list covers saving, starting a new condition and the commands that change child
        // rows. The object name in the message tells which button failed.
        for (ui::SpeedButton* b : {editor->B_Grava, editor->B_Novo, t.parcelas.b_adiciona, t.parcelas.b_modifica,
                                   t.parcelas.b_exclui, t.entidades.b_Adiciona_Entidade, t.grupos.B_AdicionaGrupo,
                                   t.especies.bAdicionaEspecie, t.destino.b_especie})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(editor->B_Sair->isEnabled());
        EXPECT_TRUE(editor->tela().parcelas.DBGrid1->readOnly());
        user.click(editor->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    EXPECT_TRUE(dialogs().shown().empty());
    semErros();
}

// A view-only editor always closes, even on a condition whose installments do not reach 100 %;
// whoever may save is still asked to totalise. The state line says what is missing.
TEST_F(EditorTest, AViewOnlyIncompleteConditionCloses)
{
    // Installment 8 drops from 50 to 36.67, so the total is 50 + 36.67 = 86.67 and 13.33 is
    // missing, the figure the state line must show.
    exec(QStringLiteral("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 36.67 WHERE SEQUENCIAL_PARCELA_CONDICAO = 8"));
    posiciona("3060");
    permissoes(0, 1, 0);
    user.onModal([&](Form&) {
        EXPECT_EQ(editor->tela().cabecalho.LBL_Situacao->text(), QStringLiteral("Situação: Incompleta (faltam 13,33 %)"));
        EXPECT_TRUE(editor->tela().cabecalho.b_simula->isEnabled()); // looking is always allowed
        user.click(editor->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    EXPECT_TRUE(dialogs().messages().isEmpty());
    semErros();

    // With update right, "Sair" is refused until the installments are totalled.
    exec(QStringLiteral("DELETE FROM VORNE.PERMISSAO_USUARIO"));
    // "Sair" is refused here and the editor stays open, so the step after this one carries on in
    // the same editor.
    user.onModal([&](Form&) { user.click(editor->B_Sair); });
    user.onModal([&](Form&) {
        EXPECT_EQ(dialogs().messages(),
                  QStringList{QStringLiteral("Por favor, Totalize o valor para o Percentual de 100% na aba \"Parcelas\"")});
        exec(QStringLiteral("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 50 WHERE SEQUENCIAL_PARCELA_CONDICAO = 8"));
        // The percentage was corrected directly in the table, which the editor's dataset does not
        // notice. Closing and opening it reads the rows again and brings the state line up to
        // date.
        editor->tela().dados.Q_Parcela_Condicao->close();
        editor->tela().dados.Q_Parcela_Condicao->open();
        EXPECT_EQ(editor->tela().cabecalho.LBL_Situacao->text(), QStringLiteral("Situação: Completa"));
        user.click(editor->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    // Still the one message from the refusal: the second "Sair" closed the editor without another.
    EXPECT_EQ(dialogs().messages().size(), 1);
    semErros();
}

// Installments are numbered 1..n in the grid; the key stays behind.
TEST_F(EditorTest, InstallmentsAreNumberedInTheGrid)
{
    posiciona("306090");
    QStringList numeros;
    user.onModal([&](Form&) {
        EXPECT_EQ(editor->tela().parcelas.DBGrid1->column(0)->titleCaption(), QStringLiteral("Parcela"));
        EXPECT_EQ(editor->tela().parcelas.DBGrid1->column(0)->fieldName(), QStringLiteral("NUMERO_PARCELA"));
        auto* q = editor->tela().dados.Q_Parcela_Condicao;
        // Each entry pairs the number shown with the key, so "2/10" is the second installment,
        // stored under key 10.
        for (q->first(); !q->eof(); q->next())
            numeros << q->fieldByName(QStringLiteral("NUMERO_PARCELA"))->asString() + u'/'
                           + q->fieldByName(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"))->asString();
        user.click(editor->B_Sair);
    });
    editor->AlteraRegistro(*condicoes);
    EXPECT_EQ(numeros, (QStringList{"1/9", "2/10", "3/11"}));
    semErros();
}

// "Simular vencimentos" lists the due dates (with their weekday) and values of the stored
// installments, and their total.
TEST_F(EditorTest, TheDueDatePreviewListsTheInstallments)
{
    posiciona("306090");
    QStringList linhas;
    user.onModal([&](Form&) {
        user.click(editor->tela().cabecalho.b_simula);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        // The preview has no global pointer in use here, so the step takes it from the form it was
        // given and checks that it is the right dialog.
        auto* s = dynamic_cast<TF_Simula_Vencimentos*>(&f);
        ASSERT_NE(s, nullptr) << f.objectName().toStdString();
        // A fixed date keeps the result independent of the day the test runs. From 10/01/2025, 30,
        // 60 and 90 days lead to 09/02, 11/03 and 10/04.
        s->DataEmissao->setDate(QDate(2025, 1, 10));
        user.type(s->EditValor, QStringLiteral("1.000,00"));
        user.click(s->B_Simula);
        for (int i = 0; i < s->Grade->rowCount(); ++i)
            linhas << s->Grade->item(i, 0)->text() + u' ' + s->Grade->item(i, 1)->text() + u' '
                          + s->Grade->item(i, 2)->text();
        EXPECT_TRUE(s->LabelAviso->text().isEmpty());
        // An amount that cannot be read must clear the rows of the previous run, so that old
        // values are not left beside the warning. The warning is a label in the dialog, not a
        // message box.
        user.type(s->EditValor, QStringLiteral("abc"));
        user.click(s->B_Simula);
        EXPECT_EQ(s->Grade->rowCount(), 0);
        EXPECT_TRUE(s->LabelAviso->text().startsWith(QStringLiteral("Valor inválido")));
        user.click(s->B_Fecha);
    });
    editor->AlteraRegistro(*condicoes);
    // The three values add up exactly: 333,30 + 333,30 + 333,40 = 1.000,00. "Total" is followed by
    // two spaces because the date cell of that row is empty.
    EXPECT_EQ(linhas, (QStringList{"1 09/02/2025 (dom) 333,30", "2 11/03/2025 (ter) 333,30", "3 10/04/2025 (qui) 333,40",
                                   "Total  1.000,00"}));
    semErros();
}

// The first installment of a new condition saves its header first and belongs to it. When the
// saved condition is not in the list any more (the list is filtered), the command stops there
// instead of adding the row to whatever condition is current.
TEST_F(EditorTest, AddingToANewConditionSavesItsHeaderFirst)
{
    for (const bool filtrada : {false, true}) {
        SCOPED_TRACE(filtrada);
        if (filtrada) {
            // The second round uses the same code, so the condition saved by the first is removed,
            // its installments before its header.
            exec(QStringLiteral("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 23"));
            exec(QStringLiteral("DELETE FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 23"));
            condicoes->sql().add(QStringLiteral("WHERE t.CODIGO_CONDICAO_PAGAMENTO <> 'NOVA'"));
            // The list is opened again so that the added filter takes effect before the editor
            // looks for the saved condition.
            condicoes->open();
        }
        user.onModal([&](Form& f) {
            user.type(editor->tela().cabecalho.DBEdit1, QStringLiteral("NOVA"));
            user.type(editor->tela().cabecalho.DBEdit2, QStringLiteral("Condição nova"));
            user.click(editor->tela().parcelas.b_adiciona);
            if (!filtrada) {
                // After saving the header, the command found the condition in the list again and
                // put it back into edit, so the editor goes on with the same condition.
                EXPECT_EQ(condicoes->state(), DataSetState::Edit);
                EXPECT_EQ(editor->tela().cabecalho.DBEdit1->text(), QStringLiteral("NOVA"));
                user.click(editor->B_Grava);
            } else {
                // In the filtered round the command itself ends the editor with Cancel, which is
                // why this branch clicks neither save nor "Sair".
                EXPECT_EQ(f.modalResult(), ModalResult::Cancel);
            }
        });
        // The installment dialog must not open in the filtered round. A step queued for it there
        // would stay unused and make semErros fail.
        if (!filtrada) {
            user.onModal([&](Form&) {
                user.type(F_Condicao_Pagamento_Parcela->DBEdit3, QStringLiteral("100"));
                user.click(F_Condicao_Pagamento_Parcela->B_Grava);
            });
        }
        editor->NovoRegistro(*condicoes);
        EXPECT_EQ(rows("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM VORNE_VEN.CONDICAO_PAGAMENTO "
                       "WHERE CODIGO_CONDICAO_PAGAMENTO = 'NOVA'"),
                  QStringList{filtrada ? "24|Condição nova" : "23|Condição nova"});
        // In the first round the installment belongs to condition 23, and its days, which were not
        // typed, are stored as 0. In the second, the header 24 is saved without any installment.
        EXPECT_EQ(parcelas(filtrada ? 24 : 23), filtrada ? QStringList{} : QStringList{"31|0|100"});
    }
    EXPECT_EQ(dialogs().messages(),
              QStringList{"A condição de pagamento \"NOVA\" foi gravada, mas não está na lista da tela "
                          "(verifique o filtro). Abra-a novamente para continuar."});
    semErros();
}

// The issue-date dialog offers the days 1 to 31 and the month's last day; "99 - último dia mês"
// is stored as "99" and the month text as its letter, and the list is re-read.
TEST_F(EditorTest, AnIssueDateRuleIsEditedFromItsLists)
{
    posiciona("QUINZ");
    user.onModal([&](Form&) {
        EXPECT_EQ(editor->tela().PageControl1->activePage(), editor->tela().dataEmissao.TabSheet6);
        ASSERT_TRUE(editor->tela().dados.Q_Parcela_Condicao->locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), 24));
        user.click(editor->tela().dataEmissao.b_modifica_emissao);
        // Saving re-reads the list, so the row has to be found again before its description is
        // checked.
        ASSERT_TRUE(editor->tela().dados.Q_Parcela_Condicao->locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), 24));
        EXPECT_EQ(editor->tela().dados.Q_Parcela_Condicao->fieldByName(QStringLiteral("desc_periodo_vencimento"))->asString(),
                  QStringLiteral("Último dia / Mês Atual"));
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form&) {
        auto* emissao = F_Condicao_Pagamento_Data_Emissao.get();
        QStringList dias;
        for (int dia = 1; dia <= 31; ++dia)
            dias << QString::number(dia);
        dias << QStringLiteral("99 - último dia mês");
        // All three day lists must hold the same 32 entries: the days 1 to 31 and the entry for
        // the last day.
        for (ui::DBComboBox* lista : {emissao->DBBox_Emissao_Inicial, emissao->DBBox_Emissao_Final, emissao->DBBox_Vencimento}) {
            QStringList itens;
            for (int i = 0; i < lista->count(); ++i)
                itens << lista->itemText(i);
            EXPECT_EQ(itens, dias) << lista->objectName().toStdString();
        }
        EXPECT_EQ(emissao->DBBox_Emissao_Final->currentText(), QStringLiteral("99 - último dia mês"));
        EXPECT_EQ(emissao->dcbMesVencimento->currentText(), QStringLiteral("Próximo Mês"));
        escolheNaLista(emissao->DBBox_Vencimento, QStringLiteral("99 - último dia mês"));
        escolheNaLista(emissao->dcbMesVencimento, QStringLiteral("Mês Atual"));
        user.click(emissao->B_Grava);
    });
    editor->AlteraRegistro(*condicoes);
    // The start day 16 and the end day 99 were not touched. The due day now holds "99" without the
    // rest of the caption, and "Mês Atual" has become "A".
    EXPECT_EQ(rows("SELECT EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO FROM VORNE_VEN.PARCELA_CONDICAO "
                   "WHERE SEQUENCIAL_PARCELA_CONDICAO = 24"),
              QStringList{"16|99|99|A"});
    semErros();
}

// The fixed-day dialog remembers the shown row's percentage as a whole number, 0 for a new row.
TEST_F(EditorTest, TheFixedDayDialogRemembersTheWholePercentage)
{
    exec(QStringLiteral("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 33.4 WHERE SEQUENCIAL_PARCELA_CONDICAO = 20"));
    posiciona("DM1025");
    // Starting at -1, a value neither check expects, makes the test fail if a dialog does not open
    // and nothing is remembered.
    int lembrada = -1;
    user.onModal([&](Form&) {
        ASSERT_TRUE(editor->tela().dados.Q_Parcela_Condicao->locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), 20));
        user.click(editor->tela().parcelasFixas.b_modifica_fixa);
        EXPECT_EQ(lembrada, 33);
        user.click(editor->tela().parcelasFixas.b_adiciona_fixa);
        EXPECT_EQ(lembrada, 0);
        user.click(editor->B_Sair);
    });
    user.onModal([&](Form& f) {
        // The value is read while the dialog is open, and the editor's step compares it once its
        // click has returned: 33.4 is remembered as 33.
        lembrada = F_Condicao_Pagamento_Parcela_Fixa->Porcentagem_Normal;
        user.closeWith(f, ModalResult::Cancel);
    });
    user.onModal([&](Form& f) {
        lembrada = F_Condicao_Pagamento_Parcela_Fixa->Porcentagem_Normal;
        dialogs().answer(ModalResult::No); // the new row is not kept
        user.closeWith(f, ModalResult::Cancel);
    });
    editor->AlteraRegistro(*condicoes);
    // The one question comes from the new row. Cancelling the dialog of the stored, unchanged row
    // asked nothing.
    EXPECT_EQ(dialogs().messages(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(parcelas(15), (QStringList{"20|0|33.4", "21|0|50"}));
    semErros();
}

} // namespace
} // namespace pagamento_test
