// The detail screen base driven by a scripted user through a charge-kind list, as the
// payment-condition screens will use it.
#include "FrameworkFixture.h"
#include "TestScreens.h"

#include "core/Exception.h"
#include "framework/OrdenaColuna.h"
#include "ui/MenuItem.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <memory>

using namespace vorne;
using vorne::ui::Form;
using vorne::ui::ModalResult;

namespace framework_test {
namespace {

const QString kPergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");

class DetailGrid : public FrameworkFixture {
protected:
    DetailGrid()
    {
        lista = std::make_unique<TesteLista>(app);
        lista->show();
        detalhe = lista->Detalhe;
        lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 3);
    }

    QString descricao(int id)
    {
        return rows(QStringLiteral("SELECT DESCRICAO FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = %1")
                        .arg(id))
            .value(0, QStringLiteral("<nenhuma>"));
    }

    // Enabled states of the lockable controls, as one text.
    QString estados() const
    {
        return QStringLiteral("Novo %1 Grava %2 Sair %3 | Novo1 %4 Grava1 %5 Sair1 %6 Adiciona1 %7 | Grade %8")
            .arg(detalhe->B_Novo->isEnabled())
            .arg(detalhe->B_Grava->isEnabled())
            .arg(detalhe->B_Sair->isEnabled())
            .arg(detalhe->Novo1->isEnabled())
            .arg(detalhe->Grava1->isEnabled())
            .arg(detalhe->Sair1->isEnabled())
            .arg(detalhe->Adiciona1->isEnabled())
            .arg(detalhe->Grade->readOnly() ? QStringLiteral("ro") : QStringLiteral("rw"));
    }

