#pragma once
// The texts of a window that do not fit in the language in force, one line each, for a test to
// show whole: a label placed by coordinates narrower than its text or reaching into another
// control, a button narrower than its caption, a grid column narrower than its title. Empty when
// every text fits. Hidden controls are left out; the window itself need not be shown.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include "ui/DBGrid.h"

namespace vorne::test {

// The width a caption's letters take (a mnemonic's '&' takes none).
inline int captionWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
}

inline QStringList crowdedTexts(QWidget* window)
{
    QStringList crowded;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    const auto narrow = [&](const QWidget* w, const QString& text, int needed) {
        crowded << QStringLiteral("%1 \"%2\": %3 of %4 pixels").arg(name(w), text).arg(w->width()).arg(needed);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        QWidget* parent = w->parentWidget();
        const bool placedByHand = parent && !parent->layout();
        if (auto* label = qobject_cast<QLabel*>(w);
            label && !label->text().isEmpty() && !label->wordWrap() && placedByHand) {
            const int needed = captionWidth(label, label->text());
            if (label->width() < needed)
                narrow(label, label->text(), needed);
            // Where the letters are, whatever room the label was given.
            QRect letters(label->pos(), QSize(needed, label->height()));
            if (label->alignment() & Qt::AlignRight)
                letters.moveRight(label->geometry().right());
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != label && !other->isWindow() && other->isVisibleTo(window)
                    && letters.intersects(other->geometry()))
                    crowded << QStringLiteral("%1 \"%2\" reaches into %3").arg(name(label), label->text(), name(other));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty() && !qobject_cast<QTabBar*>(parent)
                   && (placedByHand || button->minimumWidth() == button->maximumWidth())) {
            // A button a layout sizes has its width once shown; one of fixed width has it now.
            const int needed = captionWidth(button, button->text()) + 4;
            if (button->width() < needed)
                narrow(button, button->text(), needed);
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
