#pragma once
// Message and input boxes on Qt's standard dialogs, over the active library window.
#include "ui/Dialogs.h"

namespace vorne::ui {

class QtDialogs : public Dialogs {
public:
    ModalResult messageBox(const QString& text, MessageIcon icon, MessageButtons buttons,
                           const QString& caption = {}) override;
    ModalResult messageBoxWithDetail(const QString& text, const QString& detail, MessageIcon icon,
                                     MessageButtons buttons, const QString& caption = {}) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) override;
    // Qt's own file dialog (the same on every desktop, and one a scenario can answer).
    std::optional<QString> saveFileName(const QString& caption, const QString& suggested, const QString& filters) override;
};

} // namespace vorne::ui