    std::unique_ptr<TesteLista> lista;
    TesteDetalhe* detalhe;
};

const QString kLivre = QStringLiteral("Novo 1 Grava 1 Sair 1 | Novo1 1 Grava1 1 Sair1 1 Adiciona1 1 | Grade rw");
const QString kBloqueado = QStringLiteral("Novo 0 Grava 0 Sair 1 | Novo1 0 Grava1 0 Sair1 1 Adiciona1 0 | Grade ro");

TEST_F(DetailGrid, ViewOnlyLocksUntilTheNextNew)
{
    permissoes(0, 1, 0);
    QString durante;
    user.onModal([&](Form& f) {
        durante = estados();
        user.type(detalhe->E_Descricao, QStringLiteral("Alterada"));
        user.press(f, Qt::Key_Escape);
    });
    lista->B_Altera->click();
    EXPECT_EQ(durante, kBloqueado);
    EXPECT_EQ(estados(), kBloqueado) << "the locks persist after the display";
    EXPECT_TRUE(dialogs().shown().empty()) << "no save prompt without update right";
    EXPECT_EQ(lista->Q->state(), data::DataSetState::Browse);
    EXPECT_EQ(lista->Q->fieldByName(QStringLiteral("DESCRICAO"))->asString(), QStringLiteral("Carteira"));
    EXPECT_EQ(descricao(3), QStringLiteral("Carteira"));
    // Entry 0 and two buttons, six menu items (the separator is one), the grid.
    EXPECT_EQ(detalhe->SavedObjectsCount(), 10);
    EXPECT_FALSE(detalhe->onShow) << "the show handler is detached while view-only";
    EXPECT_EQ(detalhe->shows, 1);

    // Regression: a second view-only opening recorded the locked states as the ones to give back,
    // so the next New left save and new disabled.
    user.onModal([&](Form& f) { user.closeWith(f, ModalResult::Cancel); });
    lista->B_Altera->click();
    EXPECT_EQ(detalhe->shows, 2) << "Alter gives the show handler back for its display";

    permissoes(0, 0, 0);
    user.onModal([&](Form& f) {
        durante = estados();
        user.closeWith(f, ModalResult::Cancel);
    });
    dialogs().answer(ModalResult::No); // the new row has its key: closing asks
    lista->B_Novo->click();
    EXPECT_EQ(durante, kLivre);
    EXPECT_EQ(detalhe->shows, 3);
    EXPECT_EQ(detalhe->SavedObjectsCount(), 0);
    EXPECT_TRUE(detalhe->onShow);
    EXPECT_EQ(lista->Q->state(), data::DataSetState::Browse) << "the unsaved new row is cancelled";
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// Regression: text typed in the focused edit, not yet in its field, counts as a change (it was
// lost without a prompt when the window was closed from that edit).
TEST_F(DetailGrid, ClosePromptAnswers)
{
    struct Case {
        ModalResult answer;
        QString inDatabase;
        QString inQuery;
    };
    const Case cases[] = {
        {ModalResult::Yes, QStringLiteral("Carteira própria"), QStringLiteral("Carteira própria")},
        {ModalResult::No, QStringLiteral("Carteira"), QStringLiteral("Carteira")},
        {ModalResult::Cancel, QStringLiteral("Carteira"), QStringLiteral("Carteira")},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE VORNE_FIN.ESPECIE_COBRANCA SET DESCRICAO = 'Carteira' WHERE ID_ESPECIE_COBRANCA = 3"));
        lista->Q->close();
        lista->Q->open();
        lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 3);
        const std::size_t before = dialogs().shown().size();
        bool stillOpen = false;
        user.onModal([&](Form& f) {
            user.type(detalhe->E_Descricao, QStringLiteral("Carteira própria"));
            user.press(f, Qt::Key_Escape);
        });
        dialogs().answer(c.answer);
        if (c.answer == ModalResult::Cancel) {
            user.onModal([&](Form& f) {
                stillOpen = f.isVisible() && f.isModal();
                dialogs().answer(ModalResult::No);
                user.press(f, Qt::Key_Escape);
            });
        }
        lista->B_Altera->click();
        ASSERT_GT(dialogs().shown().size(), before);
        const auto& shown = dialogs().shown()[before];
        EXPECT_EQ(shown.text, kPergunta);
        EXPECT_EQ(shown.icon, ui::MessageIcon::Confirmation);
        EXPECT_EQ(shown.buttons, ui::MessageButtons::YesNoCancel);
        EXPECT_EQ(stillOpen, c.answer == ModalResult::Cancel);
        EXPECT_EQ(descricao(3), c.inDatabase) << int(c.answer);
        EXPECT_EQ(lista->Q->fieldByName(QStringLiteral("DESCRICAO"))->asString(), c.inQuery);
        EXPECT_FALSE(lista->Q->updatesPending());
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(DetailGrid, DeleteAsksAndRollsBackWhatTheDatabaseRefuses)
{
    exec(QStringLiteral("INSERT INTO VORNE_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (60, 'Avulsa')"));
    lista->Q->close();
    lista->Q->open();
    int commits = 0;
    detalhe->OnCommit = [&](bool excluiu) {
        EXPECT_TRUE(excluiu);
        EXPECT_TRUE(dataModule.Database1.inTransaction());
        ++commits;
    };
    struct Case {
        int id;
        ModalResult answer;
        bool gone;
        bool refused; // referenced by payment conditions
    };
    const Case cases[] = {{60, ModalResult::No, false, false}, {1, ModalResult::Yes, false, true}, {60, ModalResult::Yes, true, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), c.id));
        const int count = lista->Q->recordCount();
        dialogs().answer(c.answer);
        if (c.refused)
            EXPECT_THROW(lista->B_Exclui->click(), std::exception);
        else
            lista->B_Exclui->click();
        EXPECT_EQ(dialogs().shown().back().text, QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(dialogs().shown().back().buttons, ui::MessageButtons::YesNo);
        EXPECT_EQ(descricao(c.id) == QStringLiteral("<nenhuma>"), c.gone) << c.id;
        EXPECT_EQ(lista->Q->recordCount(), c.gone ? count - 1 : count) << c.id;
        EXPECT_FALSE(lista->Q->updatesPending()) << c.id;
        EXPECT_FALSE(dataModule.Database1.inTransaction());
    }
    EXPECT_EQ(commits, 1) << "only the delete the database accepted reaches OnCommit";
}

// The question names the row; after a refusal the list is read again and the current row stays
// where it was: the same record when the database kept it, the same place when someone removed it.
TEST_F(DetailGrid, ARefusedDeleteKeepsThePlaceAndReadsTheListAgain)
{
    ASSERT_TRUE(lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 1));
    dialogs().answer(ModalResult::No);
    lista->B_Exclui->click();
    EXPECT_EQ(dialogs().shown().back().text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(dialogs().shown().back().detail, QStringLiteral("ID_ESPECIE_COBRANCA: 1\nDESCRICAO: Cobrança Banco do Brasil"));

    // Refused by the database (payment conditions use it); meanwhile another user added a row.
    exec(QStringLiteral("INSERT INTO VORNE_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (60, 'Avulsa')"));
    exec(QStringLiteral("INSERT INTO VORNE_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (61, 'Outra')"));
    const int linhas = lista->Q->recordCount();
    dialogs().answer(ModalResult::Yes);
    EXPECT_THROW(lista->B_Exclui->click(), std::exception);
    EXPECT_EQ(lista->Q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->asInteger(), 1);
    EXPECT_EQ(lista->Q->recordCount(), linhas + 2) << "the list was read again";

    // Removed by another user since the list was read: the delete changes no row and is refused.
    ASSERT_TRUE(lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 60));
    const int lugar = lista->Q->recNo();
    exec(QStringLiteral("DELETE FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 60"));
    dialogs().answer(ModalResult::Yes);
    EXPECT_THROW(lista->B_Exclui->click(), std::exception);
    EXPECT_EQ(lista->Q->recNo(), lugar);
    EXPECT_EQ(lista->Q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->asInteger(), 61)
        << "the row that took its place, not the first one";
    EXPECT_FALSE(lista->Q->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 60)) << "gone from the list too";
    EXPECT_EQ(lista->Label_Registros->text(), QStringLiteral("%1 registros").arg(linhas + 1));
    EXPECT_FALSE(lista->Q->updatesPending());
    EXPECT_FALSE(dataModule.Database1.inTransaction());
}

