#pragma once
// The interface language of a module's windows. Languages are numbered from 1 (the language the
// screens were written in); translation components register here and re-translate their form
// whenever the active language changes. A number outside 1..count selects language 1.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace vorne::lang {

class Translation;

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);

    void setLanguages(const QStringList& names);
    QStringList languages() const { return m_languages; }
    int languageCount() const { return static_cast<int>(m_languages.size()); }

    int activeLanguage() const { return m_active; }
    void setActiveLanguage(int number);

    // A registered translation follows every change, starting with the active language now.
    void registerTranslation(Translation* translation);
    void unregisterTranslation(Translation* translation);

signals:
    void activeLanguageChanged(int number);

private:
    QStringList m_languages;
    int m_active = 1;
    QList<QPointer<Translation>> m_translations;
};

} // namespace vorne::lang
