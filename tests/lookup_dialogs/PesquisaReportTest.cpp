// The report lookup, driven by the scripted user on the demo ERP database.
#include "LookupFixture.h"

#include "core/Exception.h"
#include "data/Query.h"
#include "ui/DBGrid.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::ui::Form;

namespace lookup_test {
namespace {

// Drives the report lookup, which takes its input from the parametrosPesquisa record instead of
// arguments. A test fills the record, queues a script where the dialog needs one, and calls Open,
// which returns the chosen values as strings, or no value after a cancel. Open sets the record
// back to its defaults on confirm, cancel and exception alike, so it has to be filled again before
// the next call. The tests cover the filter by state, ticking several rows, the single choice,
// wide statements and a failing one.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

class PesquisaReport : public LookupFixture {
protected:
    // Values a test leaves unset after an Open are these, so a second call relies on them: result
    // column 1, search column 2, operator 3, word search, no multiple selection.
    void esperaParametrosReiniciados()
    {
        const TParametrosPesquisa& p = report->parametrosPesquisa;
        EXPECT_TRUE(p.Sql.isEmpty());
        EXPECT_EQ(p.ResultField.toInt(), 1);
        EXPECT_EQ(p.DefaultField.toInt(), 2);
        EXPECT_EQ(p.DefaultOperator.toInt(), 3);
        EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
        EXPECT_EQ(p.Style, pgWordSearch);
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
    }
};

TEST_F(PesquisaReport, AnAtivoColumnFiltersByStateAndColoursTheRows)
{
    auto* d = report;
    // The CASE makes families 1 to 3 active and 4 and 5 inactive, which gives the row counts
    // below: 3 active, 2 inactive, 5 together.
    d->parametrosPesquisa.Sql = QStringLiteral(
        "SELECT CODIGO_FAMILIA, NOME, CASE WHEN CODIGO_FAMILIA < 4 THEN 1 ELSE 0 END AS ATIVO "
        "FROM VORNE_MAT.FAMILIA ORDER BY CODIGO_FAMILIA");
    d->parametrosPesquisa.ResultField = 2;
    user.onModal([&](Form&) {
        EXPECT_FALSE(d->pnlAtivo->isHidden());
        EXPECT_TRUE(d->pnlMultiplasSelecao->isHidden());
        EXPECT_EQ(d->ComboBox1->items(), QStringList({"CODIGO_FAMILIA", "NOME"}));
        EXPECT_EQ(d->ComboBox1->text(), QStringLiteral("NOME"));
        EXPECT_EQ(d->ComboBox2->text(), QStringLiteral("Contendo"));
        EXPECT_EQ(d->Query->sql().lines().last(), QStringLiteral(" AND \"ATIVO\" = 1 "));
        EXPECT_EQ(coluna(*d->Query, "NOME"), QStringList({"Bovinos", "Suínos", "Aves"}));
        // Grid column 0 is kept for the tick and is hidden without multiple selection. The
        // statement's fields follow from column 1, so its third field, the flag, lands on hidden
        // column 3.
        EXPECT_FALSE(d->coluna(0)->visible());
        EXPECT_TRUE(d->coluna(1)->visible());
        EXPECT_FALSE(d->coluna(3)->visible()); // the flag
        // Column 10 is bound to the flag as well, apart from the columns that follow the
        // statement's order.
        EXPECT_EQ(d->coluna(10)->fieldName(), QStringLiteral("ATIVO"));

        // With both boxes ticked no state condition is needed, so the two inactive families join
        // the three active ones.
        user.check(d->chkInativos, true);
        EXPECT_EQ(d->Query->recordCount(), 5);
        // Row indexes start at 0. Row 0 is drawn in the highlight colours, row 1 (family 2,
        // active) in black and row 4 (family 5, inactive) in red.
        EXPECT_EQ(d->cxGrid1DBTableView1CustomDrawCell(0).texto, QColor(Qt::white));
        EXPECT_EQ(d->cxGrid1DBTableView1CustomDrawCell(0).fundo, QColor(10, 36, 106));
        EXPECT_EQ(d->cxGrid1DBTableView1CustomDrawCell(1).texto, kPreto);
        EXPECT_EQ(d->cxGrid1DBTableView1CustomDrawCell(4).texto, kVermelho);
        user.check(d->chkAtivos, false);
        EXPECT_EQ(coluna(*d->Query, "NOME"), QStringList({"Industrializados", "Subprodutos"}));
        // Unticking the last box would leave no state to show. The dialog gives a message instead,
        // and the two inactive rows stay in the grid.
        user.check(d->chkInativos, false);
        EXPECT_EQ(dialogs().messages(),
                  QStringList{QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});
        EXPECT_EQ(d->Query->recordCount(), 2);
        user.click(d->B_Cancela);
    });
    EXPECT_FALSE(d->Open().has_value());
    esperaParametrosReiniciados();
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(PesquisaReport, MultipleSelectionReturnsTheTickedRows)
{
    auto* d = report;
    // ORDER BY 2 sorts by CODIGO_FAMILIA, so record n holds family n and the tick strings below
    // can be read as family codes.
    const QString sql = QStringLiteral("SELECT 0 AS SEL, CODIGO_FAMILIA, NOME FROM VORNE_MAT.FAMILIA ORDER BY 2");
    d->parametrosPesquisa.Sql = sql;
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // Builds one digit for each row, from index 0, while setRecNo counts from 1: record 3 is the
    // third digit, as in 00100.
    const auto marcadas = [&] {
        QStringList l;
        for (int i = 0; i < d->Query->recordCount(); ++i)
            l << (d->linhaMarcada(i) ? "1" : "0");
        return l.join("");
    };
    user.onModal([&](Form&) {
        EXPECT_FALSE(d->pnlMultiplasSelecao->isHidden());
        EXPECT_TRUE(d->pnlAtivo->isHidden());
        EXPECT_EQ(d->ComboBox1->items(), QStringList({"CODIGO_FAMILIA", "NOME"}));
        EXPECT_TRUE(d->coluna(0)->visible());
        EXPECT_EQ(d->coluna(0)->titleCaption(), QString());
        EXPECT_EQ(d->coluna(0)->fieldName(), QStringLiteral("SEL"));
        d->Query->setRecNo(3);
        // Calls the grid's handler directly for the tick column. It acts on the current record, so
        // setRecNo has to come first.
        d->cxGrid1DBTableView1->onCellClick(d->coluna(0));
        EXPECT_EQ(marcadas(), QStringLiteral("00100"));
        // Inverting has to reach each row, and a second inversion must restore the first pattern
        // exactly.
        user.click(d->b_InverterSelecao);
        EXPECT_EQ(marcadas(), QStringLiteral("11011"));
        user.click(d->b_InverterSelecao);
        EXPECT_EQ(marcadas(), QStringLiteral("00100"));
        EXPECT_EQ(d->Query->recNo(), 3); // back on the row that was current
        user.click(d->b_SelecionarTodos);
        EXPECT_EQ(marcadas(), QStringLiteral("11111"));
        user.click(d->b_DesmarcarTodos);
        EXPECT_EQ(marcadas(), QStringLiteral("00000"));
        d->Query->setRecNo(2);
        d->cxGrid1DBTableView1->onCellClick(d->coluna(0));
        d->Query->setRecNo(5);
        d->cxGrid1DBTableView1->onDblClick(d->cxGrid1DBTableView1); // ticks and confirms
    });
    EXPECT_EQ(d->Open(), QStringList({"2", "5"}));
    esperaParametrosReiniciados();
    // The ticks never reach the database (the update object has no statements).
    EXPECT_TRUE(d->UPD_Query->modifySql.isEmpty());

    // Exactly one row: its value whatever its tick; the search on show confirms it at once.
    d->parametrosPesquisa.Sql = sql;
    // The first Open has reset the record, so both the statement and the selection mode must be
    // set again.
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // Lower case on purpose: the search run on showing still has to find "Aves", the one row that
    // is left.
    d->Word_Search->setText(QStringLiteral("aves"));
    // The result column is at its reset value 1, yet the value is the family code and not SEL: the
    // tick column is not counted.
    EXPECT_EQ(d->Open(), QStringList{"3"});
    EXPECT_EQ(user.pendingSteps(), 0u);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(PesquisaReport, SingleSelectionReturnsTheCurrentRowAndQuotesTheSearchValue)
{
    exec(QStringLiteral("INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (9, 'Gado d''Angola')"));
    auto* d = report;
    d->parametrosPesquisa.Sql = QStringLiteral("SELECT CODIGO_FAMILIA, NOME FROM VORNE_MAT.FAMILIA");
    d->parametrosPesquisa.ResultField = 2;
    d->parametrosPesquisa.DefaultOperator = 1;
    user.onModal([&](Form& f) {
        // The five demo families and the inserted one. Without an ATIVO column there is no state
        // filter to narrow them.
        EXPECT_EQ(d->Query->recordCount(), 6);
        EXPECT_FALSE(d->B_Localiza->isEnabled());
        user.select(d->ComboBox2, QStringLiteral("Contendo"));
        // Only the inserted name contains d', so the search ends on one row, provided the
        // apostrophe is doubled in the SQL.
        user.type(d->Word_Search, QStringLiteral("d'"));
        EXPECT_TRUE(d->B_Localiza->isEnabled());
        user.press(f, Qt::Key_Return); // one hit: confirmed
    });
    // Result column 2 is NOME, so the name comes back and not the code.
    EXPECT_EQ(d->Open(), QStringList{"Gado d'Angola"});
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(PesquisaReport, FieldsBeyondTheGridAreStillReturned)
{
    auto* d = report;
    QStringList colunas;
    for (int i = 1; i <= 11; ++i)
        colunas << QStringLiteral("%1 AS C%1").arg(i);
    // Each column's value equals its number, so the returned text tells which field was read. The
    // condition leaves a single row, which is confirmed without a script.
    d->parametrosPesquisa.Sql = QStringLiteral("SELECT ") + colunas.join(", ")
                                + QStringLiteral(" FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA = 2");
    // Field 11 has no grid column of its own, so its value must come from the query and not from
    // the grid.
    d->parametrosPesquisa.ResultField = 11;
    d->parametrosPesquisa.DefaultField = 1;
    EXPECT_EQ(d->Open(), QStringList{"11"});
    EXPECT_EQ(d->coluna(9)->fieldName(), QStringLiteral("C9"));
    EXPECT_EQ(d->ComboBox1->count(), 11);
}

// The caller's faulty statement is reported, not taken for a cancel.
TEST_F(PesquisaReport, AnErrorInOpenResetsTheParametersAndIsPassedOn)
{
    report->parametrosPesquisa.Sql = QStringLiteral("SELECT NAO_EXISTE FROM VORNE_MAT.FAMILIA");
    // Set away from its default so that the check after the exception can tell a real reset from a
    // record that was never touched.
    report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    EXPECT_THROW(report->Open(), vorne::Exception);
    esperaParametrosReiniciados();
    EXPECT_FALSE(report->Query->active());
}

} // namespace
} // namespace lookup_test
