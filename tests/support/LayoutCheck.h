#pragma once
// The texts of a window that do not fit in the language in force, one line each, for a test to
// show whole: a label narrower than its text, reaching into another control or past the edge of
// the box that holds it; a button, check box or radio item narrower than what it shows (its
// indicator included) or cut by its box; a grid column narrower than its title. Empty when every
// text fits. Controls a layout places are laid out first, as showing the window would; hidden
// controls are left out; the window itself need not be shown.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

#include "ui/DBGrid.h"

namespace vorne::test {

// The width a caption's letters take (a mnemonic's '&' takes none).
inline int captionWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
}

inline QStringList crowdedTexts(QWidget* window)
{
    for (QLayout* layout : window->findChildren<QLayout*>())
        layout->activate();
    QStringList crowded;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    const auto narrow = [&](const QWidget* w, const QString& text, int needed) {
        crowded << QStringLiteral("%1 \"%2\": %3 of %4 pixels").arg(name(w), text).arg(w->width()).arg(needed);
    };
    // Letters past the right or bottom edge of the box that holds them are not seen.
    const auto cut = [&](const QWidget* w, const QString& text, const QRect& letters) {
        const QWidget* parent = w->parentWidget();
        const bool boxed = parent && (qobject_cast<const QGroupBox*>(parent) || parent->layout());
        if (boxed && !w->isWindow() && !parent->rect().contains(letters))
            crowded << QStringLiteral("%1 \"%2\" is cut by %3").arg(name(w), text, name(parent));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        QWidget* parent = w->parentWidget();
        const bool placedByHand = parent && (!parent->layout() || parent->layout()->indexOf(w) < 0);
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && !label->wordWrap()) {
            const int needed = captionWidth(label, label->text());
            if (label->width() < needed)
                narrow(label, label->text(), needed);
            // Where the letters are, whatever room the label was given.
            QRect letters(label->pos(), QSize(needed, label->height()));
            if (label->alignment() & Qt::AlignRight)
                letters.moveRight(label->geometry().right());
            cut(label, label->text(), letters);
            if (!placedByHand)
                continue;
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != label && !other->isWindow() && other->isVisibleTo(window)
                    && letters.intersects(other->geometry()))
                    crowded << QStringLiteral("%1 \"%2\" reaches into %3").arg(name(label), label->text(), name(other));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty() && !qobject_cast<QTabBar*>(parent)) {
            // A check box or radio item needs its indicator beside the letters.
            const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
            const int needed = indicator ? button->sizeHint().width() : captionWidth(button, button->text()) + 4;
            if (button->width() < needed)
                narrow(button, button->text(), needed);
            cut(button, button->text(), QRect(button->pos(), QSize(std::min(needed, button->width()), button->height())));
        } else if (auto* grid = qobject_cast<ui::DBGrid*>(w)) {
            const QHeaderView* header = grid->horizontalHeader();
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < grid->model()->columnCount(); ++i) {
                const QString title = grid->model()->headerData(i, Qt::Horizontal).toString();
                const int needed = header->fontMetrics().horizontalAdvance(title) + margins;
                if (!grid->isColumnHidden(i) && grid->columnWidth(i) < needed)
                    crowded << QStringLiteral("%1 column \"%2\": %3 of %4 pixels")
                                   .arg(name(grid), title).arg(grid->columnWidth(i)).arg(needed);
            }
        }
    }
    return crowded;
}

} // namespace vorne::test
