// The message window: the database's wording of an ordinary error, the copy of both messages,
// closing, the accounting workflow for errors of the online accounting check, and the handler's
// own database failures.
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>

#include "ErrorWindowFixture.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "core/Exception.h"
#include "datamodule/U_Datamodule_Library.h"
#include "lang/QtTranslations.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"

using namespace vorne;
using namespace vorne::library;
using vorne::test::ErrorWindowFixture;
using vorne::test::kCheck;

namespace {

using ErrorWindow = ErrorWindowFixture;

// What the message window showed for one error, read while it was up.
struct Shown {
    int times = 0;
    QStringList lines;
    QString technical;
};

ui::ScriptedUser::Step readAndClose(ui::ScriptedUser& user, Shown& shown)
{
    return [&](ui::Form& f) {
        ++shown.times;
        EXPECT_EQ(&f, F_Erro);
        shown.lines = F_Erro->Memo1->lines();
        shown.technical = F_Erro->sMensagemTecnica;
        user.click(F_Erro->SpeedButton1);
    };
}

} // namespace

TEST_F(ErrorWindow, OrdinaryErrorsShowTheDatabaseWording)
{
    const struct {
        const char* raw;
        QStringList lines;
    } cases[] = {
        {"ORA-20001: Cliente bloqueado.", {"Cliente bloqueado."}},
        // The marker counts only as written: in lower case it is an ordinary error.
        {"ORA-20500: ctb_online - recusado", {"ctb_online - recusado"}},
        {"Falha sem padrão conhecido", {"Falha sem padrão conhecido"}},
    };
    for (const auto& c : cases) {
        Shown shown;
        user->onModal(readAndClose(*user, shown));
        click([raw = QString::fromUtf8(c.raw)] { throw Exception(raw); });
        EXPECT_EQ(shown.times, 1) << c.raw;
        EXPECT_EQ(shown.lines, c.lines) << c.raw;
        EXPECT_EQ(shown.technical, QString::fromUtf8(c.raw));
    }
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString();
    EXPECT_TRUE(user->dialogs().messages().isEmpty());
}

TEST_F(ErrorWindow, EngineErrorOfAWindowEventIsWorded)
{
    Shown shown;
    user->onModal(readAndClose(*user, shown));
    clickRunning(QStringLiteral("INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (10, 'x', 'y')"));
    ASSERT_EQ(shown.times, 1);
    EXPECT_EQ(shown.lines.size(), 1);
    EXPECT_TRUE(shown.lines.first().startsWith(QStringLiteral("Registro duplicado"))) << shown.lines.first().toStdString();
    EXPECT_NE(shown.technical, shown.lines.first()); // the raw text is kept apart
}

// The database words the error in the session's language; the raw message stays as it came.
TEST_F(ErrorWindow, WordingFollowsTheSessionLanguage)
{
    struct BackToPortuguese {
        ~BackToPortuguese() { lang::QtTranslations::setLanguage(1); }
    } restore;
    const struct {
        int language;
        const char* wording;
    } cases[] = {
        {2, "Registro duplicado: ya existe un registro con el mismo valor en VORNE.MENSAGEM_ERRO.ORDEM."},
        {3, "Duplicate record: a record with the same value already exists in VORNE.MENSAGEM_ERRO.ORDEM."},
        {1, "Registro duplicado: já existe um registro com o mesmo valor em VORNE.MENSAGEM_ERRO.ORDEM."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lang::QtTranslations::setLanguage(c.language));
        Shown shown;
        user->onModal(readAndClose(*user, shown));
        clickRunning(QStringLiteral("INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (10, 'x', 'y')"));
        ASSERT_EQ(shown.times, 1) << c.language;
        EXPECT_EQ(shown.lines, QStringList{QString::fromUtf8(c.wording)});
        EXPECT_TRUE(shown.technical.contains(QStringLiteral("UNIQUE constraint failed"))) << shown.technical.toStdString();
    }
}

