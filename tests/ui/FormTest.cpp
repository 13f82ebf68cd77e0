/*
 * Exercises forms and their controls by building a small list screen, ToolForm, and driving it
 * either directly or through ScriptedUser, which plays the part of a person clicking and typing.
 * The tests cover component naming, toolbar looks, window placement, key handling, closing and the
 * wait cursor. Every form is created after its Application and, where it is a local, destroyed
 * before it. Expected results are compared with visible state: captions, focus, positions, cursors
 * and even the pixels of grabbed pictures.
 */
#include "core/Exception.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/HourglassCursor.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/ScriptedUser.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

#include <QApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace vorne::ui;

namespace {

// The list-screen toolbar in small: a button, a popup menu item that clicks it, a divider.
struct ToolForm : Form {
    // The order of the create calls matters twice: the component list is expected in exactly this
    // order, and Enter is expected to walk Edit1, Edit2, Memo1, Edit3. A control added in between
    // changes both tests.
    explicit ToolForm(Application& app) : Form(app)
    {
        setObjectName(QStringLiteral("F_Tool"));
        bar = createStandardToolBar(*this);
        B_Novo = create<SpeedButton>(QStringLiteral("B_Novo"), bar.toolBar, QStringLiteral("&Novo"),
                                     QStringLiteral("Cria um novo registro"));
        create<ToolButton>(QStringLiteral("ToolButton5"), bar.toolBar);
        PopupMenu1 = create<PopupMenu>(QStringLiteral("PopupMenu1"), this);
        Novo1 = create<MenuItem>(QStringLiteral("Novo1"), PopupMenu1, QStringLiteral("&Novo"),
                                 QKeySequence(Qt::Key_Insert));
        // The menu item has no action of its own but goes through the button, so a test that
        // replaces B_Novo->onClick also sees clicks made from the menu and from the Insert
        // shortcut.
        Novo1->onClick = [this](QObject*) { B_Novo->click(); };
        setPopupMenu(PopupMenu1);
        Edit1 = create<Edit>(QStringLiteral("Edit1"), this);
        Edit1->move(10, 50);
        Edit2 = create<Edit>(QStringLiteral("Edit2"), this);
        Edit2->move(10, 80);
        Memo1 = create<Memo>(QStringLiteral("Memo1"), this);
        Memo1->setGeometry(10, 110, 200, 60);
        Edit3 = create<Edit>(QStringLiteral("Edit3"), this);
        Edit3->move(10, 180);
        setClientSize(400, 220);
    }
    StandardToolBar bar;
    SpeedButton* B_Novo;
    PopupMenu* PopupMenu1;
    MenuItem* Novo1;
    Edit* Edit1;
    Edit* Edit2;
    Memo* Memo1;
    Edit* Edit3;
};

} // namespace

TEST(Form, ComponentsKeepCreationOrderNamesAndClassNames)
{
    Application app;
    ToolForm form(app);
    QStringList seen;
    for (const auto& c : form.components())
        seen.append(c.object->objectName() + QLatin1Char(':') + c.className);
    EXPECT_EQ(seen, (QStringList{"Panel_ToolBar:TPanel", "Panel_TopToolBar:TPanel", "Bevel_Panel:TBevel",
                                 "ToolBar1:TToolBar", "B_Novo:TSpeedButton", "ToolButton5:TToolButton",
                                 "PopupMenu1:TPopupMenu", "Novo1:TMenuItem", "Edit1:TEdit", "Edit2:TEdit",
                                 "Memo1:TMemo", "Edit3:TEdit"}));
    // The lookup uses "b_novo" for a component created as "B_Novo". An unknown name gives null,
    // while creating a second component under a name already taken throws.
    EXPECT_EQ(form.component<SpeedButton>(QStringLiteral("b_novo")), form.B_Novo) << "names ignore case";
    EXPECT_EQ(form.findComponent(QStringLiteral("Nada")), nullptr);
    EXPECT_THROW(form.create<Edit>(QStringLiteral("Edit1"), &form), vorne::Exception);
}

TEST(Form, ToolbarHasTheFrameworkLook)
{
    Application app;
    ToolForm form(app);
    form.show();
    EXPECT_EQ(form.bar.panel->height(), 37);
    EXPECT_EQ(form.bar.panel->width(), form.width());
    EXPECT_EQ(form.bar.panel->palette().color(QPalette::Window), look::white);
    EXPECT_TRUE(form.B_Novo->font().bold());
    EXPECT_EQ(form.B_Novo->palette().color(QPalette::ButtonText), look::navy);
    EXPECT_TRUE(form.B_Novo->autoRaise());
    EXPECT_EQ(form.B_Novo->toolTip(), QStringLiteral("Cria um novo registro"));
}

