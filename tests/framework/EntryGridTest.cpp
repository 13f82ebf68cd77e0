// The list screen base: permissions on show, title-click sorting, filtering, printing and the
// refresh of one row, driven through a charge-kind list.
#include "FrameworkFixture.h"
#include "TestScreens.h"
#include "ui/ListTotals.h"

#include "core/Exception.h"
#include "framework/ReportPreviewForm.h"
#include "framework/TcxGridDBTableView.h"
#include "framework/TF_Listagem.h"
#include "lookup/TF_FiltroGlobal.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

#include <QHeaderView>
#include <memory>

using namespace vorne;
using vorne::ui::Form;
using vorne::ui::ModalResult;

namespace framework_test {
namespace {

// lista is a member of the derived class, so it is destroyed before the application, data module
// and connection of the base fixture that the form works on. The form is not built in the
// constructor because some tests must first set permissions or summed columns.
class EntryGrid : public FrameworkFixture {
protected:
    void mostra()
    {
        // The new form is constructed before the assignment destroys the previous one, so a test
        // that calls this in a loop has two forms alive for a moment.
        lista = std::make_unique<TesteLista>(app);
        // Hooked before show(), so an opening done while the form is being shown is counted as
        // well.
        lista->Q->afterOpen = [this](data::DataSet&) { ++aberturas; };
        lista->show();
    }
    // Reads the dataset's current row, so the answer depends on the cursor; a caller that wants a
    // certain row moves there first with first() or locate().
    QString campo(const char* nome) const { return lista->Q->fieldByName(QLatin1String(nome))->asString(); }
    QString sql() const { return lista->Q->sql().text(); }

