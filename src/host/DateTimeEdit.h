#pragma once
// The host's date box (TDaduriDateTimeEdit): a date without time, typed as "dd/mm/yyyy" or picked
// from a calendar. The change handler runs when the user has finished with a date (focus left,
// Enter or a calendar pick), not at every keystroke.
#include <QDateEdit>

#include "ui/Component.h"
#include "ui/Events.h"

namespace vorne::host {

class DateTimeEdit : public QDateEdit, public ui::Component {
    Q_OBJECT
public:
    explicit DateTimeEdit(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TDaduriDateTimeEdit"); }

    ui::NotifyEvent onChange;
};

} // namespace vorne::host
