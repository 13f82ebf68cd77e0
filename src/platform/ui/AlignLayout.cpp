/*
 * Places aligned widgets by cutting strips off the parent's rectangle, edge by edge, and giving
 * the remainder to the client widgets. Control enters through setAlign, which finds or installs
 * the layout and replaces the widget's entry; Qt later calls setGeometry to do the placing. The
 * thickness of each strip is the widget's own current height or width.
 */
#include "ui/AlignLayout.h"

#include <QWidget>

namespace vorne::ui {

void setAlign(QWidget* widget, Align align)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    auto* layout = qobject_cast<AlignLayout*>(parent->layout());
    if (!layout) {
        if (parent->layout())
            return; // the parent arranges its children itself
        layout = new AlignLayout(parent); // owned by the parent widget
    }
    // Taking the old entry out first keeps a widget from being listed twice and moves it to the
    // end of its edge's order. Only the layout item is deleted, not the widget.
    if (int index = layout->indexOf(widget); index >= 0)
        delete layout->takeAt(index);
    if (align != Align::None)
        layout->addAligned(widget, align);
}

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AlignLayout::~AlignLayout()
{
    for (auto& entry : m_items)
        delete entry.item;
}

void AlignLayout::addAligned(QWidget* widget, Align align)
{
    addChildWidget(widget);
    m_items.push_back({new QWidgetItem(widget), align});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item)
{
    m_items.push_back({item, Align::Client});
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[index].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[index].item;
    m_items.erase(m_items.begin() + index);
    return item;
}

QSize AlignLayout::sizeHint() const
{
    QWidget* parent = parentWidget();
    return parent ? parent->size() : QSize();
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect free = rect;
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (auto& entry : m_items) {
            // Hidden widgets take no strip, so the others close the gap.
            if (entry.align != pass || !entry.item->widget() || entry.item->widget()->isHidden())
                continue;
            QWidget* w = entry.item->widget();
            switch (pass) {
            case Align::Top:
                w->setGeometry(free.left(), free.top(), free.width(), w->height());
                free.setTop(free.top() + w->height());
                break;
            case Align::Bottom:
                // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 99 free
                // and a height of 20, the widget starts at 80 and the free area then ends at 79.
                w->setGeometry(free.left(), free.bottom() - w->height() + 1, free.width(), w->height());
                free.setBottom(free.bottom() - w->height());
                break;
            case Align::Left:
                w->setGeometry(free.left(), free.top(), w->width(), free.height());
                free.setLeft(free.left() + w->width());
                break;
            case Align::Right:
                w->setGeometry(free.right() - w->width() + 1, free.top(), w->width(), free.height());
                free.setRight(free.right() - w->width());
                break;
            case Align::Client:
                // The free area is not reduced here, so several client widgets share the same
                // rectangle.
                w->setGeometry(free);
                break;
            case Align::None:
                break;
            }
        }
    }
}

} // namespace vorne::ui
