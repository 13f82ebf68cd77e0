/*
 * Builds a window's help as one HTML string, reading its buttons, popup menu and grids at the
 * moment of the call, and shows it in a modal dialog. The page holds a heading, a table of
 * commands if there are any, and a table of keys. The list of keys already shown links the steps:
 * a menu item or the export row is left out when its key is in it.
 */
#include "ui/HelpWindow.h"

#include "ui/DBGrid.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include "core/Catalogue.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vorne::ui {

namespace {

// Removes the '&' that marks the mnemonic letter: "&Salvar" gives "Salvar".
QString plain(QString caption)
{
    return caption.remove(u'&');
}

// The three texts go into a single arg() call, which fills the places in one pass; a "%2" inside a
// caption is therefore not taken for a placeholder.
QString row(const QString& key, const QString& command, const QString& what)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
        .arg(key.toHtmlEscaped(), command.toHtmlEscaped(), what.toHtmlEscaped());
}

} // namespace

QString helpPage(const Form& form)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(plain(form.caption()).toHtmlEscaped());
    QString commands;
    QStringList keysShown;
    for (const SpeedButton* button : form.findChildren<SpeedButton*>()) {
        // isVisibleTo() ignores whether the form itself is on screen, so the page can also be made
        // for a form not yet shown.
        if (!button->isVisibleTo(&form) || plain(button->caption()).trimmed().isEmpty())
            continue;
        commands += row(button->keyText(), plain(button->caption()), button->hint());
        // Buttons come before the menu because their rows carry the hint. Menu keys are compared
        // as text, so a duplicate is found only when both spell the key alike.
        keysShown << button->keyText();
    }
    if (const PopupMenu* menu = form.popupMenu()) {
        for (const MenuItem* item : menu->items()) {
            const QString key = item->shortCut().toString(QKeySequence::NativeText);
            if (key.isEmpty() || keysShown.contains(key) || !item->isVisible())
                continue;
            commands += row(key, plain(item->caption()), QString());
            keysShown << key;
        }
    }
    if (!commands.isEmpty())
        html += QStringLiteral("<h4>%1</h4><table cellpadding=\"3\">%2</table>").arg(Catalogue::tr("Comandos"), commands);

    QString keys;
    if (!form.findChildren<DBGrid*>().isEmpty()) {
        keys += row(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText), Catalogue::tr("Copiar"),
                    Catalogue::tr("Copia as linhas selecionadas, com os títulos, para colar numa planilha."));
        // Ctrl+E may already stand among the commands under the window's own caption.
        if (!keysShown.contains(QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText)))
            keys += row(QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText), Catalogue::tr("Exportar..."),
                        Catalogue::tr("Grava a lista num arquivo CSV ou Excel (.xlsx)."));
        keys += row(Catalogue::tr("Botão direito no título"), Catalogue::tr("Colunas"),
                    Catalogue::tr("Mostra ou oculta colunas; \"Restaurar colunas\" volta às colunas originais."));
        keys += row(Catalogue::tr("Arrastar o título"), Catalogue::tr("Colunas"),
                    Catalogue::tr("Muda a ordem e a largura das colunas; a tela as guarda para o usuário."));
    }
    keys += row(QStringLiteral("Enter"), QString(), Catalogue::tr("Vai para o próximo campo."));
    keys += row(QStringLiteral("F1"), QString(), Catalogue::tr("Mostra esta ajuda."));
    html += QStringLiteral("<h4>%1</h4><table cellpadding=\"3\">%2</table>").arg(Catalogue::tr("Teclas"), keys);
    return html;
}

void showHelp(Form& form)
{
    QDialog dialog(&form);
    dialog.setObjectName(QStringLiteral("F_Ajuda"));
    dialog.setWindowTitle(Catalogue::tr("Ajuda: %1").arg(plain(form.caption())));
    // Closing the help must not count as closing the application's last window, which could make
    // Qt quit.
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    auto* text = new QTextBrowser(&dialog); // owned by the dialog
    text->setObjectName(QStringLiteral("TextoAjuda"));
    text->setHtml(helpPage(form));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog); // owned by the dialog
    buttons->button(QDialogButtonBox::Close)->setText(Catalogue::tr("Fechar"));
    // The Close button has the reject role, so pressing it arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog); // owned by the dialog
    column->addWidget(text);
    column->addWidget(buttons);
    dialog.resize(560, 420);
    dialog.exec();
}

} // namespace vorne::ui
