// The first-generation lookup, driven by the scripted user on the demo ERP database.
#include "LookupFixture.h"

#include "data/Query.h"
#include "ui/DBGrid.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

#include <QHeaderView>
#include <algorithm>

using namespace vorne;
using vorne::ui::Form;

namespace lookup_test {
namespace {

// The description comes first and the code second, so the result column set in prepara makes Open
// return the code.
const QString kEspecies = QStringLiteral(
    "SELECT Descricao AS \"Descrição\", Id_Especie_Cobranca AS \"Código\" FROM VORNE_FIN.Especie_Cobranca "
    "ORDER BY Id_Especie_Cobranca");

class PesquisaGlobal : public LookupFixture {
protected:
    // Replaces the statement left by an earlier run. ResultField counts from 1, so 2 is the second
    // column of each SELECT used here.
    void prepara(const QString& sql, bool wordSearch)
    {
        pesquisa1->Query->sql().clear();
        pesquisa1->Query->sql().add(sql);
        pesquisa1->ResultField = 2;
        pesquisa1->WordSearch = wordSearch;
    }
    // Emits the header's signal directly, with no mouse involved. `coluna` counts from 0, unlike
    // ResultField.
    void clicaTitulo(int coluna) { emit pesquisa1->DBGrid1->horizontalHeader()->sectionClicked(coluna); }
};

TEST_F(PesquisaGlobal, ReturnsTheResultColumnOrNullByTheWayTheUserLeaves)
{
    EXPECT_FALSE(pesquisa1->GetResults(1).isValid()); // before any confirmed Open
    auto* d = pesquisa1;
    // Each entry is one way out of the dialog. The first three confirm and must return the code of
    // the current row; the last two give up and must return null.
    const struct {
        const char* forma;
        std::function<void(Form&)> sai;
        QVariant esperado;
    } cases[] = {
        {"OK", [&](Form&) { user.click(d->B_OK); }, 3},
        {"double click", [&](Form&) { d->DBGrid1->onDblClick(d->DBGrid1); }, 3},
        {"Enter in the grid",
         [&](Form& f) {
             user.focus(d->DBGrid1);
             user.press(f, Qt::Key_Return);
         },
         3},
        {"Cancela", [&](Form&) { user.click(d->B_Cancela); }, QVariant()},
        {"Esc",
         [&](Form& f) {
             user.focus(d->DBGrid1);
             user.press(f, Qt::Key_Escape);
         },
         QVariant()},
    };
    for (const auto& c : cases) {
        prepara(kEspecies, false);
        // Queued before Open, which runs it while the dialog is shown. Holding `c` by reference is
        // fine because Open returns within the same turn of the loop.
        user.onModal([&](Form& f) {
            d->Query->setRecNo(3);
            c.sai(f);
        });
        const QVariant resultado = d->Open();
        // Null is compared first because toInt() turns a null result into 0, which would hide the
        // difference.
        EXPECT_EQ(resultado.isNull(), c.esperado.isNull()) << c.forma;
        if (!c.esperado.isNull()) {
            EXPECT_EQ(resultado.toInt(), c.esperado.toInt()) << c.forma;
        }
        EXPECT_FALSE(d->Query->active()) << c.forma;
    }
    // The kept row is the one of the last confirmed Open.
    EXPECT_EQ(d->GetResults(1).toString(), QStringLiteral("Carteira"));
    // Columns count from 1, so 0 and 3 fall outside the two columns and give an invalid value. The
    // two cancelled runs came last in the table, which shows that giving up does not discard the
    // row kept before.
    EXPECT_EQ(d->GetResults(2).toInt(), 3);
    EXPECT_FALSE(d->GetResults(0).isValid());
    EXPECT_FALSE(d->GetResults(3).isValid());
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(PesquisaGlobal, SearchBoxFeedsTheWordSearchParameter)
{
    auto* d = pesquisa1;
    // Text from an earlier use must be gone when the dialog opens, or it would narrow the first
    // result; the first check inside the dialog looks for that.
    d->Word_Search->setText(QStringLiteral("left from before"));
    prepara(QStringLiteral("SELECT Descricao, Id_Especie_Cobranca FROM VORNE_FIN.Especie_Cobranca "
                           "WHERE UPPER(Descricao) LIKE :WordSearch ORDER BY Id_Especie_Cobranca"),
            true);
    user.onModal([&](Form& f) {
        EXPECT_TRUE(d->Word_Search->text().isEmpty());
        EXPECT_TRUE(d->Pesquisar1->isEnabled());
        EXPECT_EQ(d->Query->recordCount(), 11); // an empty search matches everything
        // The chosen option decides where the % goes: after the text for "begins with", before it
        // for "ends with", on both sides for "contains". The text is trimmed and put in upper case
        // to suit UPPER(Descricao), so " cart" becomes "CART%".
        const struct {
            ui::RadioButton* modo;
            const char* texto;
            const char* parametro;
            int linhas;
        } cases[] = {
            {d->RadioButton2, " cart", "CART%", 3},
            {d->RadioButton3, "ito ", "%ITO", 2},
            {d->RadioButton1, "pix", "%PIX%", 1},
        };
        for (const auto& c : cases) {
            user.check(c.modo, true);
            user.type(d->Word_Search, QString::fromUtf8(c.texto));
            user.click(d->B_Pesquisa);
            EXPECT_EQ(d->Query->paramByName(QStringLiteral("WordSearch")).value().toString(),
                      QString::fromUtf8(c.parametro));
            EXPECT_EQ(d->Query->recordCount(), c.linhas) << c.texto;
        }
        // Enter in the search panel searches and moves on to the grid; F3 searches too.
        user.type(d->Word_Search, QStringLiteral("cheque"));
        user.press(f, Qt::Key_Return);
        EXPECT_EQ(d->Query->recordCount(), 1);
        EXPECT_EQ(f.focusWidget(), d->DBGrid1);
        // The focus is now in the grid, so this second Enter confirms the row and does not search
        // again. Open then returns code 4.
        user.press(f, Qt::Key_Return);
    });
    EXPECT_EQ(d->Open().toInt(), 4);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// Without WordSearch the caller's SQL has no parameter: typing (in the box, or in the grid, which
// hands the key to the box) narrows the rows by the grid's current column, the text bound as a
// parameter; sorting goes on inside the narrowing and Open gives the caller's statement back.
TEST_F(PesquisaGlobal, TypingNarrowsTheRowsByTheCurrentColumn)
{
    auto* d = pesquisa1;
    prepara(kEspecies, false);
    const auto descricoes = [&] { return coluna(*d->Query, QStringLiteral("Descrição")); };
    const auto codigos = [&] { return coluna(*d->Query, QStringLiteral("Código")); };
    QString ordenado;
    user.onModal([&](Form& f) {
        EXPECT_TRUE(d->Panel1->isVisible());
        EXPECT_TRUE(d->Pesquisar1->isEnabled());
        EXPECT_EQ(d->Word_Search->placeholderText(), QStringLiteral("Pesquisa em: Descrição"));
        user.focus(d->DBGrid1);
        // The first key is pressed in the grid and the text must still come out as "car", so no
        // letter is lost when the focus moves to the box.
        for (int tecla : {Qt::Key_C, Qt::Key_A, Qt::Key_R})
            user.press(f, tecla);
        EXPECT_EQ(d->Word_Search->text(), QStringLiteral("car"));
        EXPECT_EQ(f.focusWidget(), d->Word_Search);
        EXPECT_TRUE(d->Query->sql().text().contains(QStringLiteral(":PESQUISA_DIGITADA")));
        EXPECT_EQ(d->Query->paramByName(QStringLiteral("PESQUISA_DIGITADA")).value().toString(), QStringLiteral("%car%"));
        const QStringList comCar = descricoes();
        EXPECT_FALSE(comCar.isEmpty());
        // There are 11 rows in all, so fewer proves that the typing really narrowed them.
        EXPECT_LT(comCar.size(), 11);
        for (const QString& descricao : comCar)
            EXPECT_TRUE(descricao.toUpper().contains(QStringLiteral("CAR"))) << descricao.toStdString();

        // Title clicks sort the narrowed rows, both ways.
        clicaTitulo(1);
        QStringList esperado = codigos();
        // Compared as numbers, because the codes are read as display text and "10" would otherwise
        // come before "2".
        std::sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(codigos(), esperado);
        clicaTitulo(1);
        std::reverse(esperado.begin(), esperado.end());
        EXPECT_EQ(codigos(), esperado);
        EXPECT_EQ(descricoes().size(), comCar.size()) << "still narrowed";
        EXPECT_EQ(d->DBGrid1->horizontalHeader()->sortIndicatorSection(), 1);
        EXPECT_EQ(d->DBGrid1->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        // Accents as typed, a quote is only text, and numbers narrow as text.
        user.type(d->Word_Search, QStringLiteral("alimentaç"));
        EXPECT_EQ(descricoes(), QStringList{QStringLiteral("Vale Alimentação")});
        user.type(d->Word_Search, QStringLiteral("d'a"));
        EXPECT_TRUE(descricoes().isEmpty());
        // A search that finds nothing leaves the query open and empty, so the user can go on
        // typing.
        EXPECT_TRUE(d->Query->active());
        // Counts from 0, so this is the code column; the next text is looked for there and no
        // longer in the description.
        d->DBGrid1->setSelectedIndex(1);
        user.type(d->Word_Search, QStringLiteral("1"));
        QStringList comUm = codigos();
        // The grid is still sorted downwards from the title clicks, so the codes are put in text
        // order to check just which rows were found.
        std::sort(comUm.begin(), comUm.end());
        EXPECT_EQ(comUm, (QStringList{"1", "10", "11"}));

        // Emptying the box takes the added condition out of the statement as well as bringing all
        // the rows back.
        user.type(d->Word_Search, QString());
        EXPECT_EQ(codigos().size(), 11);
        EXPECT_FALSE(d->Query->sql().text().contains(QStringLiteral("PESQUISA_DIGITADA")));
        // Taken while nothing is narrowed but the title sort is in force. This is the text that
        // must be back after Open, even though the dialog is left with "cheque" still narrowing
        // the rows.
        ordenado = d->Query->sql().text();
        d->DBGrid1->setSelectedIndex(0); // back to the description
        user.type(d->Word_Search, QStringLiteral("cheque"));
        ASSERT_EQ(d->Query->recordCount(), 1);
        user.click(d->B_OK);
    });
    EXPECT_EQ(d->Open().toInt(), 4);
    EXPECT_EQ(d->GetResults(1).toString(), QStringLiteral("Cheque Pré-datado"));
    EXPECT_EQ(d->Query->sql().text(), ordenado) << "the caller's statement, as sorted, comes back";
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
    EXPECT_TRUE(dialogs().messages().isEmpty());
}

TEST_F(PesquisaGlobal, TitleClicksToggleTheOrderKeepingTheCallersConditionAndParameters)
{
    auto* d = pesquisa1;
    const QString sql = QStringLiteral("SELECT Nome AS \"Descrição\", Codigo_Grupo AS \"Código\" FROM VORNE_Mat.Grupo "
                                       "WHERE codigo_familia = :familia");
    prepara(sql, false);
    // The parameter exists only once the statement has been set, so this has to come after
    // prepara.
    d->Query->paramByName(QStringLiteral("familia")).setAsInteger(1);
    user.onModal([&](Form&) {
        clicaTitulo(0);
        // The whole text is compared: the caller's condition and :familia survive, the alias is
        // quoted in the ORDER BY, and a comment records the direction. The lower-case "where" and
        // the double blank before it come from the rewriting.
        EXPECT_EQ(d->Query->sql().text(),
                  QStringLiteral("SELECT Nome AS \"Descrição\", Codigo_Grupo AS \"Código\" FROM VORNE_Mat.Grupo  "
                                 "where codigo_familia = :familia order by \"Descrição\" ASC /* ORDER ASC */\r\n"));
        EXPECT_EQ(coluna(*d->Query, QStringLiteral("Descrição")),
                  QStringList({"Cortes Dianteiros", "Cortes Traseiros", "Miúdos Bovinos"}));
        // The second click on the same title turns the order round and the third turns it back.
        clicaTitulo(0);
        EXPECT_EQ(coluna(*d->Query, QStringLiteral("Descrição")),
                  QStringList({"Miúdos Bovinos", "Cortes Traseiros", "Cortes Dianteiros"}));
        clicaTitulo(0);
        EXPECT_EQ(coluna(*d->Query, QStringLiteral("Descrição")).first(), QStringLiteral("Cortes Dianteiros"));
        // Moves to the first row of the sorted list, "Cortes Dianteiros", so that OK has a known
        // row to return: code 2.
        d->Query->first();
        user.click(d->B_OK);
    });
    EXPECT_EQ(d->Open().toInt(), 2);
    EXPECT_TRUE(dialogs().messages().isEmpty());
}

TEST_F(PesquisaGlobal, ARefusedSortShowsTheMessageAndPutsTheStatementBack)
{
    auto* d = pesquisa1;
    // "where" inside a column name misleads the rewriting into an invalid statement.
    const QString sql = QStringLiteral("SELECT Nome AS Somewhere, Codigo_Familia FROM VORNE_Mat.Familia");
    prepara(sql, false);
    user.onModal([&](Form&) {
        clicaTitulo(0);
        // After the refusal the dialog must be usable as before: the caller's text without an
        // ORDER BY, the query open again and all five rows present.
        EXPECT_EQ(d->Query->sql().text(), sql + "\r\n");
        EXPECT_TRUE(d->Query->active());
        EXPECT_EQ(d->Query->recordCount(), 5);
        user.click(d->B_Cancela);
    });
    EXPECT_TRUE(d->Open().isNull());
    // Exactly one message is expected, so putting the statement back must not raise a second one.
    EXPECT_EQ(dialogs().messages(), QStringList{QStringLiteral("Erro no filtro!")});
    EXPECT_EQ(dialogs().shown().at(0).icon, ui::MessageIcon::Error);
}

} // namespace
} // namespace lookup_test
