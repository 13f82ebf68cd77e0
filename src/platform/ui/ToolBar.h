#pragma once
// The tool bar (TToolBar) that holds the speed buttons in a row, its dividers (TToolButton in
// separator style), and the framework's standard white toolbar panel at the top of a form.
#include "ui/Component.h"

#include <QFrame>
#include <QWidget>

class QHBoxLayout;

namespace vorne::ui {

class Form;
class Panel;
class Bevel;

class ToolBar : public QWidget, public Component {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TToolBar"); }

    // Places a control after the last one (buttons and dividers created on the bar call it).
    void append(QWidget* control);

private:
    QHBoxLayout* m_row; // owned by this widget
};

// A divider between groups of buttons.
class ToolButton : public QFrame, public Component {
    Q_OBJECT
public:
    explicit ToolButton(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TToolButton"); }
};

// The standard toolbar panel: `Panel_ToolBar` (white, 37 px, at the top) holding the 5-pixel
// strip `Panel_TopToolBar`, the tool bar `ToolBar1` and the bottom line `Bevel_Panel`.
struct StandardToolBar {
    Panel* panel;
    Panel* topStrip;
    ToolBar* toolBar;
    Bevel* bottomLine;
};
StandardToolBar createStandardToolBar(Form& form);

} // namespace vorne::ui
