/*
 * Checks the three ways in which texts follow the language: form captions through a dispatcher and
 * translation tables, grid texts from an ini file, and Qt's own texts through QtTranslations.
 * Dispatcher languages count from 1, while the grid localizer's indexes count from 0.
 * QtTranslations and the active localizer are reached through static calls and so are shared by
 * the whole process; the tests put them back to Portuguese and to inactive at the end.
 */
#include "core/Exception.h"
#include "lang/LanguageDispatcher.h"
#include "lang/QtTranslations.h"
#include "lang/Translation.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/GridLocalizer.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorne;

namespace {

// The detail-screen menu with its translation component, as the screens build it.
struct MenuForm : ui::Form {
    explicit MenuForm(ui::Application& app) : Form(app)
    {
        setObjectName(QStringLiteral("F_DetailGrid2"));
        setCaption(QStringLiteral("Detalhe"));
        auto* menu = create<ui::PopupMenu>(QStringLiteral("PopupMenu1"), this);
        Novo1 = create<ui::MenuItem>(QStringLiteral("Novo1"), menu, QStringLiteral("&Novo"));
        Grava1 = create<ui::MenuItem>(QStringLiteral("Grava1"), menu, QStringLiteral("&Grava"));
        Sair1 = create<ui::MenuItem>(QStringLiteral("Sair1"), menu, QStringLiteral("&Sair"));
        siLang = create<lang::Translation>(QStringLiteral("siLang_F_DetailGrid2"), *this);
        // Each row holds a component property and then, separated by tabs, its texts for languages
        // 1, 2 and 3. A row that begins with a dot is about the form itself. Empty or absent cells
        // fall back to the text the form was built with: Sair1 has no Portuguese cell and returns
        // to "&Sair", and the form has no English one and shows "Detalhe". Grava1 has no row, so
        // it keeps its caption in every language.
        siLang->loadTable(QStringLiteral("Novo1.Caption\t&Novo\t&Nuevo\t&New\n"
                                         "Sair1.Caption\t\t&Salir\tE&xit\n"
                                         ".Caption\t\tDetalle\n"));
    }
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    ui::MenuItem* Sair1;
    lang::Translation* siLang;
};

} // namespace