TEST_F(DetailGrid, FailedSaveRollsBackAndKeepsTheEdit)
{
    // A save refused by the database (DESCRICAO is required) and one refused by OnCommit.
    for (const bool porOnCommit : {false, true}) {
        detalhe->OnCommit = [&](bool) {
            EXPECT_TRUE(dataModule.Database1.inTransaction());
            if (porOnCommit)
                throw Exception(QStringLiteral("Recusado em OnCommit"));
        };
        QString estado;
        const std::size_t before = dialogs().shown().size();
        user.onModal([&](Form& f) {
            if (porOnCommit)
                user.type(detalhe->E_Descricao, QStringLiteral("Boleto"));
            user.press(f, Qt::Key_S, Qt::ControlModifier);
            estado = f.isVisible() ? QStringLiteral("aberta") : QStringLiteral("fechada");
            estado += lista->Q->state() == data::DataSetState::Edit ? QStringLiteral(" edit") : QStringLiteral(" ?");
            estado += ' ' + lista->Q->fieldByName(QStringLiteral("DESCRICAO"))->asString();
            dialogs().answer(ModalResult::No);
            user.press(f, Qt::Key_Escape);
        });
        lista->B_Novo->click();
        EXPECT_EQ(estado, porOnCommit ? QStringLiteral("aberta edit Boleto") : QStringLiteral("aberta edit "));
        ASSERT_GT(dialogs().shown().size(), before + 1);
        EXPECT_EQ(dialogs().shown()[before].icon, ui::MessageIcon::Error);
        if (porOnCommit) {
            EXPECT_EQ(dialogs().shown()[before].text, QStringLiteral("Recusado em OnCommit"));
        }
        EXPECT_EQ(dialogs().shown()[before + 1].text, kPergunta);
        EXPECT_TRUE(rows(QStringLiteral("SELECT 1 FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 50")).isEmpty());
        EXPECT_FALSE(dataModule.Database1.inTransaction());
        EXPECT_FALSE(lista->Q->updatesPending());
    }
}

