/*
 * Lays out controls in a gapless row and assembles a form's standard toolbar panel. Buttons and
 * dividers add themselves through append() when their parent is a bar. createStandardToolBar()
 * nests strip, line and bar inside one white panel and hands back pointers to all four.
 */
#include "ui/ToolBar.h"

#include "ui/AlignLayout.h"
#include "ui/Form.h"
#include "ui/Look.h"
#include "ui/PlainControls.h"

#include <QHBoxLayout>

namespace vorne::ui {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    // This closing stretch takes the spare width and so keeps the controls packed to the left.
    m_row->addStretch();
    resize(width(), 28);
}

void ToolBar::append(QWidget* control)
{
    // The stretch stays last: with two buttons count() is 3, and index 2 lands just before it.
    m_row->insertWidget(m_row->count() - 1, control);
}

ToolButton::ToolButton(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
    setFixedWidth(8);
    if (auto* bar = qobject_cast<ToolBar*>(parent))
        bar->append(this);
}

StandardToolBar createStandardToolBar(Form& form)
{
    StandardToolBar bar{};
    bar.panel = form.create<Panel>(QStringLiteral("Panel_ToolBar"), &form);
    bar.panel->setColor(look::white);
    bar.panel->resize(form.width(), look::toolBarPanelHeight);
    setAlign(bar.panel, Align::Top);
    bar.topStrip = form.create<Panel>(QStringLiteral("Panel_TopToolBar"), bar.panel);
    bar.topStrip->setColor(look::white);
    bar.topStrip->resize(form.width(), 5);
    setAlign(bar.topStrip, Align::Top);
    bar.bottomLine = form.create<Bevel>(QStringLiteral("Bevel_Panel"), bar.panel);
    bar.bottomLine->resize(form.width(), 2);
    setAlign(bar.bottomLine, Align::Bottom);
    bar.toolBar = form.create<ToolBar>(QStringLiteral("ToolBar1"), bar.panel);
    setAlign(bar.toolBar, Align::Client);
    return bar;
}

} // namespace vorne::ui
