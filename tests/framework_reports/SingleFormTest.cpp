// The single-window bases: their frame, Esc through the popup menu, Enter between controls.
#include "ReportsFixture.h"

#include "framework/TF_Single_Form5.h"

#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

namespace vorne::framework::test {
namespace {

// Needs no data, so it builds its own application and scripted user instead of taking the fixture
// with its database.
TEST(SingleForm, FrameAndExit)
{
    ui::Application app;
    ui::ScriptedUser user(app);
    TF_Single_Form5 form(app);
    EXPECT_EQ(form.caption(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(form.classNameOf(form.Panel_Separator_1), QStringLiteral("TPanel"));
    EXPECT_EQ(form.B_Sair->caption(), QStringLiteral("&Sair"));
    EXPECT_EQ(form.B_Sair->hint(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(form.Sair1->shortCut(), QKeySequence(Qt::Key_Escape));
    // With key preview the form sees a key before the focused control does, which lets it use
    // Enter to move between the edits.
    EXPECT_TRUE(form.keyPreview());

    auto* first = form.create<ui::Edit>(QStringLiteral("Edit1"), &form);
    auto* second = form.create<ui::Edit>(QStringLiteral("Edit2"), &form);
    first->move(10, 50);
    second->move(10, 80);
    bool moved = false;
    user.onModal([&](ui::Form& f) {
        user.focus(first);
        user.press(f, Qt::Key_Return);
        // Focus has to be read while the window is open, before Escape closes it. If the callback
        // never ran, moved would still be false and the check below would fail.
        moved = second->hasFocus();
        user.press(f, Qt::Key_Escape);
    });
    // Leaving through Escape must count as a cancel for the caller.
    EXPECT_EQ(form.showModal(), ui::ModalResult::Cancel);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

} // namespace
} // namespace vorne::framework::test
