/*
 * Keeps the number of the active language and pushes it to the registered translations, both on
 * registration and on each later choice of a language.
 */
#include "lang/LanguageDispatcher.h"

#include "lang/Translation.h"

namespace vorne::lang {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

void LanguageDispatcher::setLanguages(const QStringList& names)
{
    m_languages = names;
    // With language 3 active and two names left, this falls back to 1.
    if (m_active > languageCount())
        setActiveLanguage(1);
}

void LanguageDispatcher::setActiveLanguage(int number)
{
    if (number < 1 || number > languageCount())
        number = 1;
    const bool changed = number != m_active;
    m_active = number;
    // Copy: a translation may go away while its form re-translates.
    const auto translations = m_translations;
    for (const auto& translation : translations)
        if (translation)
            translation->translate(m_active);
    // Sent after the forms are translated, and only for a real change; choosing the same number
    // again still re-translates them.
    if (changed)
        emit activeLanguageChanged(m_active);
}

void LanguageDispatcher::registerTranslation(Translation* translation)
{
    if (!translation || m_translations.contains(translation))
        return;
    m_translations.append(translation);
    translation->translate(m_active);
}

void LanguageDispatcher::unregisterTranslation(Translation* translation)
{
    m_translations.removeAll(translation);
}

} // namespace vorne::lang
