/*
 * Runs forms, handlers and message boxes without a person at the screen and checks what comes out.
 * An exception raised inside Application::run() or a control's handler ends in the application's
 * exception handler, or in an error box when there is none. For modal forms the order matters: the
 * steps are queued on ScriptedUser first, because showModal() returns when the form has closed,
 * and the steps run inside that call. ScriptedDialogs answers boxes from a queue in the same way
 * and records what was shown, and mismatches between script and screen end up in errors().
 */
#include "core/Exception.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/PlainControls.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"
#include "ui/SpeedButton.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace vorne::ui;

namespace {

// A small screen: a button and an edit, named as the screens name them.
struct TestForm : Form {
    explicit TestForm(Application& app, const QString& name) : Form(app)
    {
        setObjectName(name);
        button = create<SpeedButton>(QStringLiteral("B_OK"), this, QStringLiteral("&OK"));
        edit = create<Edit>(QStringLiteral("Edit1"), this);
        edit->move(0, 30);
    }
    SpeedButton* button;
    Edit* edit;
};

} // namespace

// What is thrown decides what the handler sees: exception classes pass on their text, an abort
// passes on nothing.
TEST(Application, HandlerExceptionsEndInTheHandlerAndAbortIsSilent)
{
    struct Case {
        const char* name;
        std::function<void()> raise;
        // The texts the handler must receive; an empty list means it must not be called.
        QStringList expected;
    };
    // An int has no what(), so the handler gets a std::exception with the fixed text "Erro
    // desconhecido." in its place.
    const std::vector<Case> cases = {
        {"vorne::Exception", [] { throw vorne::Exception(QStringLiteral("Falhou ação")); }, {"Falhou ação"}},
        {"std exception", [] { throw std::runtime_error("boom"); }, {"boom"}},
        {"Abort", [] { vorne::abortSilently(); }, {}},
        {"not an exception class", [] { throw 42; }, {"Erro desconhecido."}},
        {"no error", [] {}, {}},
    };
    for (const Case& c : cases) {
        // A new application for each case, so no handler from the case before is still set.
        Application app;
        QStringList seen;
        app.setExceptionHandler([&](const std::exception& e) { seen.append(QString::fromUtf8(e.what())); });
        app.run(c.raise);
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

// The first error meets no handler and is shown in a box. The second meets a handler that throws,
// and the box must show the original error, "Segundo erro", and not "handler broke".
TEST(Application, DefaultHandlerShowsTheMessageAndAFailingHandlerFallsBackToIt)
{
    Application app;
    ScriptedUser user(app);
    app.run([] { throw vorne::Exception(QStringLiteral("Registro inválido")); });
    app.setExceptionHandler([](const std::exception&) { throw std::runtime_error("handler broke"); });
    app.run([] { throw vorne::Exception(QStringLiteral("Segundo erro")); });

    const auto& shown = user.dialogs().shown();
    // ASSERT stops the test here, since the lines below index both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Registro inválido"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Erro"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown[1].text, QStringLiteral("Segundo erro"));
}

// Qt does not support exceptions that leave a slot, so the throw in onClick has to be caught
// before it gets back to the signal's sender.
TEST(Application, AUserClickThatThrowsNeverReachesQt)
{
    Application app;
    QStringList seen;
    app.setExceptionHandler([&](const std::exception& e) { seen.append(QString::fromUtf8(e.what())); });
    TestForm form(app, QStringLiteral("F_Test"));
    form.button->onClick = [](QObject*) { throw vorne::Exception(QStringLiteral("no clique")); };
    form.button->QAbstractButton::click(); // the Qt signal path a real click takes
    EXPECT_EQ(seen, QStringList{QStringLiteral("no clique")});
}

// Covers both ways an owned object goes: released early by the caller, or freed with the
// application.
TEST(Application, OwnsObjectsAndFreesThemInCreationOrder)
{
    // Declared outside the block because the destroyed handlers still append to it while the
    // application is being destroyed.
    QStringList freed;
    {
        Application app;
        for (const char* name : {"F_PesquisaGlobal", "F_Erro", "DataModule_Library"}) {
            auto* object = app.create<QObject>();
            object->setObjectName(QString::fromLatin1(name));
            // The name is copied into the lambda: the loop variable is gone by the time the object
            // is destroyed.
            QObject::connect(object, &QObject::destroyed, [&freed, n = QString::fromLatin1(name)] { freed.append(n); });
        }
        QObject* erro = app.ownedObjects().at(1);
        app.release(erro);
        EXPECT_EQ(app.ownedObjects().size(), 2);
        EXPECT_EQ(app.createHandle(), app.createHandle()) << "the hidden window is created once";
    }
    // F_Erro was released by hand and so comes first; the other two follow in the order they were
    // created.
    EXPECT_EQ(freed, (QStringList{"F_Erro", "F_PesquisaGlobal", "DataModule_Library"}));
}

// Two runs of the same form: the first step ends the first showModal() through the button, the
// second ends the next one through close().
TEST(Application, ModalDisplayReturnsTheModalResult)
{
    Application app;
    ScriptedUser user(app);
    TestForm form(app, QStringLiteral("F_Test"));
    form.button->onClick = [&](QObject*) { form.setModalResult(ModalResult::Ok); };
    user.onModal([&](Form&) { user.click(form.button); });
    user.onModal([&](Form& f) { static_cast<Form&>(f).close(); });

    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.showModal(), ModalResult::Cancel) << "close() on a modal form gives Cancel";
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// A refused close leaves the form modal, so the loop goes on and takes the next queued step for
// the same form.
TEST(Application, ACloseHandlerCanKeepAModalFormOpen)
{
    Application app;
    ScriptedUser user(app);
    TestForm form(app, QStringLiteral("F_Test"));
    int asked = 0;
    form.onClose = [&](QObject*, CloseAction& action) {
        // Refuses the first attempt only; the second leaves the action as it came and the form
        // closes.
        if (++asked == 1)
            action = CloseAction::None; // first attempt refused, as a "Cancel" answer would
    };
    user.onModal([&](Form& f) { user.closeWith(f, ModalResult::Ok); });
    user.onModal([&](Form& f) {
        EXPECT_TRUE(f.isVisible());
        user.closeWith(f, ModalResult::Cancel);
    });
    // The result is that of the attempt that closed the form: the Ok of the refused one must not
    // survive.
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// Steps are taken in the order in which modal forms ask for them, so the outer form's step comes
// first and the inner one's second, although the second runs in the middle of the first.
TEST(ScriptedUser, DrivesTwoNestedModalForms)
{
    Application app;
    ScriptedUser user(app);
    TestForm outer(app, QStringLiteral("F_Lista"));
    TestForm inner(app, QStringLiteral("F_Detalhe"));
    QString typed;
    ModalResult innerResult = ModalResult::None;
    outer.button->onClick = [&](QObject*) {
        innerResult = inner.showModal();
        // The inner form is hidden by now but still exists, so its edit can be read.
        typed = inner.edit->text();
    };
    QStringList order;

    user.onModal([&](Form& f) {
        order.append(f.objectName());
        user.click(outer.button); // opens the inner form; returns when it is closed
        order.append(QStringLiteral("back in ") + f.objectName());
        user.closeWith(f, ModalResult::Ok);
    });
    user.onModal([&](Form& f) {
        order.append(f.objectName());
        user.type(inner.edit, QStringLiteral("Condição 30"));
        user.closeWith(f, ModalResult::Yes);
    });

    EXPECT_EQ(outer.showModal(), ModalResult::Ok);
    EXPECT_EQ(innerResult, ModalResult::Yes);
    EXPECT_EQ(typed, QStringLiteral("Condição 30"));
    EXPECT_EQ(order, (QStringList{"F_Lista", "F_Detalhe", "back in F_Lista"}));
    EXPECT_EQ(user.pendingSteps(), 0u);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// With no step queued nobody would close the form, and the test would hang in showModal(); it is
// cancelled instead and the error names the form.
TEST(ScriptedUser, AModalFormWithoutAStepIsCancelledAndReported)
{
    Application app;
    ScriptedUser user(app);
    TestForm form(app, QStringLiteral("F_Sem_Passo"));
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    ASSERT_EQ(user.errors().size(), 1);
    EXPECT_TRUE(user.errors().first().contains(QStringLiteral("F_Sem_Passo")));
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryBox)
{
    ScriptedDialogs dialogs;
    // Message boxes and input boxes draw on what is queued here: one answer for a message box,
    // then a typed value and a cancel for two input boxes.
    dialogs.answer(ModalResult::Yes);
    dialogs.answerInput(QStringLiteral("10"));
    dialogs.cancelInput();

    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Deseja excluir registro?"), MessageIcon::Confirmation,
                                 MessageButtons::YesNo),
              ModalResult::Yes);
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Total acima de 100"), MessageIcon::Warning, MessageButtons::Ok),
              ModalResult::Ok)
        << "an OK-only box does not use the queue";
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("Valor Inicial"), QString(), QString()), QStringLiteral("10"));
    // A cancelled input box gives back its default, here "x".
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("Valor Final"), QString(), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_TRUE(dialogs.errors().isEmpty());

    // The one Yes was used by the first box, so this one finds no answer: it gives Cancel and
    // records an error.
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                 MessageIcon::Confirmation, MessageButtons::YesNoCancel),
              ModalResult::Cancel)
        << "nothing queued";
    EXPECT_EQ(dialogs.errors().size(), 1);

    const auto& shown = dialogs.shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown[1].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[2].kind, ScriptedDialogs::Shown::Kind::Input);
    EXPECT_EQ(shown[3].caption, QStringLiteral("Valor Final"));
    // messages() leaves the two input boxes out: three texts from five boxes shown.
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"Deseja excluir registro?", "Total acima de 100",
                           "Dados alterados. Deseja gravar o registro?"}));
}

// Ok does not fit a Yes/No box: the box is cancelled, an error is recorded and the answer stays in
// the queue.
TEST(ScriptedDialogs, AnAnswerTheBoxDoesNotOfferIsNotUsed)
{
    ScriptedDialogs dialogs;
    dialogs.answer(ModalResult::Ok);
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Sim ou não?"), MessageIcon::Confirmation, MessageButtons::YesNo),
              ModalResult::Cancel);
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.pendingAnswers(), 1u);
}
