// The second- and third-generation lookups, driven by the scripted user on the demo ERP database.
#include "LookupFixture.h"

#include "data/Query.h"
#include "ui/DBGrid.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

#include <QHeaderView>

using namespace vorne;
using vorne::ui::Form;

namespace lookup_test {
namespace {

// Opens the two lookup dialogs on the demo database and checks the SQL they write, the rows they
// show and the value they return. Each test queues its script with user.onModal before it calls
// Open, because Open is modal: the script runs while the dialog is up and ends with the step that
// closes it. The result of Open is therefore checked after the script, outside the lambda.
// Statements are compared line by line with the layout that linhas rebuilds.
const QString kFamilias = QStringLiteral("SELECT CODIGO_FAMILIA, NOME FROM VORNE_MAT.FAMILIA");

// The caller's statement sits in a sub-select, followed by two marker lines. An empty where adds
// no line at all, so linhas(kFamilias, {}) gives five lines and a condition makes it six.
QStringList linhas(const QString& sql, const QString& where, const QStringList& ordem = {})
{
    QStringList l{"SELECT * FROM (", sql, ")", "/* Clausula WHERE */"};
    if (!where.isEmpty())
        l << where;
    return l << "/* Clausula ORDER BY */" << ordem;
}

using PesquisaGlobal2 = LookupFixture;
using PesquisaGlobal5 = LookupFixture;

TEST_F(PesquisaGlobal2, SearchesWriteOneWhereLineWithTheValueQuoted)
{
    // The stored name holds one apostrophe, so a search that spans it works only if the dialog
    // doubles the quote in its literal.
    exec(QStringLiteral("INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (9, 'Gado d''Angola')"));
    auto* d = pesquisa2;
    user.onModal([&](Form& f) {
        EXPECT_EQ(d->Query->sql().lines(), linhas(kFamilias, {}));
        EXPECT_EQ(d->ComboBox1->items(), QStringList({"CODIGO_FAMILIA", "NOME"}));
        EXPECT_EQ(d->ComboBox1->text(), QStringLiteral("NOME"));
        EXPECT_EQ(d->ComboBox2->text(), QStringLiteral("Contendo"));
        EXPECT_EQ(f.focusWidget(), d->Word_Search);
        user.type(d->Word_Search, QStringLiteral("bov"));
        user.click(d->B_Pesquisa);
        // A second search in the same dialog: its WHERE line has to replace the one for "bov", or
        // the statement would have a line too many.
        user.type(d->Word_Search, QStringLiteral("d'a"));
        user.press(f, Qt::Key_F3);
        EXPECT_EQ(d->Query->sql().lines(), linhas(kFamilias, "WHERE TEXTO_BUSCA(\"NOME\") LIKE TEXTO_BUSCA('%d''a%') ESCAPE '\\' "));
        EXPECT_EQ(coluna(*d->Query, "NOME"), QStringList{"Gado d'Angola"});
        user.click(d->B_OK);
    });
    // Columns are numbered from 1: the value comes from column 1, CODIGO_FAMILIA, and the search
    // starts on column 2, NOME. Operator 1 means Contendo in this dialog but Iniciado in
    // pesquisa5.
    EXPECT_EQ(d->Open(kFamilias, 1, 2, 1, pgWordSearch).toInt(), 9);
    EXPECT_FALSE(d->Query->active());
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(PesquisaGlobal2, AnEmptyContainsSearchListsEveryRowWithAValue)
{
    auto* d = pesquisa2;
    const QString especies = QStringLiteral("SELECT ID_ESPECIE_COBRANCA, TIPO FROM VORNE_FIN.ESPECIE_COBRANCA");
    user.onModal([&](Form&) {
        EXPECT_EQ(d->Query->recordCount(), 11);
        user.type(d->Word_Search, QString());
        user.click(d->B_Pesquisa);
        EXPECT_EQ(d->Query->recordCount(), 10); // one kind has no TIPO
        // Letter case: "av" and "AV" are two kinds; Idêntico tells them apart.
        user.select(d->ComboBox2, QStringLiteral("="));
        user.type(d->Word_Search, QStringLiteral("av"));
        user.click(d->B_Pesquisa);
        EXPECT_EQ(d->Query->recordCount(), 2);
        user.check(d->RadioIdentico, true);
        // The typed text is unchanged, so the drop from two rows to one comes from the radio
        // button alone.
        user.click(d->B_Pesquisa);
        EXPECT_EQ(coluna(*d->Query, "ID_ESPECIE_COBRANCA"), QStringList{"11"});
        user.click(d->B_Cancela);
    });
    EXPECT_TRUE(d->Open(especies, 1, 2, 1, pgWordSearch).isNull());
}

TEST_F(PesquisaGlobal2, SingleStyleHasNoSearch)
{
    auto* d = pesquisa2;
    user.onModal([&](Form& f) {
        EXPECT_TRUE(d->Panel1->isHidden());
        EXPECT_TRUE(d->B_Pesquisa->isHidden());
        EXPECT_FALSE(d->Pesquisar1->isEnabled());
        // Escape is pressed with the focus in the grid, and must still close the dialog as a
        // cancel, which Open returns as null.
        user.focus(d->DBGrid1);
        user.press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(d->Open(kFamilias, 1, 2, 1, pgSingle).isNull());
}

TEST_F(PesquisaGlobal5, HidesRowidOrdersAndAcceptsASingleHit)
{
    auto* d = pesquisa5;
    const QString sql = QStringLiteral("SELECT ROWID, NOME, CODIGO_FAMILIA FROM VORNE_MAT.FAMILIA");
    user.onModal([&](Form& f) {
        // ROWID stays in the statement but is left out of both the field list and the grid columns
        // checked below.
        EXPECT_EQ(d->Query->sql().lines(), linhas(sql, {}, {"ORDER BY \"NOME\""}));
        EXPECT_EQ(d->ComboBox1->items(), QStringList({"NOME", "CODIGO_FAMILIA"}));
        EXPECT_EQ(d->ComboBox1->text(), QStringLiteral("NOME"));
        EXPECT_EQ(d->ComboBox2->text(), QStringLiteral("Iniciado"));
        QStringList titulos;
        for (ui::Column* c : d->DBGrid1->columns())
            titulos << c->fieldName();
        EXPECT_EQ(titulos, QStringList({"NOME", "CODIGO_FAMILIA"}));
        EXPECT_EQ(coluna(*d->Query, "NOME").first(), QStringLiteral("Aves"));
        EXPECT_EQ(f.focusWidget(), d->Word_Search);
        EXPECT_FALSE(d->B_Localiza->isEnabled());
        user.type(d->Word_Search, QStringLiteral("bov"));
        EXPECT_TRUE(d->B_Localiza->isEnabled());
        user.click(d->B_Localiza); // one row: confirmed at once
    });
    // The result column is counted in the caller's statement, hidden ROWID included, so 3 is
    // CODIGO_FAMILIA. The blanks round NOME must be trimmed before quoting, since " NOME " in
    // quotes would name no column.
    EXPECT_EQ(d->Open(sql, 3, 2, 1, pgWordSearch, QStringLiteral(" NOME ")).toInt(), 1);
    EXPECT_EQ(user.pendingSteps(), 0u);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(PesquisaGlobal5, SeveralHitsStayOnTheFirstRowAndKeepTheFocus)
{
    auto* d = pesquisa5;
    user.onModal([&](Form& f) {
        // Operator 1 is Iniciado here, so the single letter finds just the two names that start
        // with it, in either case.
        user.type(d->Word_Search, QStringLiteral("s"));
        user.press(f, Qt::Key_Return);
        EXPECT_EQ(coluna(*d->Query, "NOME"), QStringList({"Suínos", "Subprodutos"}));
        EXPECT_EQ(d->Query->recNo(), 1);
        EXPECT_EQ(f.focusWidget(), d->Word_Search);
        // No hit: the keyboard path goes on to the grid.
        user.type(d->Word_Search, QStringLiteral("zzz"));
        user.press(f, Qt::Key_Return);
        EXPECT_TRUE(d->Query->isEmpty());
        EXPECT_EQ(f.focusWidget(), d->DBGrid1);
        // OK on an empty result gives the (absent) row's value.
        user.click(d->B_OK);
    });
    EXPECT_TRUE(d->Open(kFamilias, 1, 2, 1, pgWordSearch, {}).isNull());
    // The search text is kept for the next call; single style focuses the grid.
    EXPECT_EQ(d->Word_Search->text(), QStringLiteral("zzz"));
    user.onModal([&](Form& f) {
        EXPECT_EQ(f.focusWidget(), d->DBGrid1);
        // Header sections count from 0, so section 1 is NOME. The sort by title adds COLLATE
        // PORTUGUES, which the ordering passed to Open does not have.
        emit d->DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(d->Query->sql().lines(), linhas(kFamilias, {}, {"ORDER BY \"NOME\" COLLATE PORTUGUES"}));
        EXPECT_EQ(coluna(*d->Query, "NOME").first(), QStringLiteral("Aves"));
        user.press(f, Qt::Key_Return);
    });
    // The sort has put Aves, code 3, on the first row, and Return in the grid takes the current
    // row.
    EXPECT_EQ(d->Open(kFamilias, 1, 2, 1, pgSingle, {}).toInt(), 3);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

} // namespace
} // namespace lookup_test
