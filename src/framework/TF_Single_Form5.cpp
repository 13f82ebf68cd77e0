/*
 * Builds the frame of a utility window: both constructors run build(), which styles the form,
 * creates the exit button and the Esc menu item, wires their handlers and ends with FormCreate().
 */
#include "framework/TF_Single_Form5.h"

#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>

using namespace vorne::ui;

TF_Single_Form5::TF_Single_Form5(Application& application) : TF_Global_Form5(application)
{
    build();
}

TF_Single_Form5::TF_Single_Form5(Form& owner) : TF_Global_Form5(owner)
{
    build();
}

void TF_Single_Form5::build()
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setBorderStyle(BorderStyle::Sizeable);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setKeyPreview(true);

    B_Sair = create<SpeedButton>(QStringLiteral("B_Sair"), ToolBar1, QStringLiteral("&Sair"),
                                 QStringLiteral("Fechar a tela"));
    B_Sair->setFixedSize(65, 26);
    B_Sair->onClick = [this](QObject* sender) { B_SairClick(sender); };

    PopupMenu3 = create<PopupMenu>(QStringLiteral("PopupMenu3"), this);
    Sair1 = create<MenuItem>(QStringLiteral("Sair1"), PopupMenu3, QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    Sair1->onClick = [this](QObject* sender) { Sair1Click(sender); };
    setPopupMenu(PopupMenu3);

    onKeyPress = [this](QObject*, QChar& key) { FormKeyPress(key); };
    // Comes last because it lets pending events run, and the handlers they may reach use the
    // controls created above.
    FormCreate();
}

void TF_Single_Form5::FormCreate()
{
    // Runs inside the base constructor, before a descendant has created its own controls.
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormKeyPress(QChar& key)
{
    enterKeyPress(key);
}

void TF_Single_Form5::B_SairClick(QObject*)
{
    close();
}

void TF_Single_Form5::Sair1Click(QObject*)
{
    // Esc goes through the button, so both ways out end in B_SairClick().
    B_Sair->click();
}
