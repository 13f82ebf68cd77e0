#pragma once
// Frame of the utility screens that are neither a list nor a record editor: only the framework's
// white toolbar panel, whose tool bar starts with a 1-pixel white spacer. No behaviour of its own.
#include "ui/Form.h"
#include "ui/ToolBar.h"

class TF_Global_Form5 : public vorne::ui::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(vorne::ui::Application& application);
    explicit TF_Global_Form5(vorne::ui::Form& owner);
    QString className() const override { return QStringLiteral("TF_Global_Form5"); }

    vorne::ui::Panel* Panel_ToolBar;
    vorne::ui::Panel* Panel_TopToolBar;
    vorne::ui::Bevel* Bevel_Panel;
    vorne::ui::ToolBar* ToolBar1;
    vorne::ui::Panel* Panel_Separator_1;

private:
    void build();
};