    std::unique_ptr<TesteLista> lista;
    // mostra() does not reset this count, so a test compares it with a value saved earlier instead
    // of expecting an absolute number.
    int aberturas = 0;
};

TEST_F(EntryGrid, PermissionsOnShow)
{
    struct Case {
        // permissoes() looks at noInsert alone to decide whether to write a row, so with -1 the
        // other two values are never stored.
        int noInsert, noUpdate, noDelete; // -1: the user has no permission row (NULL)
        QString expected;
    };
    // The texts read button/menu state for insert, the caption and states for update, then the
    // states for delete. In {1, 0, 1} insert and delete turn to 0/0 while update stays 1/1.
    // Forbidding update never disables it: the caption changes to "&Visualiza", and the record can
    // still be opened.
    const Case cases[] = {
        {-1, 0, 0, "Novo 1/1 &Altera 1/1 Exclui 1/1"},
        {0, 0, 0, "Novo 1/1 &Altera 1/1 Exclui 1/1"},
        {0, 1, 0, "Novo 1/1 &Visualiza 1/1 Exclui 1/1"},
        {1, 0, 1, "Novo 0/0 &Altera 1/1 Exclui 0/0"},
        {1, 1, 1, "Novo 0/0 &Visualiza 1/1 Exclui 0/0"},
        {2, 2, 2, "Novo 1/1 &Altera 1/1 Exclui 1/1"}, // only exactly 1 forbids
    };
    for (const Case& c : cases) {
        // The row has to be written before mostra(), since the form applies the permissions while
        // it is shown; a fresh form is built for each case.
        permissoes(c.noInsert, c.noUpdate, c.noDelete);
        mostra();
        const QString seen = QStringLiteral("Novo %1/%2 %3 %4/%5 Exclui %6/%7")
                                 .arg(lista->B_Novo->isEnabled())
                                 .arg(lista->Novo1->isEnabled())
                                 .arg(lista->B_Altera->caption())
                                 .arg(lista->B_Altera->isEnabled())
                                 .arg(lista->Altera1->isEnabled())
                                 .arg(lista->B_Exclui->isEnabled())
                                 .arg(lista->Exclui1->isEnabled());
        EXPECT_EQ(seen, c.expected) << c.noInsert << c.noUpdate << c.noDelete;
        EXPECT_EQ(lista->NO_Update, c.noUpdate == 1);
        EXPECT_TRUE(lista->Q->active());
        // The statement comes back as text lines, so it ends in "\r\n" even though the constant
        // does not.
        EXPECT_EQ(lista->GetSQLPrincipal(), kSQLEspecies + "\r\n");
        EXPECT_EQ(lista->MainTableFiltro, lista->Q);
    }
}

TEST_F(EntryGrid, TitleClicksSortAndToggleTheDirection)
{
    mostra();
    // Expected prefix after any number of clicks: the statement is wrapped once, and later clicks
    // replace what follows the marker instead of nesting another SELECT.
    const QString wrapped = "SELECT * FROM (" + kSQLEspecies + "\r\n) X\r\n/* Clausula ORDER BY */\r\n";
    struct Case {
        int column;
        QString sql;
        QString firstRow;
    };
    // The clicks run in order on one form, each starting from the SQL the last one left. Column 1
    // goes ASC then DESC, column 2 starts at ASC, and coming back to column 1 starts at ASC again:
    // the direction is not remembered per column.
    const Case clicks[] = {
        // Texts in Portuguese order: "Cartão" before "Carteira" (byte order put it after)
        {1, wrapped + "ORDER BY \"DESCRICAO\" COLLATE PORTUGUES ASC /* ORDER ASC */\r\n", "Cartão de Crédito"},
        {1, wrapped + "ORDER BY \"DESCRICAO\" COLLATE PORTUGUES DESC /* ORDER DESC */\r\n", "Vale Alimentação"},
        {2, wrapped + "ORDER BY \"TIPO\" COLLATE PORTUGUES ASC /* ORDER ASC */\r\n", "Dinheiro"}, // empty last, as Oracle sorts
        {1, wrapped + "ORDER BY \"DESCRICAO\" COLLATE PORTUGUES ASC /* ORDER ASC */\r\n", "Cartão de Crédito"},
    };
    for (const Case& c : clicks) {
        ui::Column* column = lista->DBGrid1->column(c.column);
        // Copied before the click, so the last check does not rely on the column object after the
        // query has been opened again.
        const QString name = column->fieldName();
        lista->DBGrid1->onTitleClick(column);
        EXPECT_EQ(sql(), c.sql);
        EXPECT_TRUE(lista->Q->active());
        // Moves to the top explicitly, so the check does not depend on where sorting leaves the
        // cursor.
        lista->Q->first();
        EXPECT_EQ(campo("DESCRICAO"), c.firstRow);
        // What is remembered is the quoted name alone, such as "TIPO" in its quotes, without
        // direction or collation.
        EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, '"' + name + '"');
    }
    EXPECT_EQ(lista->GetSQLPrincipal(), kSQLEspecies + "\r\n") << "sorting keeps the statement filters wrap";
}

TEST_F(EntryGrid, FilterRemembersItsCriterionAndCancelChangesNothing)
{
    mostra();
    lista->DBGrid1->onTitleClick(lista->DBGrid1->column(1)); // DESCRICAO, ascending
    QString ordemOferecida;
    // Scripted steps are queued before the dialogs open and are used up in order: this one serves
    // the first click on B_Filtro, the next one the second click.
    user.onModal([&](Form& f) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(f);
        ordemOferecida = filtro.ordemCommaText();
        user.type(filtro.MemoWhere, QStringLiteral("TIPO = 'CO'"));
        user.click(filtro.B_OK);
    });
    user.onModal([&](Form& f) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(f);
        EXPECT_EQ(filtro.MemoWhere->text(), QStringLiteral("TIPO = 'CO'")) << "the remembered criterion";
        user.type(filtro.MemoWhere, QStringLiteral("TIPO = 'XX'"));
        user.click(filtro.B_Cancela);
    });
    lista->B_Filtro->click();
    EXPECT_EQ(ordemOferecida, QStringLiteral("DESCRICAO")) << "the title-click ordering is offered";
    // The filter wraps the original statement, not the sorted text, so the SELECT added by the
    // title click is gone and there is one level of nesting. The ordering follows the marker on
    // the same line, without quotes, direction or collation.
    EXPECT_EQ(sql(), "SELECT * FROM ( " + kSQLEspecies
                         + "\r\n) X where (TIPO = 'CO')/* Clausula ORDER BY */ order by DESCRICAO\r\n");
    EXPECT_EQ(lista->Q->recordCount(), 2);
    EXPECT_EQ(campo("DESCRICAO"), QStringLiteral("Cobrança Banco do Brasil"));
    EXPECT_EQ(lista->GetCriterioFiltro(), QStringLiteral("TIPO = 'CO'"));
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, QStringLiteral("DESCRICAO"));
    // The filter replaced the SQL text, so LIMITE must get its value back or the inner statement
    // would run without it.
    EXPECT_EQ(lista->Q->paramByName(QStringLiteral("LIMITE")).value().toInt(), 100) << "parameters bound again";

    const QString antes = sql();
    // The count already includes the earlier openings, so only the comparison with this saved
    // value shows that cancelling opened nothing.
    const int aberturasAntes = aberturas;
    lista->B_Filtro->click(); // cancelled
    EXPECT_EQ(sql(), antes);
    EXPECT_EQ(aberturas, aberturasAntes) << "not re-opened";
    EXPECT_EQ(lista->GetCriterioFiltro(), QStringLiteral("TIPO = 'CO'"));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(EntryGrid, AplicaFiltroReappliesSilentlyWithTheExtraCondition)
{
    mostra();
    lista->ULTIMO_CRITERIO_Filtro = QStringLiteral("TIPO = 'CO'");
    // No modal step is queued here: the remembered criterion is applied without showing the
    // dialog.
    lista->AplicaFiltro(QStringLiteral("ID_ESPECIE_COBRANCA > 1"));
    // Criterion and extra condition each get their own brackets, so an OR inside one cannot change
    // the meaning of the other. No column was sorted, so no ORDER BY marker is added. Of the two
    // 'CO' rows, ids 1 and 2, the extra condition leaves id 2.
    EXPECT_EQ(sql(), "SELECT * FROM ( " + kSQLEspecies + "\r\n) X where (TIPO = 'CO') AND (ID_ESPECIE_COBRANCA > 1)\r\n");
    EXPECT_EQ(lista->Q->recordCount(), 1);
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, QStringLiteral("ID_ESPECIE_COBRANCA > 1"));

    // The filter command keeps using the extra condition.
    user.onModal([&](Form& f) { user.click(static_cast<TF_FiltroGlobal&>(f).B_OK); });
    lista->B_Filtro->click();
    EXPECT_EQ(lista->Q->recordCount(), 1);

    // A remembered criterion the database now refuses: its message, a silent end, nothing changed.
    const QString antes = sql();
    // The criterion is planted directly, as if remembered from before, because the error must come
    // from the database when the statement is opened.
    lista->ULTIMO_CRITERIO_Filtro = QStringLiteral("COLUNA_INEXISTENTE = 1");
    EXPECT_THROW(lista->AplicaFiltro(QString()), Abort);
    // After the failure the previous SQL is back and open, and the previous extra condition is
    // kept although an empty one was passed.
    EXPECT_EQ(sql(), antes);
    EXPECT_TRUE(lista->Q->active());
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, QStringLiteral("ID_ESPECIE_COBRANCA > 1"));
    // ASSERT stops the test here if the list is empty, since the next line reads element 0. Just
    // the start of the message is compared; what follows it is left open.
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_TRUE(dialogs().shown()[0].text.startsWith(
        QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")));
}

TEST_F(EntryGrid, CtrlPPrintsEvenWithTheButtonDisabled)
{
    mostra();
    // The precondition the test depends on: with the button enabled, the shortcut would prove
    // nothing about the disabled state.
    ASSERT_FALSE(lista->B_Print->isEnabled());
    user.press(*lista, Qt::Key_P, Qt::ControlModifier); // no grid assigned: nothing
    EXPECT_TRUE(dialogs().shown().empty());

    auto* visao = lista->create<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"), lista.get());
    visao->setDataSource(lista->DS);
    struct Case {
        ui::DBGrid* grid;
        TcxGridDBTableView* view;
        QString footer; // tells the two listing templates apart
    };
    // One of the two pointers is set in each case, which selects the listing built from the plain
    // grid or the one built from the view.
    const Case cases[] = {{lista->DBGrid1, nullptr, "VORNE - Sistemas Corporativos"},
                          {nullptr, visao, " VORNE - Sistemas Corporativos"}};
    for (const Case& c : cases) {
        // Both members are assigned on each round, so the null also clears what the previous round
        // left.
        lista->Grid = c.grid;
        lista->cxGridTV = c.view;
        // Filled inside the modal step; if no preview opens it stays empty and the checks below
        // fail.
        QStringList texts;
        user.onModal([&](Form& f) {
            EXPECT_EQ(f.className(), QStringLiteral("TQRStandardPreview"));
            for (const auto& band : static_cast<vorne::framework::ReportPreviewForm&>(f).Preview->document().page(0))
                for (const auto& item : band.items)
                    texts << item.content.text;
            user.closeWith(f, ModalResult::Cancel);
        });
        user.press(*lista, Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(texts.contains(QStringLiteral("Listagem Espécies de cobrança"))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Carteira")));
        // QStringList::contains compares whole entries, so the leading space in the second footer
        // is enough to tell the templates apart.
        EXPECT_TRUE(texts.contains(c.footer));
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
    EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(EntryGrid, RefreshReadsTheRowAgainWithoutWritingIt)
{
    mostra();
    // The refresh works on the current row, so the cursor has to stand on id 9 first.
    ASSERT_TRUE(lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 9));
    // Kept to show that the refresh leaves the update statement as it found it, both when the row
    // is found and when it is gone.
    const QStringList modify = lista->Upd->modifySql;

    // Goes straight through the connection, past the dataset, so the form still holds the old
    // values until the refresh.
    exec(QStringLiteral("UPDATE VORNE_FIN.ESPECIE_COBRANCA SET DESCRICAO = 'Depósito', TIPO = 'DP' "
                        "WHERE ID_ESPECIE_COBRANCA = 9"));
    lista->AtualizaValueFields(QStringLiteral("ID_ESPECIE_COBRANCA"));
    EXPECT_EQ(campo("DESCRICAO") + '|' + campo("TIPO"), QStringLiteral("Depósito|DP"));
    EXPECT_EQ(lista->Q->state(), data::DataSetState::Browse);
    // Values that were read again must not count as edits, or a later apply would write them back
    // to the database.
    EXPECT_FALSE(lista->Q->updatesPending());
    EXPECT_EQ(lista->Upd->modifySql, modify);

    // A key gone from the database leaves the row as it was.
    exec(QStringLiteral("DELETE FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 9"));
    lista->AtualizaValueFields(QStringLiteral("ID_ESPECIE_COBRANCA"));
    EXPECT_EQ(campo("DESCRICAO") + '|' + campo("TIPO"), QStringLiteral("Depósito|DP"));
    EXPECT_EQ(lista->Upd->modifySql, modify);
    // Proves the refresh did not put the deleted row back from the values still on screen.
    EXPECT_TRUE(rows(QStringLiteral("SELECT 1 FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 9")).isEmpty());
}

// What a clerk sees under the grid: the row count, and while a filter narrows the list the mark
// "Filtro ativo" with the criterion as its hint; both follow every filter, delete and refresh.
TEST_F(EntryGrid, CountAndFilterMarkShowAndGo)
{
    mostra();
    const auto rodape = [&] {
        // isVisibleTo() asks whether the mark would show if the form were visible, so the answer
        // does not depend on the window's own state. With the mark hidden the text is the count
        // alone, as in "11 registros".
        return lista->Label_Registros->text() + (lista->Label_Filtro->isVisibleTo(lista.get()) ? " | "
                                                     + lista->Label_Filtro->text() + " [" + lista->Label_Filtro->toolTip() + "]"
                                                                                             : QString());
    };
    EXPECT_EQ(rodape(), QStringLiteral("11 registros"));
    const struct {
        const char* criterio;
        QString esperado;
    } filtros[] = {
        {"TIPO = 'CO'", "2 registros | Filtro ativo [TIPO = 'CO']"},
        {"ID_ESPECIE_COBRANCA = 4", "1 registro | Filtro ativo [ID_ESPECIE_COBRANCA = 4]"},
        {"", "11 registros"},
    };
    for (const auto& f : filtros) {
        user.onModal([&](Form& dialogo) {
            auto& filtro = static_cast<TF_FiltroGlobal&>(dialogo);
            user.type(filtro.MemoWhere, QString::fromUtf8(f.criterio));
            user.click(filtro.B_OK);
        });
        lista->B_Filtro->click();
        EXPECT_EQ(rodape(), f.esperado) << f.criterio;
        // The first character is the terminating zero for the empty criterion, so this expects an
        // active filter exactly when some text was typed.
        EXPECT_EQ(lista->FiltroAtivo(), *f.criterio != 0);
    }
    // The criterion was just emptied, yet the extra condition alone turns the mark on and becomes
    // its hint. Ids 10 and 11 pass, hence 2.
    lista->AplicaFiltro(QStringLiteral("ID_ESPECIE_COBRANCA > 9"));
    EXPECT_EQ(rodape(), QStringLiteral("2 registros | Filtro ativo [ID_ESPECIE_COBRANCA > 9]"));

    // Id 60 also satisfies the condition > 9, so the count goes from 2 to 3 once the query is
    // opened again.
    exec(QStringLiteral("INSERT INTO VORNE_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (60, 'Avulsa')"));
    // The query is reopened directly, not through a form method, and the label must still follow.
    lista->Q->close();
    lista->Q->open();
    EXPECT_EQ(lista->Label_Registros->text(), QStringLiteral("3 registros"));
    ASSERT_TRUE(lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 60));
    // The answer is queued first because the click does not return until the confirmation has been
    // answered.
    dialogs().answer(ModalResult::Yes);
    lista->B_Exclui->click();
    EXPECT_EQ(lista->Label_Registros->text(), QStringLiteral("2 registros"));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// The arrow on the sorted column follows title clicks and the filter's ordering.
// A list can sum chosen columns under the grid: the whole list as the database counts it (its
// parameters and filter included) and, with a multi-row selection, the rows selected.
TEST_F(EntryGrid, ChosenColumnsAreSummedForTheListAndTheSelection)
{
    // mostra() does not fit here: the summed columns and multi-selection are set between
    // construction and show().
    lista = std::make_unique<TesteLista>(app);
    lista->SomaColunas({QStringLiteral("ID_ESPECIE_COBRANCA")});
    lista->DBGrid1->setMultiSelect(true);
    lista->show();
    ASSERT_NE(lista->Panel_Totais, nullptr);
    // Ids 1 to 11 add up to 66.
    EXPECT_EQ(lista->Panel_Totais->listText(), QStringLiteral("11 registros · ID_ESPECIE_COBRANCA: 66"));
    EXPECT_FALSE(lista->Label_Registros->isVisibleTo(lista.get()));
    user.onModal([&](Form& dialogo) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(dialogo);
        user.type(filtro.MemoWhere, QStringLiteral("TIPO = 'CO'"));
        user.click(filtro.B_OK);
    });
    lista->B_Filtro->click();
    EXPECT_EQ(lista->Panel_Totais->listText(), QStringLiteral("2 registros · ID_ESPECIE_COBRANCA: 3"));
    EXPECT_TRUE(lista->Panel_Totais->selectionText().isEmpty());
    // Bookmarks 0 and 1 are the two rows left by the filter, so the selection sums to 1 + 2 = 3,
    // the same as the list.
    lista->DBGrid1->selectBookmarks({lista->Q->bookmarkAt(0), lista->Q->bookmarkAt(1)});
    EXPECT_EQ(lista->Panel_Totais->selectionText(), QStringLiteral("2 selecionados · ID_ESPECIE_COBRANCA: 3"));
}

TEST_F(EntryGrid, TheSortedColumnShowsItsDirection)
{
    mostra();
    ui::DBGrid& grade = *lista->DBGrid1;
    // Gives the header section and its direction, such as "1 asc", or "none" while no arrow is
    // shown.
    const auto seta = [&] {
        return grade.horizontalHeader()->isSortIndicatorShown()
                   ? QStringLiteral("%1 %2").arg(grade.horizontalHeader()->sortIndicatorSection()).arg(
                         grade.horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder ? "asc" : "desc")
                   : QStringLiteral("none");
    };
    EXPECT_EQ(seta(), QStringLiteral("none"));
    // Emits the header's own signal instead of calling onTitleClick, so the link from the header
    // to the sorting is tested too.
    emit grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(seta(), QStringLiteral("1 asc"));
    emit grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(seta(), QStringLiteral("1 desc"));
    emit grade.horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(seta(), QStringLiteral("2 asc"));

    // A "desc" suffix turns the arrow down; with several columns the first one carries it,
    // ascending when no direction is given; an empty ordering removes it.
    const struct {
        QStringList ordem;
        QString esperado;
    } filtros[] = {{{"DESCRICAO desc"}, "1 desc"}, {{"ID_ESPECIE_COBRANCA", "TIPO"}, "0 asc"}, {{}, "none"}};
    for (const auto& f : filtros) {
        user.onModal([&](Form& dialogo) {
            auto& filtro = static_cast<TF_FiltroGlobal&>(dialogo);
            // Replaces the ordering the dialog offers, which would otherwise be the remembered
            // one.
            filtro.ListFieldOrderSelect->setItems(f.ordem);
            user.type(filtro.MemoWhere, QStringLiteral("TIPO IS NOT NULL"));
            user.click(filtro.B_OK);
        });
        lista->B_Filtro->click();
        EXPECT_EQ(seta(), f.esperado) << f.ordem.join(',').toStdString();
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// A column the user widened keeps its width across title clicks and filters, and prints at it.
TEST_F(EntryGrid, AWidenedColumnKeepsItsWidthOnScreenAndInTheListing)
{
    mostra();
    ui::DBGrid& grade = *lista->DBGrid1;
    grade.horizontalHeader()->resizeSection(1, 310); // the user drags the title's edge
    emit grade.horizontalHeader()->sectionClicked(1);
    emit grade.horizontalHeader()->sectionClicked(0);
    // The third re-opening after the two title clicks; none of them may reset the width.
    lista->AplicaFiltro(QStringLiteral("ID_ESPECIE_COBRANCA > 2"));
    EXPECT_EQ(grade.columnWidth(1), 310);
    // The width check means something only if section 1 is still the same column, and the report
    // items below are picked by that position too.
    ASSERT_EQ(grade.column(1)->fieldName(), QStringLiteral("DESCRICAO"));

    TF_Listagem listagem;
    listagem.CriaRelatorio(&grade);
    const report::ReportItem* titulo = listagem.ColumnHeaderBand1->items().at(1).get();
    EXPECT_EQ(titulo->width(), 310);
    // Title and detail items must share the width, or the printed values would not line up under
    // their heading.
    EXPECT_EQ(listagem.DetailBand1->items().at(1)->width(), 310);
}

// Enter on the list opens the current record, as a double click does (it used to move the focus
// on, so a record could not be opened from the keyboard but with Alt+Enter); elsewhere it moves on.
TEST_F(EntryGrid, EnterOnTheListOpensTheRecordElsewhereItMovesOn)
{
    mostra();
    auto* busca = lista->create<ui::Edit>(QStringLiteral("E_Busca"), lista.get());
    busca->setGeometry(10, 300, 100, 22);
    // Qt does not show a child added to a form that is already visible, and a hidden control
    // cannot take the focus.
    busca->show();
    user.focus(lista->DBGrid1);
    // A known starting column, so that a move by Enter would be seen in the check further down.
    lista->DBGrid1->setSelectedIndex(2);
    QString aberto;
    user.onModal([&](Form& f) {
        // The record is read while the detail form is open, which ties the opened form to the row
        // current at that moment.
        aberto = f.objectName() + u' ' + campo("DESCRICAO");
        user.closeWith(f, ModalResult::Cancel);
    });
    user.press(*lista, Qt::Key_Return);
    EXPECT_EQ(aberto, lista->Detalhe->objectName() + u' ' + campo("DESCRICAO"));
    // Nothing left in the queue means the detail form really opened and used up the step.
    EXPECT_EQ(user.pendingSteps(), 0u);
    EXPECT_EQ(lista->DBGrid1->selectedIndex(), 2) << "no column move in a list screen";

    user.focus(busca);
    user.press(*lista, Qt::Key_Return);
    // Checks that the focus left the edit, not which control received it.
    EXPECT_NE(lista->focusWidget(), busca);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join(u'\n').toStdString();
}

} // namespace
} // namespace framework_test