TEST(Lang, LanguageSwitchRetranslatesRegisteredForms)
{
    ui::Application app;
    lang::LanguageDispatcher dispatcher;
    // The order must match the text columns of the tables: 1 is Portuguese, 2 Spanish and 3
    // English.
    dispatcher.setLanguages({"Portuguese", "Spanish", "English"});
    MenuForm before(app);
    before.siLang->setDispatcher(&dispatcher);

    struct Case {
        int language;
        int active;
        const char* novo;
        const char* sair;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {3, 3, "&New", "E&xit", "Detalhe"},     // no English caption: Portuguese text
        {2, 2, "&Nuevo", "&Salir", "Detalle"},
        {1, 1, "&Novo", "&Sair", "Detalhe"},    // back to the texts the form was built with
        {7, 1, "&Novo", "&Sair", "Detalhe"},    // out of range: language 1
    };
    // One form goes through all the cases, so each switch starts from the texts of the one before.
    // Reaching "&Sair" again after "E&xit" and "&Salir" shows that the built text was remembered
    // and not lost when it was replaced.
    for (const Case& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(dispatcher.activeLanguage(), c.active);
        EXPECT_EQ(before.Novo1->caption(), QString::fromUtf8(c.novo)) << c.language;
        EXPECT_EQ(before.Sair1->caption(), QString::fromUtf8(c.sair)) << c.language;
        EXPECT_EQ(before.caption(), QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(before.Grava1->caption(), QStringLiteral("&Grava"));
    }

    dispatcher.setActiveLanguage(3);
    MenuForm after(app); // a form registered later starts in the active language
    after.siLang->setDispatcher(&dispatcher);
    EXPECT_EQ(after.Novo1->caption(), QStringLiteral("&New"));
}

TEST(Lang, GridLocalizerReadsItsIniAndSelectsByIndex)
{
    // The last value contains an equals sign of its own, so a line must be split at the first one
    // only. The accented section name must match the name listed under [Languages].
    const QByteArray ini = "; grid texts\r\n"
                           "[Languages]\r\n"
                           "Count=2\r\n"
                           "0=English\r\n"
                           "1=Português\r\n"
                           "[English]\r\n"
                           "sGridNoDataInfoText=<No data to display>\r\n"
                           "[Português]\r\n"
                           "sGridNoDataInfoText=<Sem dados = vazio>\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    ui::GridLocalizer localizer;
    localizer.loadFromFile(path);
    EXPECT_EQ(localizer.languageNames(), (QStringList{"English", "Português"}));

    struct Case {
        int index;
        int selected;
        const char* text;
    };
    // With two languages, index 5 is brought back to the last valid one, 1, unlike the dispatcher,
    // which falls back to its first language.
    for (const Case& c : {Case{0, 0, "<No data to display>"}, Case{1, 1, "<Sem dados = vazio>"},
                          Case{5, 1, "<Sem dados = vazio>"}}) {
        localizer.setLanguageIndex(c.index);
        EXPECT_EQ(localizer.languageIndex(), c.selected);
        EXPECT_EQ(localizer.text(QStringLiteral("sGridNoDataInfoText"), QStringLiteral("fb")), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(localizer.text(QStringLiteral("sMissing"), QStringLiteral("fallback")), QStringLiteral("fallback"));

    // The static call knows only the active localizer. Although this one is loaded, the caller's
    // fallback comes back until setActive(true).
    EXPECT_EQ(ui::GridLocalizer::currentText(QStringLiteral("sGridNoDataInfoText"), QStringLiteral("built-in")),
              QStringLiteral("built-in"));
    localizer.setActive(true);
    EXPECT_EQ(ui::GridLocalizer::currentText(QStringLiteral("sGridNoDataInfoText"), QStringLiteral("built-in")),
              QStringLiteral("<Sem dados = vazio>"));
    // Deactivated before the local object goes away, so later static calls do not depend on it.
    localizer.setActive(false);

    EXPECT_THROW(localizer.loadFromFile(dir.filePath(QStringLiteral("absent.ini"))), vorne::Exception);
}

// Qt's own texts follow the session's language: the buttons of every question and the key names
// the menus show.
TEST(Lang, QtTextsFollowTheSessionLanguage)
{
    const struct {
        int language;
        const char* yes;
        const char* no;
        const char* cancel;
    } cases[] = {
        {1, "&Sim", "&Não", "Cancelar"}, {2, "&Sí", "&No", "Cancelar"}, {3, "&Yes", "&No", "Cancel"},
        {7, "&Sim", "&Não", "Cancelar"}, // an unknown number is Portuguese
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lang::QtTranslations::setLanguage(c.language)) << "Qt's catalogues (qt6-translations-l10n)";
        // The box is created anew after each switch, so its buttons take their texts from the
        // language just set.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmação"), QStringLiteral("Grava?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.language;
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.language;
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel)) << c.language;
        // The key name is the same in all of these languages, and Qt::Key_Return must read as
        // Enter, not Return.
        EXPECT_EQ(QKeySequence(Qt::ALT | Qt::Key_Return).toString(QKeySequence::NativeText), QStringLiteral("Alt+Enter"));
    }
    lang::QtTranslations::setLanguage(1);
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Del"));
}

// A form shows in the session's language what its show handler wrote, and follows every change of
// language while open.
TEST(Lang, FormShowsInTheSessionLanguageWhatItsShowHandlerWrote)
{
    ASSERT_TRUE(lang::QtTranslations::setLanguage(3));
    ui::Application app;
    ui::Form form(app);
    int translated = 0;
    // The handler writes Portuguese although the session is in English. The caption can only end
    // up as "Description" if translation runs after the handler, and the counter shows that it ran
    // exactly once.
    form.onShow = [&form](QObject*) { form.setCaption(QStringLiteral("Descrição")); };
    form.onTranslated = [&translated](QObject*) { ++translated; };
    form.show();
    EXPECT_EQ(form.caption(), QStringLiteral("Description"));
    EXPECT_EQ(translated, 1);

    const struct {
        int language;
        const char* caption;
    } cases[] = {{2, "Descripción"}, {1, "Descrição"}, {3, "Description"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(lang::QtTranslations::setLanguage(c.language));
        // No event loop runs here, so the pending language change events are delivered by hand;
        // the form retranslates on receiving them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(form.caption(), QString::fromUtf8(c.caption)) << c.language;
    }
    // The language is process-wide, so it is set back to Portuguese for the tests that follow.
    lang::QtTranslations::setLanguage(1);
}