// A disabled command must look disabled: grey caption instead of navy, in the toolbar and in the
// menu, and a separator shows its line only.
TEST(Form, DisabledCommandsLookDisabled)
{
    Application app;
    ToolForm form(app);
    form.show();
    // Counts navy and mid-grey pixels in a picture of the widget. A pixel of (0, 0, 128) is navy,
    // since blue is over 90 and the others under 60; (128, 128, 128) is grey, since red and blue
    // differ by 0 and red lies between 90 and 170. White (255, 255, 255) is neither, because its
    // red is too high. The wide ranges leave room for the blended edges of smoothed text.
    const auto cores = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        struct {
            int navy = 0, cinza = 0;
        } n;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 90 && c.red() < 60 && c.green() < 60)
                    ++n.navy;
                else if (qAbs(c.red() - c.blue()) < 12 && c.red() > 90 && c.red() < 170)
                    ++n.cinza;
            }
        return n;
    };
    const auto ativo = cores(*form.B_Novo);
    // Proves first that the enabled caption really paints navy; without this, the zero expected
    // after disabling would also pass on an empty picture.
    EXPECT_GT(ativo.navy, 20);
    form.B_Novo->setEnabled(false);
    const auto inativo = cores(*form.B_Novo);
    EXPECT_EQ(inativo.navy, 0) << "no navy text on a disabled button";
    EXPECT_GT(inativo.cinza, 20);
    EXPECT_EQ(form.B_Novo->palette().color(QPalette::Disabled, QPalette::ButtonText), look::disabledText);
    EXPECT_EQ(form.B_Novo->cursor().shape(), Qt::ArrowCursor);
    form.B_Novo->setEnabled(true);
    EXPECT_EQ(form.B_Novo->cursor().shape(), Qt::PointingHandCursor);

    auto* N1 = form.create<MenuItem>(QStringLiteral("N1"), form.PopupMenu1, QStringLiteral("-"));
    EXPECT_TRUE(N1->isSeparator());
    EXPECT_TRUE(N1->text().isEmpty()) << "no stray \"-\" beside the line";
    // The dash survives as caption() although text() is empty, so code that reads the caption
    // still finds what was written.
    EXPECT_EQ(N1->caption(), QStringLiteral("-"));
    form.Novo1->setEnabled(false);
    // The menu is opened before its item is measured and grabbed. Only the rectangle of Novo1 is
    // taken, so the dark captions of other items cannot spoil the count.
    form.PopupMenu1->popup(form.mapToGlobal(QPoint(20, 20)));
    const QRect item = form.PopupMenu1->actionGeometry(form.Novo1);
    const QImage menu = form.PopupMenu1->grab(item).toImage();
    int escuros = 0;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x)
            escuros += menu.pixelColor(x, y).lightness() < 60;
    EXPECT_EQ(escuros, 0) << "a disabled item's caption is greyed";
    form.PopupMenu1->hide();
}

// Two windows shown one after the other never stand exactly on top of each other.
TEST(Form, EachNonModalWindowStepsAsideFromTheLast)
{
    Application app;
    std::vector<std::unique_ptr<ToolForm>> forms;
    // All three forms stay visible together, so each has a predecessor to step away from: with the
    // first at P, the second is expected at P + cascadeStep and the third at P + 2 * cascadeStep,
    // in both directions.
    for (int i = 0; i < 3; ++i) {
        forms.push_back(std::make_unique<ToolForm>(app));
        forms.back()->setPosition(Form::Position::ScreenCenter);
        forms.back()->show();
    }
    EXPECT_EQ(forms[1]->pos() - forms[0]->pos(), QPoint(Form::cascadeStep, Form::cascadeStep));
    EXPECT_EQ(forms[2]->pos() - forms[1]->pos(), QPoint(Form::cascadeStep, Form::cascadeStep));
    forms[1]->hide(); // its place is free again
    forms[1]->show();
    // Shown again while the first and third are still open, the second form takes the free place
    // between them instead of stepping past the third.
    EXPECT_EQ(forms[1]->pos() - forms[0]->pos(), QPoint(Form::cascadeStep, Form::cascadeStep));
}

TEST(Form, PopupItemClicksADisabledButton)
{
    Application app;
    ScriptedUser user(app);
    ToolForm form(app);
    int clicks = 0;
    // Replaces the button's handler to count what reaches it. The button is disabled from here on,
    // yet the menu item and its shortcut must each still get through, which makes 2.
    form.B_Novo->onClick = [&](QObject*) { ++clicks; };
    form.B_Novo->setEnabled(false);
    form.show();
    user.focus(form.Edit1);

    user.click(form.Novo1); // picked from the menu
    user.press(form, Qt::Key_Insert); // its shortcut
    EXPECT_EQ(clicks, 2);
    user.click(form.B_Novo); // a person cannot click the disabled button itself
    EXPECT_EQ(clicks, 2);
    // The refused click is recorded by ScriptedUser as an error, and it must be the only one: the
    // two routes through the menu leave none.
    EXPECT_EQ(user.errors().size(), 1);

    form.Novo1->setEnabled(false); // a disabled item neither clicks nor takes its shortcut
    user.press(form, Qt::Key_Insert);
    EXPECT_EQ(clicks, 2);
}

