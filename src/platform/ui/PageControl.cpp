/*
 * Keeps the tabs of a Qt tab widget in step with its sheets. A sheet adds itself when constructed
 * and pushes later caption and visibility changes through updateSheet(), so the sheet holds the
 * state and the tab mirrors it. Tab switches reach onChange through Application::dispatch.
 */
#include "ui/PageControl.h"

#include "ui/Application.h"

namespace vorne::ui {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (onChange)
            Application::dispatch(this, [this] { onChange(this); });
    });
}

TabSheet* PageControl::page(int index) const
{
    return qobject_cast<TabSheet*>(widget(index));
}

TabSheet* PageControl::activePage() const
{
    return qobject_cast<TabSheet*>(currentWidget());
}

void PageControl::setActivePage(TabSheet* sheet)
{
    // Null, or a sheet of another page control, leaves the current page as it is.
    if (sheet && sheet->pageControl() == this)
        setCurrentWidget(sheet);
}

void PageControl::addSheet(TabSheet* sheet)
{
    addTab(sheet, sheet->caption());
}

void PageControl::updateSheet(TabSheet* sheet)
{
    const int index = indexOf(sheet);
    // indexOf() gives -1 for a widget that is not a tab here.
    if (index < 0)
        return;
    setTabText(index, sheet->caption());
    setTabVisible(index, sheet->tabVisible());
}

TabSheet::TabSheet(PageControl* pageControl, const QString& caption)
    : QWidget(pageControl), m_pageControl(pageControl), m_caption(caption)
{
    // The page control must not be null. Qt makes the first tab added current, so a bound onChange
    // already runs for it.
    pageControl->addSheet(this);
}

int TabSheet::pageIndex() const
{
    return m_pageControl->indexOf(const_cast<TabSheet*>(this));
}

void TabSheet::setCaption(const QString& caption)
{
    m_caption = caption;
    m_pageControl->updateSheet(this);
}

void TabSheet::setTabVisible(bool visible)
{
    m_tabVisible = visible;
    m_pageControl->updateSheet(this);
}

bool TabSheet::setTextProperty(const QString& property, const QString& value)
{
    if (!isProperty(property, "Caption"))
        return false;
    setCaption(value);
    return true;
}

QString TabSheet::textProperty(const QString& property) const
{
    return isProperty(property, "Caption") ? m_caption : QString();
}

} // namespace vorne::ui
