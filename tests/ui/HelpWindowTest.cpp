/*
 * Builds a form with two buttons and a popup menu, then checks the key named in each tooltip and
 * the HTML that helpPage returns for that form. The page is made from the components present at
 * the time of the call, so the test asks for it again after adding a grid and looks for the list
 * keys that were absent before.
 */
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Form.h"
#include "ui/HelpWindow.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <gtest/gtest.h>

using namespace vorne::ui;

// The help page and the tooltips name each command's key: the menu item's shortcut that clicks
// the button, else Alt and the caption's letter; a window with a list tells its list keys too.
TEST(HelpWindow, CommandsWithTheirKeysAndTheListKeys)
{
    Application app;
    Form form(app);
    form.setCaption(QStringLiteral("Espécies"));
    auto* filtro = form.create<SpeedButton>(QStringLiteral("B_Filtro"), &form, QStringLiteral("&Filtro"),
                                            QStringLiteral("Filtra os dados"));
    auto* sair = form.create<SpeedButton>(QStringLiteral("B_Sair"), &form, QStringLiteral("&Sair"),
                                          QStringLiteral("Fechar a tela"));
    auto* menu = form.create<PopupMenu>(QStringLiteral("PopupMenu1"), &form);
    form.create<MenuItem>(QStringLiteral("Filtro1"), menu, QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    // No button has this shortcut, so the item must appear as a row of its own, with its key and
    // caption.
    form.create<MenuItem>(QStringLiteral("Permissoes1"), menu, QStringLiteral("Permissões"), QKeySequence(Qt::CTRL | Qt::Key_K));
    form.setPopupMenu(menu);
    // Gives the button the same key as Filtro1. B_Sair gets none, so its tooltip falls back to
    // Alt+S, from the letter after the ampersand in "&Sair".
    filtro->setShortcutKey(QKeySequence(Qt::CTRL | Qt::Key_F));

    EXPECT_EQ(filtro->toolTipText(), QStringLiteral("Filtra os dados (Ctrl+F)"));
    EXPECT_EQ(sair->toolTipText(), QStringLiteral("Fechar a tela (Alt+S)"));
    EXPECT_EQ(filtro->hint(), QStringLiteral("Filtra os dados")) << "the hint itself stays as written";

    QString page = helpPage(form);
    for (const char* expected : {"<td><b>Ctrl+F</b></td><td>Filtro</td><td>Filtra os dados</td>",
                                 "<td><b>Alt+S</b></td><td>Sair</td><td>Fechar a tela</td>",
                                 "<td><b>Ctrl+K</b></td><td>Permissões</td>", "<b>F1</b>"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected;
    // Both B_Filtro and Filtro1 carry Ctrl+F, yet only one row may name it.
    EXPECT_EQ(page.count(QStringLiteral("<b>Ctrl+F</b>")), 1) << "the menu's item of a button is not repeated";
    EXPECT_FALSE(page.contains(QStringLiteral("Ctrl+C")));

    form.create<DBGrid>(QStringLiteral("DBGrid1"), &form);
    page = helpPage(form);
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Ctrl+C</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Ctrl+E</b>")));
}
