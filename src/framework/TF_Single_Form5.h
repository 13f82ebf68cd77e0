#pragma once
// Frame of the single-window utility screens: the framework toolbar with the exit button, Esc
// through the popup menu, and the framework's Enter key (next control; next column in a grid;
// a line break in a memo). Descendants add their controls and buttons to ToolBar1.
#include "framework/TF_Global_Form5.h"

namespace vorne::ui {
class MenuItem;
class PopupMenu;
class SpeedButton;
} // namespace vorne::ui

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(vorne::ui::Application& application);
    explicit TF_Single_Form5(vorne::ui::Form& owner);
    QString className() const override { return QStringLiteral("TF_Single_Form5"); }

    void FormCreate();
    void FormKeyPress(QChar& key);
    void B_SairClick(QObject* sender);
    void Sair1Click(QObject* sender);

    vorne::ui::SpeedButton* B_Sair;
    vorne::ui::PopupMenu* PopupMenu3;
    vorne::ui::MenuItem* Sair1;

private:
    void build();
};
