/*
 * Answers boxes from a queue instead of showing them. Tests fill the queue beforehand with button
 * results, input texts and input cancellations; each box is recorded first and then takes the
 * front answer if its kind fits. An answer that does not fit stays at the front, so order matters
 * across message and input boxes alike.
 */
#include "ui/ScriptedDialogs.h"

namespace vorne::ui {

namespace {

// Stops a test from giving an answer the user could not have chosen, such as Yes to an OK/Cancel
// box.
bool offers(MessageButtons buttons, ModalResult result)
{
    switch (buttons) {
    case MessageButtons::Ok: return result == ModalResult::Ok;
    case MessageButtons::OkCancel: return result == ModalResult::Ok || result == ModalResult::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo: return result == ModalResult::Yes || result == ModalResult::No;
    case MessageButtons::YesNoCancel:
        return result == ModalResult::Yes || result == ModalResult::No || result == ModalResult::Cancel;
    }
    return false;
}

} // namespace

void ScriptedDialogs::answer(ModalResult result)
{
    m_answers.emplace_back(result);
}

void ScriptedDialogs::answerInput(const QString& text)
{
    m_answers.emplace_back(text);
}

void ScriptedDialogs::cancelInput()
{
    // A separate type, so that a Cancel meant for a message box cannot cancel an input box, or the
    // reverse.
    m_answers.emplace_back(CancelInput{});
}

QStringList ScriptedDialogs::messages() const
{
    QStringList result;
    for (const Shown& box : m_shown)
        if (box.kind == Shown::Kind::Message)
            result.append(box.text);
    return result;
}

ModalResult ScriptedDialogs::messageBox(const QString& text, MessageIcon icon, MessageButtons buttons,
                                        const QString& caption)
{
    return messageBoxWithDetail(text, {}, icon, buttons, caption);
}

ModalResult ScriptedDialogs::messageBoxWithDetail(const QString& text, const QString& detail, MessageIcon icon,
                                                  MessageButtons buttons, const QString& caption)
{
    // Recorded before an answer is looked for, so unanswered boxes appear in shown() too. The text
    // is stored as passed, untranslated.
    m_shown.push_back(
        {Shown::Kind::Message, caption.isEmpty() ? defaultCaption(icon) : caption, text, icon, buttons, detail});
    if (buttons == MessageButtons::Ok)
        return ModalResult::Ok;
    if (!m_answers.empty()) {
        // With Yes at the front, an OK/Cancel box notes an error and returns Cancel; a Yes/No box
        // after it still gets that Yes.
        if (const auto* result = std::get_if<ModalResult>(&m_answers.front()); result && offers(buttons, *result)) {
            // Copied before pop_front(), which destroys the element `result` points to.
            const ModalResult answer = *result;
            m_answers.pop_front();
            return answer;
        }
    }
    m_errors.append(QStringLiteral("no fitting answer for the message \"%1\"").arg(text));
    return ModalResult::Cancel;
}

std::optional<QString> ScriptedDialogs::inputQuery(const QString& caption, const QString& prompt, const QString& value)
{
    m_shown.push_back({Shown::Kind::Input, caption, prompt, MessageIcon::Information, MessageButtons::OkCancel, {}});
    if (!m_answers.empty()) {
        if (const auto* text = std::get_if<QString>(&m_answers.front())) {
            const QString answer = *text;
            m_answers.pop_front();
            return answer;
        }
        if (std::holds_alternative<CancelInput>(m_answers.front())) {
            m_answers.pop_front();
            return std::nullopt;
        }
    }
    // The default is only reported, never used as the answer.
    m_errors.append(QStringLiteral("no answer for the input box \"%1\" (default \"%2\")").arg(caption, value));
    return std::nullopt;
}

} // namespace vorne::ui