// Each case gets a new application, user and form, so focus and key preview never carry over from
// the case before. The memo case is the exception to watch: it expects index 2 both before and
// after, because Enter belongs to the text there.
TEST(Form, EnterKeyPreviewMovesToTheNextControl)
{
    struct Case {
        const char* name;
        bool keyPreview;
        int startAt; // index into the form's controls below
        int expectedFocus;
    };
    const std::vector<Case> cases = {
        {"edit to edit", true, 0, 1},
        {"edit to memo", true, 1, 2},
        {"memo keeps Enter as a line break", true, 2, 2},
        {"no key preview: Enter stays", false, 0, 0},
    };
    for (const Case& c : cases) {
        Application app;
        ScriptedUser user(app);
        ToolForm form(app);
        form.setKeyPreview(c.keyPreview);
        // startAt and expectedFocus index this list, so its order must match the order in which
        // Enter moves through the form.
        const std::vector<QWidget*> controls = {form.Edit1, form.Edit2, form.Memo1, form.Edit3};
        form.show();
        user.focus(controls[c.startAt]);
        user.press(form, Qt::Key_Return);
        EXPECT_EQ(form.focusWidget(), controls[c.expectedFocus]) << c.name;
    }
}

TEST(Form, KeyHandlersCanSwallowKeys)
{
    Application app;
    ScriptedUser user(app);
    ToolForm form(app);
    form.setKeyPreview(true);
    // The handler gets the key by reference and sets it to a null character to drop it. Typing
    // "axb" therefore leaves "ab": the x is swallowed and the keys around it pass unchanged.
    form.onKeyPress = [](QObject*, QChar& key) {
        if (key == QLatin1Char('x'))
            key = QChar();
    };
    form.show();
    user.type(form.Edit1, QStringLiteral("axb"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("ab"));
}

TEST(Form, ClosingANonModalFormOnlyHidesIt)
{
    // With this Qt setting on, the closing of the last window can end the host's event loop, so
    // the zero count expected below is only meaningful while it holds.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    int lastClosed = 0;
    // Ties the connection to this test. qApp outlives the test, and guard is destroyed before
    // lastClosed, so the lambda can never write to a counter that is gone.
    QObject guard;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &guard, [&] { ++lastClosed; });
    Application app;
    ScriptedUser user(app);
    // QPointer becomes null when the form is deleted, which is how the test tells a hidden form
    // from a destroyed one.
    QPointer<ToolForm> form = app.create<ToolForm>(app);
    form->show();
    user.closeBox(*form);
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(form);
    QCoreApplication::processEvents();
    EXPECT_EQ(lastClosed, 0) << "the host's event loop must go on";

    struct Case {
        CloseAction action;
        bool visible;
        bool alive;
    };
    // The handler overrides the default of hiding: None refuses the close, so the form stays
    // visible and alive, and Free destroys it.
    for (const Case& c : {Case{CloseAction::None, true, true}, Case{CloseAction::Free, false, false}}) {
        QPointer<ToolForm> f = app.create<ToolForm>(app);
        f->onClose = [&](QObject*, CloseAction& action) { action = c.action; };
        f->show();
        f->close();
        // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
        // hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bool(f), c.alive);
        if (f) {
            EXPECT_EQ(f->isVisible(), c.visible);
        }
    }
}

TEST(Form, PageControlTabsCanBeHidden)
{
    Application app;
    Form form(app);
    auto* pages = form.create<PageControl>(QStringLiteral("PageControl1"), &form);
    auto* one = form.create<TabSheet>(QStringLiteral("TabSheet1"), pages, QStringLiteral("Parcelas"));
    auto* two = form.create<TabSheet>(QStringLiteral("TabSheet2"), pages, QStringLiteral("Destino"));
    // Hiding a tab must not renumber the pages: the second sheet keeps index 1 while its tab is
    // out of sight.
    two->setTabVisible(false);
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_EQ(two->pageIndex(), 1);
    pages->setActivePage(one);
    EXPECT_EQ(pages->activePage(), one);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Parcelas"));
}

TEST(HourglassCursor, IsRestoredAlsoWhenTheOperationThrows)
{
    // A cursor left over from an earlier test would make the nested checks and the final null
    // check misleading.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        HourglassCursor outer;
        {
            HourglassCursor inner;
            // Stops the test on null, since the next line dereferences the pointer.
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the outer guard still holds";
        // Unwinding destroys outer before the handler is entered, so the cursor is already
        // restored when the final check runs.
        throw vorne::Exception(QStringLiteral("falha no meio"));
    } catch (const vorne::Exception&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
