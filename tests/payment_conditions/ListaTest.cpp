// The list of payment conditions: its grid, the editor it owns, new-condition defaults, delete
// and print.
#include <QPointer>

#include "PagamentoFixture.h"
#include "ReportPreviewForm.h"
#include "U_Condicao_Pagamento.h"
#include "U_Condicao_Pagamento_Detalhe.h"
#include "core/Exception.h"
#include "data/Query.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::ui::Form;
using vorne::ui::ModalResult;

namespace pagamento_test {
namespace {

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
        if (lista)
            app.release(lista);
    }
    data::Query& q() { return *lista->Q_Condicao_Pagamento; }
    QString proximaChave() { return scalar("SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL FROM DUAL"); }
    void semErros()
    {
        EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
    }

    QPointer<TF_Condicao_Pagamento> lista;
};

TEST_F(ListaTest, ListsEveryConditionByCodeAndOwnsItsEditor)
{
    EXPECT_EQ(lista->caption(), "Condições Pagamento");
    EXPECT_EQ(q().recordCount(), 22);
    EXPECT_EQ(q().fieldByName("CODIGO_CONDICAO_PAGAMENTO")->asString(), "001");
    ASSERT_EQ(lista->DBGrid1->columns().size(), 2);
    EXPECT_EQ(lista->DBGrid1->column(0)->titleCaption(), "Condição");
    EXPECT_EQ(lista->DBGrid1->column(0)->width(), 107);
    EXPECT_EQ(lista->DBGrid1->column(1)->titleCaption(), "Descrição");
    EXPECT_EQ(lista->DBGrid1->column(1)->width(), 349);
    EXPECT_TRUE(lista->B_Print->isEnabled());
    ASSERT_NE(F_Condicao_Pagamento_Detalhe, nullptr);
    QPointer<TF_Condicao_Pagamento_Detalhe> editor = F_Condicao_Pagamento_Detalhe.get();
    EXPECT_TRUE(lista->isAncestorOf(editor) || editor->parent() == lista);

    app.release(lista);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(F_Condicao_Pagamento, nullptr);
    EXPECT_EQ(F_Condicao_Pagamento_Detalhe, nullptr);
}

TEST_F(ListaTest, NewConditionTakesItsKeyAndDefaultsWhenStarted)
{
    int vista = 0;
    user.onModal([&](Form& f) {
        ++vista;
        EXPECT_EQ(&f, F_Condicao_Pagamento_Detalhe);
        EXPECT_EQ(q().state(), data::DataSetState::Insert);
        EXPECT_EQ(q().fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->asString(), "23");
        EXPECT_EQ(q().fieldByName("TIPO_PAGAMENTO")->asString(), "V");
        for (const char* campo : {"VENCIMENTO_PROGRAMADO", "LIMITE_DIAS", "TIPO_CONDICAO"})
            EXPECT_EQ(q().fieldByName(campo)->asString(), "0") << campo;
        user.click(F_Condicao_Pagamento_Detalhe->B_Sair);
    });
    dialogs().answer(ModalResult::No); // "Dados alterados. Deseja gravar o registro?"
    lista->B_Novo->click();
    EXPECT_EQ(vista, 1);
    semErros();
    // Left without saving: nothing written, the drawn key is gone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO"), "22");
    EXPECT_EQ(proximaChave(), "24");
}

TEST_F(ListaTest, SavingANewConditionLocksItsKind)
{
    user.onModal([&](Form& f) {
        auto& editor = static_cast<TF_Condicao_Pagamento_Detalhe&>(f);
        EXPECT_TRUE(editor.DaduriDBRadioGroup1->isEnabled());
        user.type(editor.DBEdit1, "NOVA");
        user.type(editor.DBEdit2, "Condição nova");
        user.click(editor.B_Grava);
    });
    lista->B_Novo->click();
    semErros();
    EXPECT_FALSE(F_Condicao_Pagamento_Detalhe->DaduriDBRadioGroup1->isEnabled());
    EXPECT_EQ(rows("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, VENCIMENTO_PROGRAMADO, LIMITE_DIAS, "
                   "TIPO_PAGAMENTO, TIPO_CONDICAO FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = 'NOVA'"),
              QStringList{"23|Condição nova|0|0|V|0"});
}

TEST_F(ListaTest, AlterOpensTheEditorOnTheCurrentCondition)
{
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    QString aberta;
    user.onModal([&](Form& f) {
        auto& editor = static_cast<TF_Condicao_Pagamento_Detalhe&>(f);
        aberta = editor.DBEdit1->text();
        user.click(editor.B_Sair);
    });
    lista->DBGrid1->onDblClick(lista->DBGrid1);
    semErros();
    EXPECT_EQ(aberta, "3060");
}

TEST_F(ListaTest, DeleteRemovesTheHeaderOnlyOrLeavesEverything)
{
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "SP"));
    dialogs().answer(ModalResult::Yes);
    lista->B_Exclui->click();
    EXPECT_EQ(dialogs().messages(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = 'SP'"), "0");
    EXPECT_FALSE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "SP"));

    // A condition with installments: the database refuses, the row stays listed and stored.
    ASSERT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    dialogs().answer(ModalResult::Yes);
    EXPECT_THROW(lista->B_Exclui->click(), Exception);
    EXPECT_TRUE(q().locate("CODIGO_CONDICAO_PAGAMENTO", "3060"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7"), "2");
    semErros();
}

TEST_F(ListaTest, PrintListsTheGridUnderTheScreensCaption)
{
    QStringList textos;
    user.onModal([&](Form& f) {
        for (const auto& band : static_cast<ReportPreviewForm&>(f).Preview->document().page(0))
            for (const auto& item : band.items)
                textos << item.content.text;
        user.closeWith(f, ModalResult::Cancel);
    });
    lista->B_Print->click();
    semErros();
    EXPECT_TRUE(textos.contains("Listagem Condições Pagamento")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("30/60 dias"));
}

} // namespace
} // namespace pagamento_test