TEST_F(ErrorWindow, CopyHoldsBothMessagesLineByLine)
{
    auto insert = erp.connection->prepare(
        QStringLiteral("INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (1, 'ORA-20777', :m)"));
    insert->bind(0, QStringLiteral("Primeira linha\r\nSegunda linha"));
    while (insert->step()) {
    }
    QGuiApplication::clipboard()->clear();
    user->onModal([&](ui::Form&) {
        user->click(F_Erro->Copiarinformaestcnicas1);
        user->click(F_Erro->SpeedButton1);
    });
    click([] { throw Exception(QStringLiteral("ORA-20777: falha técnica")); });
    EXPECT_EQ(F_Erro->Memo1->lines(), (QStringList{"Primeira linha", "Segunda linha"}));
    // The lines support reads come first, as they always did; what the copy adds follows them.
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("****** Mensagem Exibida ******\r\nPrimeira linha\r\nSegunda linha\r\n\r\n"
                                                 "****** Mensagem Técnica ******\r\nORA-20777: falha técnica\r\n\r\n"
                                                 "****** Ambiente ******\r\n")))
        << copied.toStdString();
}

// The copy is a button in sight on the window, not only the memo's right-click menu, and says when
// and where the error was met: date and time, the session's user and database, the program's
// version; never a password, neither the session's nor one in the database's address.
TEST_F(ErrorWindow, CopyButtonAddsWhenAndWhereWithoutPasswords)
{
    TDataModule_Library& modulo = *DataModule_Library;
    modulo.Database1.setParamValue(QStringLiteral("USER NAME"), QStringLiteral("CAIXA1"));
    modulo.Database1.setParamValue(QStringLiteral("PASSWORD"), QStringLiteral("segredo1"));
    modulo.Database1.setParamValue(QStringLiteral("SERVER NAME"),
                                   QStringLiteral("postgresql://caixa1:segredo2@servidor:5432/erp?password=segredo3"));
    QGuiApplication::clipboard()->clear();
    bool visible = false;
    user->onModal([&](ui::Form&) {
        visible = F_Erro->SpeedButton2->isVisible() && F_Erro->SpeedButton2->isEnabled()
                  && F_Erro->rect().contains(F_Erro->SpeedButton2->geometry());
        user->click(F_Erro->SpeedButton2);
        user->click(F_Erro->SpeedButton1);
    });
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    click([] { throw Exception(QStringLiteral("ORA-20001: erro")); });
    EXPECT_TRUE(visible);
    EXPECT_EQ(F_Erro->SpeedButton2->text(), QString::fromUtf8("Copiar informações técnicas"));
    const QStringList linhas = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    const qsizetype ambiente = linhas.indexOf(QStringLiteral("****** Ambiente ******"));
    ASSERT_GE(ambiente, 0) << linhas.join(u'|').toStdString();
    const QStringList depois = linhas.mid(ambiente + 1);
    ASSERT_GE(depois.size(), 4);
    const QDateTime quando = QDateTime::fromString(depois.at(0).mid(13), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_TRUE(depois.at(0).startsWith(QStringLiteral("Data e hora: "))) << depois.at(0).toStdString();
    EXPECT_TRUE(quando.isValid() && quando >= antes && quando <= QDateTime::currentDateTime()) << depois.at(0).toStdString();
    EXPECT_EQ(depois.at(1), QString::fromUtf8("Usuário: CAIXA1"));
    EXPECT_TRUE(depois.at(2).startsWith(QString::fromUtf8("Versão do programa: ")));
    EXPECT_TRUE(depois.at(2).contains(QStringLiteral("VORNE 1.0.0"))) << depois.at(2).toStdString();
    EXPECT_TRUE(depois.at(3).startsWith(QStringLiteral("Banco de dados: postgresql://caixa1@servidor:5432/erp")))
        << depois.at(3).toStdString();
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("segredo")));
}

