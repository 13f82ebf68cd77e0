// The filter dialog end to end: the scripted user clicks its buttons and answers its boxes.
#include "FilterFixture.h"

#include "lookup/TF_FiltroGlobal.h"

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

namespace vorne::lookup::test {
namespace {

// The break here is a line feed followed by a carriage return, and the dialog's text is compared
// whole, so the order of these two characters matters.
const QString kInvalidDate = QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
const QString kSelectField = QStringLiteral("Selecione um campo disponível!");

// Each test gets a new dialog already pointed at the fixture's query. Tests either call Filtro
// with true, which builds the statement without a window, or queue steps with user.onModal and
// call Filtro with false, so that the steps run while the dialog is shown.
class FiltroGlobal : public FilterFixture {
protected:
    FiltroGlobal() : dialog(std::make_unique<TF_FiltroGlobal>(app))
    {
        // This is a copy taken at construction. A test that changes the query's SQL afterwards
        // must assign it again if the filter is to be built on the new text, as the parameter test
        // does.
        dialog->SQL_MAINTABLE = query.sql().text();
    }

    // Prepares the dialog as the list screen does and selects `field` in the criterion page.
    void prepare(const QString& field = {})
    {
        // Stands in for what Filtro would set up, so that operator buttons can be clicked without
        // opening the window. With an empty or unknown `field`, indexOf gives -1 and the box is
        // left without a selection, which NoFieldSelected relies on.
        dialog->MTable = &query;
        dialog->ListFieldWhere->setItems(query.fieldNames());
        dialog->ListFieldWhere->setItemIndex(query.fieldNames().indexOf(field));
    }

    // Takes the button's name as plain text, so that the tables of cases can hold it beside the
    // expected fragment.
    void click(const char* button) { user.click(dialog->operatorButton(QString::fromLatin1(button))); }

    QString memo() const { return dialog->MemoWhere->text(); }

