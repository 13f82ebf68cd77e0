/*
 * Sets up a date box whose handler is looked up when editing ends, so it may be assigned after
 * construction.
 */
#include "host/DateTimeEdit.h"

#include "ui/Application.h"

namespace vorne::host {

DateTimeEdit::DateTimeEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    connect(this, &QDateEdit::editingFinished, this, [this] {
        if (onChange)
            ui::Application::dispatch(this, [this] { onChange(this); });
    });
}

} // namespace vorne::host