// A statement the engine refuses: the copy adds the engine's code and the statement (as the
// driver reports it, a role password masked) for whoever diagnoses it.
TEST_F(ErrorWindow, CopyOfADatabaseErrorNamesItsCodeAndStatement)
{
    QGuiApplication::clipboard()->clear();
    user->onModal([&](ui::Form&) {
        user->click(F_Erro->Copiarinformaestcnicas1);
        user->click(F_Erro->SpeedButton1);
    });
    clickRunning(QStringLiteral("SELECT NADA FROM VORNE.MENSAGEM_ERRO"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("\r\n****** Banco de Dados ******\r\nCódigo do erro no banco: ")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\r\nComando: SELECT NADA FROM VORNE.MENSAGEM_ERRO"))) << copied.toStdString();
}

TEST_F(ErrorWindow, EnterTheMenuAndOkCloseAlike)
{
    const std::function<void(ui::Form&)> ways[] = {
        [&](ui::Form& f) { user->press(f, Qt::Key_Return); },
        [&](ui::Form& f) { user->press(f, Qt::Key_Enter); },
        [&](ui::Form&) { user->click(F_Erro->Fechar1); },
        [&](ui::Form&) { user->click(F_Erro->SpeedButton1); },
    };
    for (const auto& way : ways) {
        user->onModal([&](ui::Form& f) { way(f); });
        click([] { throw Exception(QStringLiteral("ORA-20001: erro")); });
        EXPECT_EQ(F_Erro->modalResult(), ui::ModalResult::Ok);
        EXPECT_FALSE(F_Erro->isVisible());
    }
    EXPECT_EQ(user->pendingSteps(), 0u);
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString();
}

TEST_F(ErrorWindow, AccountingRefusalOpensTheScreenAndEmptiesTheTable)
{
    registerInconsistency(QStringLiteral("06/03/2024"), 2, QStringLiteral("NF"), QStringLiteral("Conta sem rateio"));
    registerInconsistency(QStringLiteral("05/03/2024"), 1, QStringLiteral("CTRC"), QStringLiteral("Histórico ausente"));
    QPointer<TF_ProcessarContabilizacaoInconsistencia> screen;
    int rowsListed = 0;
    int recordedWhileShown = 0;
    user->onModal([&](ui::Form& f) {
        screen = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&f);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen.data(), F_ProcessarContabilizacaoInconsistencia.get());
        rowsListed = screen->Q_Inconsistencia->recordCount();
        recordedWhileShown = recordedRows();
        user->press(f, Qt::Key_Escape);
    });
    clickRunning(kCheck);
    EXPECT_EQ(rowsListed, 2);
    EXPECT_EQ(recordedWhileShown, 2);
    EXPECT_EQ(recordedRows(), 0);
    EXPECT_FALSE(F_ProcessarContabilizacaoInconsistencia);
    releaseDeferred();
    EXPECT_TRUE(screen.isNull());
    // No message window and no box: the refusal was handled by the screen alone.
    EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty());
    EXPECT_TRUE(user->dialogs().messages().isEmpty());
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString();

    // The pending notes were reset: the check passes again.
    clickRunning(kCheck);
    EXPECT_EQ(user->pendingSteps(), 0u);
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString();
}

TEST_F(ErrorWindow, AccountingRefusalWithoutRecordedRowsShowsNothing)
{
    // The marker after a database prefix, with nothing pending to record.
    click([] { throw Exception(QStringLiteral("ORA-20500: CTB_ONLINE - recusado")); });
    releaseDeferred();
    EXPECT_FALSE(F_ProcessarContabilizacaoInconsistencia);
    EXPECT_EQ(recordedRows(), 0);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty());
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString(); // no modal window
    EXPECT_TRUE(user->dialogs().messages().isEmpty());
}

TEST_F(ErrorWindow, HandlerDatabaseFailureShowsTheRawMessage)
{
    // Fault: the handler's own database call failing let a second error escape it.
    const char* raws[] = {"ORA-20001: Cliente bloqueado.", "ORA-20500: CTB_ONLINE - recusado"};
    DataModule_Library->Database1.setHandle(nullptr);
    DataModule_Library->Database1.setParams({});
    for (const char* raw : raws) {
        Shown shown;
        user->onModal(readAndClose(*user, shown));
        click([raw] { throw Exception(QString::fromUtf8(raw)); });
        EXPECT_EQ(shown.times, 1) << raw;
        EXPECT_EQ(shown.lines, QStringList{QString::fromUtf8(raw)}) << raw;
        EXPECT_EQ(shown.technical, QString::fromUtf8(raw));
    }
    EXPECT_TRUE(user->dialogs().messages().isEmpty()); // nothing fell through to the plain box
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString();
}