// New leaves the record as closing does: a typed change is saved (in a transaction) or dropped
// only on the user's answer, and Cancel stays on it with the text typed.
TEST_F(DetailGrid, NewAsksAsClosingDoesThenStartsAnotherRow)
{
    struct Case {
        ModalResult answer;
        int showsDuring;
        QString first;  // row 50 in the database
        QString second; // row 51
        std::vector<bool> commits;
    };
    const Case cases[] = {
        {ModalResult::Yes, 2, QStringLiteral("Boleto"), QStringLiteral("Boleto 2"), {false, false}},
        {ModalResult::No, 2, QStringLiteral("<nenhuma>"), QStringLiteral("Boleto 2"), {false}},
        {ModalResult::Cancel, 1, QStringLiteral("Boleto 2"), QStringLiteral("<nenhuma>"), {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        exec(QStringLiteral("DELETE FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA >= 50"));
        std::vector<bool> commits;
        detalhe->OnCommit = [&](bool excluiu) {
            EXPECT_TRUE(dataModule.Database1.inTransaction());
            commits.push_back(excluiu);
        };
        int ids = 50;
        lista->Q->onNewRecord = [&](data::DataSet& ds) {
            ds.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setAsInteger(ids++);
        };
        const int showsBefore = detalhe->shows;
        const std::size_t before = dialogs().shown().size();
        int showsDuring = 0;
        dialogs().answer(c.answer);
        user.onModal([&](Form& f) {
            user.type(detalhe->E_Descricao, QStringLiteral("Boleto"));
            user.press(f, Qt::Key_Insert);
            showsDuring = detalhe->shows - showsBefore;
            user.type(detalhe->E_Descricao, QStringLiteral("Boleto 2"));
            user.press(f, Qt::Key_S, Qt::ControlModifier); // saves and closes
        });
        lista->B_Novo->click();
        ASSERT_EQ(dialogs().shown().size(), before + 1);
        EXPECT_EQ(dialogs().shown()[before].text, kPergunta);
        EXPECT_EQ(showsDuring, c.showsDuring) << "the show handler runs again for the new row";
        EXPECT_EQ(descricao(50), c.first);
        EXPECT_EQ(descricao(51), c.second);
        EXPECT_EQ(commits, c.commits);
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(DetailGrid, ExecutaOnExitRunsTheFocusedEditsHandlerOnce)
{
    QStringList runs;
    detalhe->E_Descricao->onExit = [&](QObject* sender) {
        runs << (sender == detalhe->E_Descricao ? QStringLiteral("E_Descricao ") : QStringLiteral("? "))
                    + lista->Q->fieldByName(QStringLiteral("DESCRICAO"))->asString()
                    + (detalhe->E_Descricao->onExit ? QStringLiteral(" attached") : QStringLiteral(" detached"));
    };
    bool focusBack = false;
    user.onModal([&](Form& f) {
        user.type(detalhe->E_Descricao, QStringLiteral("Carteira X"));
        detalhe->ExecutaOnExit();
        focusBack = f.focusWidget() == detalhe->E_Descricao;
        user.focus(detalhe->E_Tipo); // the user leaving the edit runs it the usual way
        detalhe->ExecutaOnExit();    // E_Tipo has no exit handler
        user.focus(detalhe->Memo1);
        detalhe->ExecutaOnExit(); // not a data edit
        dialogs().answer(ModalResult::No);
        user.closeWith(f, ModalResult::Cancel);
    });
    lista->B_Altera->click();
    EXPECT_EQ(runs, (QStringList{QStringLiteral("E_Descricao Carteira X detached"),
                                 QStringLiteral("E_Descricao Carteira X attached")}));
    EXPECT_TRUE(focusBack);
    EXPECT_TRUE(detalhe->E_Descricao->onExit) << "re-attached";
}

TEST_F(DetailGrid, EnterKeyMovesOnButNotInMemosAndCyclesGridColumns)
{
    QStringList seen;
    user.onModal([&](Form& f) {
        seen << f.focusWidget()->objectName(); // FirstTabField
        user.press(f, Qt::Key_Return);
        seen << f.focusWidget()->objectName();
        user.focus(detalhe->Memo1);
        user.press(f, Qt::Key_Return);
        seen << f.focusWidget()->objectName() + ' ' + QString::number(detalhe->Memo1->lines().size());
        user.focus(detalhe->Grade);
        detalhe->Grade->setSelectedIndex(detalhe->Grade->columnCount() - 1);
        user.press(f, Qt::Key_Return);
        seen << f.focusWidget()->objectName() + ' ' + QString::number(detalhe->Grade->selectedIndex());
        user.closeWith(f, ModalResult::Cancel);
    });
    detalhe->ConsultaRegistro(*lista->Q);
    EXPECT_EQ(seen, (QStringList{"E_Descricao", "E_Tipo", "Memo1 2", "Grade 0"}));
}

TEST_F(DetailGrid, ConsultaDisablesSaveAndNewWhileShown)
{
    QString durante;
    user.onModal([&](Form& f) {
        durante = estados();
        user.closeWith(f, ModalResult::Cancel);
    });
    detalhe->FirstTabField = nullptr; // unassigned: harmless
    detalhe->ConsultaRegistro(*lista->Q);
    EXPECT_EQ(durante, QStringLiteral("Novo 0 Grava 0 Sair 1 | Novo1 0 Grava1 0 Sair1 1 Adiciona1 1 | Grade rw"));
    EXPECT_EQ(estados(), kLivre);
    EXPECT_EQ(lista->Q->state(), data::DataSetState::Browse);
    EXPECT_TRUE(dialogs().shown().empty());
}

// The saved-object table holds 512 controls; a form with more leaves the rest unlocked.
TEST_F(DetailGrid, MoreLockableControlsThanTheTableHoldsLeavesTheRestUnlocked)
{
    std::vector<ui::SpeedButton*> extra;
    for (int i = 0; i < 600; ++i)
        extra.push_back(detalhe->create<ui::SpeedButton>(QStringLiteral("Extra%1").arg(i), detalhe->ToolBar1));
    permissoes(0, 1, 0);
    user.onModal([&](Form& f) { user.closeWith(f, ModalResult::Cancel); });
    lista->B_Altera->click();
    EXPECT_EQ(detalhe->SavedObjectsCount(), 513);
    // Before the extras come two buttons, six menu items and the grid: 503 extras fit.
    EXPECT_FALSE(extra[502]->isEnabled());
    EXPECT_TRUE(extra[503]->isEnabled());

    permissoes(0, 0, 0);
    user.onModal([&](Form& f) { user.closeWith(f, ModalResult::Cancel); });
    dialogs().answer(ModalResult::No);
    lista->B_Novo->click();
    EXPECT_TRUE(std::all_of(extra.begin(), extra.end(), [](auto* b) { return b->isEnabled(); }));
    EXPECT_EQ(estados(), kLivre);
}

TEST_F(DetailGrid, SecondaryGridsSortAscendingWithOrdenaColuna)
{
    detalhe->Grade->onTitleClick = [this](ui::Column* c) { OrdenaColuna(detalhe->Grade, c); };
    for (int click = 0; click < 2; ++click) {
        detalhe->Grade->onTitleClick(detalhe->Grade->column(1));
        EXPECT_EQ(lista->Q->sql().text(), "SELECT * FROM (" + kSQLEspecies
                                              + "\r\n) X\r\n/* Clausula ORDER BY */\r\nORDER BY \"DESCRICAO\" COLLATE PORTUGUES\r\n");
        lista->Q->first();
        EXPECT_EQ(lista->Q->fieldByName(QStringLiteral("DESCRICAO"))->asString(), QStringLiteral("Cartão de Crédito"));
    }
    EXPECT_TRUE(lista->ULTIMO_ORDER_BY_Filtro.isEmpty()) << "only the list's own title click remembers it";
}

TEST_F(DetailGrid, MenuCaptionsFollowTheDataModulesLanguage)
{
    struct Case {
        int language;
        QStringList captions; // Novo1 Grava1 Sair1 Adiciona1 Modifica1 Exclui1
    };
    const Case cases[] = {
        {2, {"&Nuevo", "&Grava", "&Salir", "&Añade", "&Modifica", "&Borra"}},
        {3, {"&New", "&Grava", "E&xit", "&Adds", "&Modifica", "&Delete"}},
        {1, {"&Novo", "&Grava", "&Sair", "&Adiciona", "&Modifica", "&Exclui"}},
    };
    for (const Case& c : cases) {
        dataModule.siLangDispatcher_Main.setActiveLanguage(c.language);
        EXPECT_EQ((QStringList{detalhe->Novo1->caption(), detalhe->Grava1->caption(), detalhe->Sair1->caption(),
                               detalhe->Adiciona1->caption(), detalhe->Modifica1->caption(), detalhe->Exclui1->caption()}),
                  c.captions)
            << c.language;
    }
}

} // namespace
} // namespace framework_test
