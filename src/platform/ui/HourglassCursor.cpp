/*
 * Pushes a wait cursor on Qt's override stack at construction and pops one at destruction.
 */
#include "ui/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vorne::ui {

HourglassCursor::HourglassCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace vorne::ui