    // Held by pointer so that a test can end the dialog's life early with reset().
    std::unique_ptr<TF_FiltroGlobal> dialog;
};

TEST_F(FiltroGlobal, IsTheGlobalDialogWhileItLives)
{
    // The global pointer must follow the dialog's lifetime: set by construction and null again
    // after destruction, so that it does not go on pointing at a dead dialog.
    EXPECT_EQ(F_FiltroGlobal, dialog.get());
    dialog.reset();
    EXPECT_EQ(F_FiltroGlobal, nullptr);
}

// What OK builds from the criterion, the extra condition and the ordering.
TEST_F(FiltroGlobal, OkBuildsTheStatementAndItsTest)
{
    // The line break before the closing parenthesis is part of the wrapped statement: sql().text()
    // ends its last line with \r\n, and SQL_MAINTABLE was filled from it.
    const QString base = QStringLiteral("SELECT * FROM ( ") + kBase + QStringLiteral("\r\n) X");
    struct Case {
        const char* criterion;
        const char* extra;
        const char* ordering; // comma text
        QString result;
        QString test;
    };
    // `result` goes to the caller, while `test` is what the dialog runs to check it. The test adds
    // 1 = 0 so that the database judges the syntax without returning rows: as "where 1 = 0" when
    // there is no condition, as "and 1 = 0" after one, and in both forms ahead of the ORDER BY. A
    // criterion of blanks counts as none, so "  " with the extra "CODE > 1" gives just "where
    // (CODE > 1)".
    const Case cases[] = {
        {"", "", "", base, base + " where 1 = 0"},
        {"  ", "CODE > 1", "", base + " where (CODE > 1)", base + " where (CODE > 1) and 1 = 0"},
        {"NAME = 'Ana'", "", "", base + " where (NAME = 'Ana')", base + " where (NAME = 'Ana') and 1 = 0"},
        {"NAME = 'Ana'", "CODE > 0", "", base + " where (NAME = 'Ana') AND (CODE > 0)",
         base + " where (NAME = 'Ana') AND (CODE > 0) and 1 = 0"},
        {"", "", "\"NAME desc\",CODE", base + "/* Clausula ORDER BY */ order by \"NAME\" desc,CODE",
         base + " where 1 = 0/* Clausula ORDER BY */ order by \"NAME\" desc,CODE"},
        {"CODE < 9", "", "BORN", base + " where (CODE < 9)/* Clausula ORDER BY */ order by BORN",
         base + " where (CODE < 9) and 1 = 0/* Clausula ORDER BY */ order by BORN"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case keeps the criterion, the extra condition and the ordering of
        // one case out of the next.
        TF_FiltroGlobal filter(app);
        filter.SQL_MAINTABLE = query.sql().text();
        filter.CONDICAO_EXTRA = QString::fromUtf8(c.extra);
        filter.MemoWhere->setText(QString::fromUtf8(c.criterion));
        filter.setOrdemCommaText(QString::fromUtf8(c.ordering));
        // Passing true builds and tests the statement without showing the dialog, so no modal step
        // is queued for it.
        EXPECT_EQ(filter.Filtro(query, true), c.result) << c.criterion << " / " << c.extra;
        EXPECT_EQ(filter.ResultCommand, c.result);
        // Query1 still holds the statement it was tested with, plus the line break that
        // sql().text() adds, and must have been closed again after the test.
        EXPECT_EQ(filter.Query1->sql().text(), c.test + "\r\n");
        EXPECT_FALSE(filter.Query1->active());
    }
    EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(FiltroGlobal, OrderingPageMovesColumnsBothWays)
{
    // The quotes keep the blank inside one item; without them "BORN" and "desc" would be read as
    // two columns.
    dialog->setOrdemCommaText(QStringLiteral("\"BORN desc\""));
    // These steps are only queued here. They run when Filtro opens the dialog further down, so the
    // ordering set above is already in place by then.
    user.onModal([this](ui::Form&) {
        dialog->PageControl1->setActivePage(dialog->TabClassificacao);
        // BORN is already chosen (descending): only the other two are offered, sorted.
        EXPECT_EQ(dialog->ListFieldOrder->items(), QStringList({"CODE", "NAME"}));
        // Index 1 of CODE, NAME is NAME. Once it has moved, CODE is the single item left, which is
        // why the next selection uses index 0.
        dialog->ListFieldOrder->setItemIndex(1);
        user.check(dialog->ckDesc, true);
        user.click(dialog->B_adiciona);
        dialog->ListFieldOrder->setItemIndex(0);
        user.check(dialog->ckDesc, false);
        user.click(dialog->B_adiciona);
        EXPECT_EQ(dialog->ListFieldOrderSelect->items(), QStringList({"BORN desc", "NAME desc", "CODE"}));
        EXPECT_TRUE(dialog->ListFieldOrder->items().isEmpty());
        // Removing drops the direction and puts the column back in order.
        dialog->ListFieldOrderSelect->setItemIndex(0);
        // Item 0 is "BORN desc"; it returns to the offered list as plain "BORN", leaving "NAME
        // desc" and "CODE" for the final ordering.
        user.click(dialog->B_Remove);
        EXPECT_EQ(dialog->ListFieldOrder->items(), QStringList({"BORN"}));
        // Without a selection nothing moves.
        dialog->ListFieldOrder->setItemIndex(-1);
        user.click(dialog->B_adiciona);
        dialog->PageControl1->setActivePage(dialog->TabCriterio);
        user.click(dialog->B_OK);
    });
    const QString result = dialog->Filtro(query, false);
    EXPECT_TRUE(result.endsWith("/* Clausula ORDER BY */ order by \"NAME\" desc,CODE")) << result.toStdString();
    EXPECT_EQ(dialog->ordemCommaText(), QStringLiteral("\"NAME desc\",CODE"));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// Fragments of the comparison, pattern and range buttons for each column class.
TEST_F(FiltroGlobal, OperatorButtonsAppendLiteralsByColumnClass)
{
    struct Case {
        const char* field;
        const char* button;
        QStringList inputs;
        QString appended;
    };
    // The column decides the literal: 42 stays bare for CODE but is quoted for NAME, where an
    // inner quote is doubled. Pattern buttons trim the text, escape % and _ with a backslash and
    // then add their own %, so "n_%" becomes '%n\_\%%'. They treat even the numeric CODE as text.
    // In the last case an empty answer to a comparison appends nothing.
    const Case cases[] = {
        {"CODE", "SpeedButton3", {"42"}, " \"CODE\" = 42"},
        {"NAME", "SpeedButton3", {"42"}, " \"NAME\" = '42'"},
        {"NAME", "SpeedButton6", {"O'Brien"}, " \"NAME\" <> 'O''Brien'"},
        {"CODE", "SpeedButton14", {"5"}, " \"CODE\" < 5"},
        {"CODE", "SpeedButton16", {"5"}, " \"CODE\" > 5"},
        {"CODE", "SpeedButton13", {"5"}, " \"CODE\" <= 5"},
        {"CODE", "SpeedButton15", {"5"}, " \"CODE\" >= 5"},
        {"BORN", "SpeedButton3", {"31/12/2024"}, " \"BORN\" = TO_DATE('31/12/2024', 'DD-MM-YYYY')"},
        {"NAME", "SpeedButton7", {" An "}, " TEXTO_BUSCA(\"NAME\") LIKE TEXTO_BUSCA('An%') ESCAPE '\\'"},
        {"NAME", "SpeedButton11", {"n_%"}, " TEXTO_BUSCA(\"NAME\") LIKE TEXTO_BUSCA('%n\\_\\%%') ESCAPE '\\'"},
        {"CODE", "SpeedButton10", {"2"}, " TEXTO_BUSCA(\"CODE\") LIKE TEXTO_BUSCA('%2') ESCAPE '\\'"},
        {"BORN", "SpeedButton12", {"1/1/2024", "31/12/2024"},
         " \"BORN\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND TO_DATE('31/12/2024', 'DD-MM-YYYY')"},
        {"CODE", "SpeedButton12", {"1", "9"}, " \"CODE\" BETWEEN 1 AND 9"},
        {"", "SpeedButton9", {}, " AND "},
        {"", "SpeedButton8", {}, " OR "},
        {"", "SpeedButton4", {}, " ( "},
        {"", "SpeedButton5", {}, " ) "},
        {"CODE", "SpeedButton3", {""}, ""},
    };
    for (const Case& c : cases) {
        prepare(QString::fromLatin1(c.field));
        // Starting from "X" shows that a button adds to the end of the criterion and does not
        // replace it.
        dialog->MemoWhere->setText(QStringLiteral("X"));
        // The answers must be queued before the click, because the button asks for them while the
        // click is being handled. The range button takes two, lower bound first.
        for (const QString& input : c.inputs)
            dialogs().answerInput(input);
        click(c.button);
        EXPECT_EQ(memo(), QStringLiteral("X") + c.appended) << c.field << " " << c.button;
    }
    EXPECT_TRUE(dialogs().messages().isEmpty());
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// A column shown in the language in force (a state word) is filtered by the word the clerk sees:
// the typed word goes into the SQL as the stored one.
TEST_F(FiltroGlobal, AShownWordIsFilteredAsItsStoredWord)
{
    // Taken by reference so that the settings reach the query's own field options, where the
    // dialog finds them.
    data::FieldOptions& name = query.fieldOptions(QStringLiteral("NAME"));
    name.displayValue = [](const QString& stored) {
        return stored == QLatin1String("Ana") ? QStringLiteral("Anne") : stored;
    };
    // displayValue goes only from stored to shown, so turning a typed word back needs this list of
    // stored words to compare with.
    name.storedValues = {QStringLiteral("Ana"), QStringLiteral("O'Brien")};
    struct Case {
        const char* button;
        const char* typed;
        QString appended;
        int rows;
    };
    // The match ignores case and outer blanks, so " anne " gives 'Ana', and a stored word typed as
    // such is kept. The whole word has to match: "Ann" is only the beginning of "Anne", goes into
    // the SQL as typed and finds no row. The "contains" button translates too, giving '%Ana%'.
    const Case cases[] = {
        {"SpeedButton3", "Anne", " \"NAME\" = 'Ana'", 1},
        {"SpeedButton3", " anne ", " \"NAME\" = 'Ana'", 1},
        {"SpeedButton3", "Ana", " \"NAME\" = 'Ana'", 1},
        {"SpeedButton6", "Anne", " \"NAME\" <> 'Ana'", 2},
        {"SpeedButton11", "Anne", " TEXTO_BUSCA(\"NAME\") LIKE TEXTO_BUSCA('%Ana%') ESCAPE '\\'", 1},
        {"SpeedButton3", "O'Brien", " \"NAME\" = 'O''Brien'", 1},
        {"SpeedButton3", "Ann", " \"NAME\" = 'Ann'", 0},
    };
    for (const Case& c : cases) {
        prepare(QStringLiteral("NAME"));
        dialog->MemoWhere->setText(QString());
        dialogs().answerInput(QString::fromUtf8(c.typed));
        click(c.button);
        EXPECT_EQ(memo(), c.appended) << c.typed;
        // The built statement is then run through a separate query, so that the row count checks
        // the literal against real data while the fixture's query stays as it was for the next
        // case.
        dialog->Filtro(query, true);
        data::Query filtered;
        filtered.setDatabaseName(QStringLiteral("Data_Base"));
        filtered.sql().setText(dialog->ResultCommand);
        filtered.open();
        EXPECT_EQ(filtered.recordCount(), c.rows) << c.typed;
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(FiltroGlobal, InputCaptionsNameTheComparison)
{
    prepare(QStringLiteral("CODE"));
    // Every input is cancelled, since the captions are what is being checked. The first three
    // buttons then append nothing, so the memo ends up with the range fragment alone.
    for (const char* button : {"SpeedButton3", "SpeedButton13", "SpeedButton7", "SpeedButton12"}) {
        dialogs().cancelInput();
        // The range button asks for its second bound even when the first was cancelled, so two
        // cancellations have to be waiting for it.
        if (QByteArray(button) == "SpeedButton12")
            dialogs().cancelInput();
        click(button);
    }
    QStringList captions;
    for (const auto& shown : dialogs().shown())
        captions << shown.caption;
    EXPECT_EQ(captions, QStringList({"Valor igual a", "Menor ou igual a", "Iniciado por", "Valor Inicial",
                                     "Valor Final"}));
    // Empty bounds are not refused: the database's test judges the criterion.
    EXPECT_EQ(memo(), QStringLiteral(" \"CODE\" BETWEEN  AND "));
}

TEST_F(FiltroGlobal, InvalidDateShowsTheStyleAndAppendsNothing)
{
    prepare(QStringLiteral("BORN"));
    dialog->MemoWhere->setText(QStringLiteral("X"));
    // 31 February has the right shape but is not a day of the calendar, so the value itself is
    // checked and not just the pattern.
    dialogs().answerInput(QStringLiteral("31/02/2024"));
    click("SpeedButton3");
    // The first bound is valid and the second is not. The fragment must be dropped as a whole,
    // without leaving a half-written BETWEEN in the memo.
    dialogs().answerInput(QStringLiteral("01/01/2024"));
    dialogs().answerInput(QStringLiteral("31/02/2024"));
    click("SpeedButton12");
    // One message for each click: the range button complains once, about its bad bound.
    EXPECT_EQ(dialogs().messages(), QStringList({kInvalidDate, kInvalidDate}));
    EXPECT_EQ(dialogs().shown().back().icon, ui::MessageIcon::Error);
    EXPECT_EQ(memo(), QStringLiteral("X"));
}

// Numbers are read with the workstation's separators and written as SQL numbers; dates take
// two-digit years; what is not a number or a date is refused with a message and nothing appended.
TEST_F(FiltroGlobal, TypedNumbersAndDatesFollowTheWorkstationFormats)
{
    // formatSettings() is state that outlives this test, so it is copied here and put back at the
    // end; otherwise later tests would read numbers with these separators.
    const FormatSettings saved = formatSettings();
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';
    // With a comma for decimals and a point for thousands, "1.234,5" is written as 1234.5. The
    // whole text must read as a number, so "12a" and "1,5) OR (1=1" are refused and not cut down
    // to their leading digits. Two-digit years fall in different centuries here: 24 becomes 2024
    // and 99 becomes 1999.
    const struct {
        const char* field;
        const char* typed;
        const char* appended; // nullptr: refused
    } cases[] = {
        {"CODE", "1,5", " \"CODE\" = 1.5"},
        {"CODE", "1.234,5", " \"CODE\" = 1234.5"},
        {"CODE", "-7", " \"CODE\" = -7"},
        {"CODE", "1.2.3", nullptr},
        {"CODE", "12a", nullptr},
        {"CODE", "1,5) OR (1=1", nullptr},
        {"BORN", "31/12/24", " \"BORN\" = TO_DATE('31/12/2024', 'DD-MM-YYYY')"},
        {"BORN", "5/1/99", " \"BORN\" = TO_DATE('05/01/1999', 'DD-MM-YYYY')"},
    };
    for (const auto& c : cases) {
        prepare(QString::fromLatin1(c.field));
        dialog->MemoWhere->setText(QStringLiteral("X"));
        // Messages pile up over the cases, so the count before the click marks where those of this
        // case begin.
        const qsizetype before = dialogs().messages().size();
        dialogs().answerInput(QString::fromUtf8(c.typed));
        click("SpeedButton3");
        // A refused case has no fragment, so the memo is expected to be the bare "X" it started
        // with.
        EXPECT_EQ(memo(), QStringLiteral("X") + QString::fromUtf8(c.appended ? c.appended : "")) << c.typed;
        const QStringList shown = dialogs().messages().mid(before);
        if (c.appended) {
            EXPECT_TRUE(shown.isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(shown, QStringList(invalidNumberMessage(QString::fromUtf8(c.typed)))) << c.typed;
        }
    }
    // Reached even when a check above fails, because EXPECT lets the test go on. An ASSERT in the
    // loop would return early and leave the changed separators in force.
    formatSettings() = saved;
}

TEST_F(FiltroGlobal, NoFieldSelected)
{
    // Without an argument no column is selected in the criterion page.
    prepare();
    dialog->MemoWhere->setText(QStringLiteral("X"));
    click("SpeedButton3");  // complains before asking for a value it would throw away
    click("SpeedButton12"); // likewise
    click("SpeedButton7");  // an error for the application's error window
    // The wording differs by button: the comparison and the range share one text, while the
    // pattern button's error has its own.
    EXPECT_EQ(dialogs().messages(),
              QStringList({kSelectField, kSelectField, QStringLiteral("Nenhum campo foi selecionado !")}));
    // None of the boxes shown may be an input box, which proves that the column is checked before
    // a value is asked for.
    for (const auto& shown : dialogs().shown())
        EXPECT_NE(shown.kind, ui::ScriptedDialogs::Shown::Kind::Input) << shown.caption.toStdString();
    EXPECT_EQ(memo(), QStringLiteral("X"));
}

TEST_F(FiltroGlobal, ClearAndRestoreTheCriterion)
{
    // Set before the dialog opens, so this is the text that the restore button has to bring back.
    dialog->MemoWhere->setText(QStringLiteral("CODE = 1"));
    user.onModal([this](ui::Form&) {
        user.click(dialog->SpeedButton1);
        EXPECT_EQ(memo(), QString());
        dialog->MemoWhere->setText(QStringLiteral("CODE = 2"));
        // Restoring must give "CODE = 1", neither the emptied memo nor the later "CODE = 2".
        user.click(dialog->SpeedButton2);
        EXPECT_EQ(memo(), QStringLiteral("CODE = 1"));
        user.click(dialog->B_Cancela);
    });
    // Leaving by Cancel ignores the criterion and hands back the query's own statement.
    EXPECT_EQ(dialog->Filtro(query, false), query.sql().text());
}

TEST_F(FiltroGlobal, CancelReturnsTheCurrentStatement)
{
    // The query now has a different statement from the one copied into SQL_MAINTABLE by the
    // fixture. The comparison below can therefore tell that Cancel returns what the query holds at
    // that moment and not the dialog's copy.
    query.close();
    query.sql().setText(kBase + QStringLiteral(" WHERE CODE > 0"));
    query.open();
    dialog->MemoWhere->setText(QStringLiteral("NAME = 'Ana'"));
    user.onModal([this](ui::Form&) { user.click(dialog->B_Cancela); });
    EXPECT_EQ(dialog->Filtro(query, false), query.sql().text());
    // ResultCommand stays empty because no filter was built, although a criterion was waiting in
    // the memo.
    EXPECT_EQ(dialog->ResultCommand, QString());
}

TEST_F(FiltroGlobal, SyntaxErrorKeepsTheDialogOpen)
{
    // Set only by the second step, so it also proves that this step ran at all.
    bool stillOpen = false;
    // Two literals side by side are not valid SQL, so the database refuses the test statement and
    // OK does not close the dialog.
    user.onModal([this](ui::Form&) {
        dialog->MemoWhere->setText(QStringLiteral("NAME = 'Ana' 'Bob'"));
        user.click(dialog->B_OK);
    });
    // The second step acts on the same dialog after the refusal, corrects the criterion and leaves
    // with OK, so a single call of Filtro covers both attempts.
    user.onModal([&](ui::Form& form) {
        stillOpen = form.isVisible();
        dialog->MemoWhere->setText(QStringLiteral("NAME = 'Ana'"));
        user.click(dialog->B_OK);
    });
    const QString result = dialog->Filtro(query, false);
    EXPECT_TRUE(stillOpen);
    // An ASSERT, because the lines below call front(), which must not be used on an empty list.
    ASSERT_EQ(dialogs().messages().size(), 1);
    const QString prefix = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
    EXPECT_TRUE(dialogs().messages().front().startsWith(prefix));
    EXPECT_GT(dialogs().messages().front().size(), prefix.size()); // the database's own words follow
    EXPECT_EQ(dialogs().shown().front().icon, ui::MessageIcon::Error);
    // The result comes from the corrected criterion, with nothing left of the refused one.
    EXPECT_TRUE(result.endsWith(" where (NAME = 'Ana')"));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(FiltroGlobal, HiddenRunWithARefusedCriterionStopsSilently)
{
    dialog->MemoWhere->setText(QStringLiteral("NO_SUCH_COLUMN = 1"));
    // In a hidden run there is no open dialog in which to correct the criterion, so the refusal
    // shows its message once and then reaches the caller as Abort, with no statement returned.
    EXPECT_THROW(dialog->Filtro(query, true), Abort);
    EXPECT_EQ(dialogs().messages().size(), 1);
}

// "Contendo" ignores letter case and accents ("dia" finds "Dia 10 do mês") and takes % and _ as
// typed: "%" finds only a name holding "%", where it found every row.
TEST_F(FiltroGlobal, ContendoIgnoresCaseAndAccentsAndTakesWildcardsAsTyped)
{
    // The names are chosen for the cases below: an accent in "mês" and "Ávila", and a real % in
    // just one of them.
    connection->exec("INSERT INTO PEOPLE VALUES (7, 'Dia 10 do mês', NULL)");
    connection->exec("INSERT INTO PEOPLE VALUES (8, '100% Ávila', NULL)");
    // "DO MES" must find "do mês" and "avila" must find "Ávila". "_" expects no row because no
    // name holds an underscore; taken as a wildcard it would match any name that is not empty.
    const struct {
        const char* typed;
        int rows;
    } cases[] = {{"dia", 1}, {"DO MES", 1}, {"avila", 1}, {"%", 1}, {"_", 0}, {"o'b", 1}};
    for (const auto& c : cases) {
        prepare(QStringLiteral("NAME"));
        dialog->MemoWhere->setText(QString());
        dialogs().answerInput(QString::fromUtf8(c.typed));
        click("SpeedButton11");
        dialog->Filtro(query, true);
        // A new query opened after the inserts reads the two added rows, whatever the fixture's
        // query had already fetched.
        data::Query filtered;
        filtered.setDatabaseName(QStringLiteral("Data_Base"));
        filtered.sql().setText(dialog->ResultCommand);
        filtered.open();
        EXPECT_EQ(filtered.recordCount(), c.rows) << c.typed;
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// A criterion cut short (the "E" button clicked last) reached the engine, which answered in
// English ('near ")": syntax error'); one calling a sequence advanced it during the test. Both
// are refused in Portuguese before the database sees them.
TEST_F(FiltroGlobal, IncompleteOrSequenceCriteriaAreRefusedBeforeTheDatabase)
{
    // "Incomplete" covers both an operator with nothing after it and a parenthesis left open. The
    // sequence case is well formed and is refused for its NEXTVAL alone.
    const struct {
        const char* criterion;
        const char* message;
    } cases[] = {
        {"\"NAME\" = 'Ana' AND ", "O critério de seleção está incompleto"},
        {" ( \"CODE\" = 1", "O critério de seleção está incompleto"},
        {"PEOPLE_SQ.NEXTVAL > 0", "O critério de seleção não pode usar sequências"},
    };
    for (const auto& c : cases) {
        // Query1 of a new dialog has no statement yet. With a reused dialog, the check that it is
        // still empty could not tell whether this criterion had been sent.
        TF_FiltroGlobal filter(app);
        filter.SQL_MAINTABLE = query.sql().text();
        filter.MemoWhere->setText(QString::fromUtf8(c.criterion));
        const qsizetype before = dialogs().messages().size();
        EXPECT_THROW(filter.Filtro(query, true), Abort) << c.criterion;
        ASSERT_EQ(dialogs().messages().size(), before + 1) << c.criterion;
        EXPECT_TRUE(dialogs().messages().back().startsWith(QString::fromUtf8(c.message))) << c.criterion;
        EXPECT_TRUE(filter.Query1->sql().text().isEmpty()) << c.criterion; // never sent
    }
}

// The columns are offered by the titles the list shows, sorted by title, not by raw names such as
// SEQUENCIAL_CONDICAO_PAGAMENTO (clipped in the box); the columns the list hides are not offered.
// Without titles every column is offered by its display label. What is written names the column
// as the query does.
TEST_F(FiltroGlobal, ColumnsAreOfferedByTheirTitles)
{
    query.fieldOptions(QStringLiteral("CODE")).displayLabel = QStringLiteral("Código");
    {
        TF_FiltroGlobal semTitulos(app); // titles of none of the query's columns count as none
        semTitulos.SQL_MAINTABLE = query.sql().text();
        // OUTRA is not a column of the query, so the map is treated as empty and the labels apply:
        // "Código" for CODE, the plain names for the others.
        semTitulos.TitulosColunas.insert(QStringLiteral("OUTRA"), QStringLiteral("Outra"));
        semTitulos.Filtro(query, true);
        EXPECT_EQ(semTitulos.ListFieldWhere->items(), QStringList({"BORN", "Código", "NAME"}));
    }
    dialog->TitulosColunas.insert(QStringLiteral("NAME"), QStringLiteral("Nome da pessoa"));
    // The key is in lower case on purpose: titles are matched to columns without regard to letter
    // case. BORN gets no title and so must be missing from both lists.
    dialog->TitulosColunas.insert(QStringLiteral("code"), QStringLiteral("Cód."));
    user.onModal([this](ui::Form&) {
        EXPECT_EQ(dialog->ListFieldWhere->items(), QStringList({"Cód.", "Nome da pessoa"}));
        // Index 1 is "Nome da pessoa", since the titles are sorted. The button must still write
        // "NAME", the column behind the title.
        dialog->ListFieldWhere->setItemIndex(1);
        dialogs().answerInput(QStringLiteral("Ana"));
        click("SpeedButton3");
        dialog->PageControl1->setActivePage(dialog->TabClassificacao);
        EXPECT_EQ(dialog->ListFieldOrder->items(), QStringList({"Cód.", "Nome da pessoa"}));
        dialog->ListFieldOrder->setItemIndex(0);
        user.check(dialog->ckDesc, true);
        user.click(dialog->B_adiciona);
        EXPECT_EQ(dialog->ListFieldOrderSelect->items(), QStringList({"Cód. desc"}));
        user.click(dialog->B_OK);
    });
    const QString result = dialog->Filtro(query, false);
    // The blank after the opening parenthesis is the one that the operator button puts before its
    // fragment; the criterion is not trimmed when it is wrapped.
    EXPECT_TRUE(result.endsWith(" where ( \"NAME\" = 'Ana')/* Clausula ORDER BY */ order by \"CODE\" desc"))
        << result.toStdString();
    // The box shows "Cód. desc", but the remembered ordering keeps the column name, so it does not
    // depend on the titles in use.
    EXPECT_EQ(dialog->ordemCommaText(), QStringLiteral("\"CODE desc\""));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(FiltroGlobal, ParametersAreHandedBackAndBoundForTheTest)
{
    // The parameter comes from the statement's text, so the order matters: new SQL first, then the
    // value, then open.
    query.close();
    query.sql().setText(kBase + QStringLiteral(" WHERE CODE >= :MINIMO"));
    query.paramByName(QStringLiteral("MINIMO")).setAsInteger(2);
    query.open();
    // The fixture's copy dates from before the parameter was added, so it is assigned again to
    // make the filter wrap the new statement.
    dialog->SQL_MAINTABLE = query.sql().text();
    dialog->MemoWhere->setText(QStringLiteral("\"NAME\" like '%r%'"));
    dialog->Filtro(query, true);
    // An ASSERT, because the checks that follow read element 0 of the list.
    ASSERT_EQ(dialog->ParametersCount, 1);
    EXPECT_EQ(dialog->ParametersValues[0].name, QStringLiteral("MINIMO"));
    EXPECT_EQ(dialog->ParametersValues[0].value.toLongLong(), 2);
    EXPECT_EQ(dialog->ParametersValues[0].dataType, data::ParamType::Integer);

    // The statement handed back runs with the parameter and finds what the criterion asks.
    data::Query filtered;
    filtered.setDatabaseName(QStringLiteral("Data_Base"));
    filtered.sql().setText(dialog->ResultCommand);
    // The statement handed back still contains :MINIMO and not its value, so whoever runs it must
    // bind the parameter again.
    filtered.paramByName(QStringLiteral("MINIMO")).setAsInteger(2);
    filtered.open();
    ASSERT_EQ(filtered.recordCount(), 1);
    EXPECT_EQ(filtered.fieldByName(QStringLiteral("NAME"))->asString(), QStringLiteral("O'Brien"));
}

TEST_F(FiltroGlobal, ADateCriterionRunsOnTheDatabase)
{
    prepare(QStringLiteral("BORN"));
    dialogs().answerInput(QStringLiteral("31/12/2024"));
    click("SpeedButton3");
    // Here the TO_DATE literal is executed and not just compared as text. The value has slashes
    // while its mask has dashes, and the row found shows that the database accepts the pair and
    // gets the right day.
    dialog->Filtro(query, true);
    data::Query filtered;
    filtered.setDatabaseName(QStringLiteral("Data_Base"));
    filtered.sql().setText(dialog->ResultCommand);
    filtered.open();
    ASSERT_EQ(filtered.recordCount(), 1);
    EXPECT_EQ(filtered.fieldByName(QStringLiteral("NAME"))->asString(), QStringLiteral("Ana"));
}

} // namespace
} // namespace vorne::lookup::test
