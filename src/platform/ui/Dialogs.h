#pragma once
// Message and input boxes, reached through the application object so tests can answer them.
#include "core/Catalogue.h"
#include "ui/Events.h"

#include <QString>
#include <optional>

namespace vorne::ui {

enum class MessageIcon { Information, Warning, Error, Confirmation };
// YesNoDefaultNo: Yes and No with No as the default button (for destructive questions).
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An empty caption gets the icon's standard caption (defaultCaption).
    virtual ModalResult messageBox(const QString& text, MessageIcon icon, MessageButtons buttons,
                                   const QString& caption = {}) = 0;

    // A message box with a second text under the message saying what it is about (the record a
    // delete would remove). Without room for it, the two texts share the message.
    virtual ModalResult messageBoxWithDetail(const QString& text, const QString& detail, MessageIcon icon,
                                             MessageButtons buttons, const QString& caption = {})
    {
        return messageBox(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, icon, buttons, caption);
    }

    // The typed text, or nothing when the user cancelled.
    virtual std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                              const QString& value) = 0;

    // The file the user chose to write (`filters` as a file dialog takes them), or nothing when
    // the user cancelled. Without a file dialog of its own, asks for the path as text.
    virtual std::optional<QString> saveFileName(const QString& caption, const QString& suggested,
                                                const QString& filters)
    {
        Q_UNUSED(filters);
        return inputQuery(caption, Catalogue::tr("Arquivo:"), suggested);
    }

    // The typed text; the default value when the user cancelled.
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
    {
        return inputQuery(caption, prompt, defaultValue).value_or(defaultValue);
    }

    static QString defaultCaption(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::Information: return Catalogue::tr("Informação");
        case MessageIcon::Warning: return Catalogue::tr("Aviso");
        case MessageIcon::Error: return Catalogue::tr("Erro");
        case MessageIcon::Confirmation: return Catalogue::tr("Confirmação");
        }
        return {};
    }
};

} // namespace vorne::ui
