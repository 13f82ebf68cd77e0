#pragma once
// Dialogs for tests: answers boxes in order from a queue and records every box shown, with its
// caption, text, icon and buttons. A box with only an OK button is answered OK without using the
// queue. A box that finds no fitting answer is answered Cancel and noted in errors().
#include "ui/Dialogs.h"

#include <QStringList>
#include <deque>
#include <variant>
#include <vector>

namespace vorne::ui {

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum class Kind { Message, Input } kind;
        QString caption;
        QString text; // the message, or the input box's prompt
        MessageIcon icon = MessageIcon::Information;
        MessageButtons buttons = MessageButtons::Ok;
        QString detail; // the text under the message
    };

    void answer(ModalResult result);
    void answerInput(const QString& text);
    void cancelInput();

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList messages() const; // the texts of the message boxes, in order
    QStringList errors() const { return m_errors; }
    std::size_t pendingAnswers() const { return m_answers.size(); }

    ModalResult messageBox(const QString& text, MessageIcon icon, MessageButtons buttons,
                           const QString& caption = {}) override;
    ModalResult messageBoxWithDetail(const QString& text, const QString& detail, MessageIcon icon,
                                     MessageButtons buttons, const QString& caption = {}) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) override;

private:
    struct CancelInput {};
    using Answer = std::variant<ModalResult, QString, CancelInput>;

    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
    QStringList m_errors;
};

} // namespace vorne::ui
