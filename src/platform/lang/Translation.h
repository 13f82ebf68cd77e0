#pragma once
// A form's translation component (TsiLang): per language, the texts of component properties
// ("Caption", "Hint", a grid's "Columns[1].Title.Caption"...). Bound to a language dispatcher it
// re-translates the form at every language change. A text missing for a language falls back to
// the one of language 1, which, when the table does not give it, is the text the component had
// when its entry was added.
#include "lang/LanguageDispatcher.h"
#include "ui/Component.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace vorne::ui {
class Form;
}

namespace vorne::lang {

class Translation : public QObject, public ui::Component {
    Q_OBJECT
public:
    explicit Translation(ui::Form& form);
    ~Translation() override;
    QString className() const override { return QStringLiteral("TsiLang"); }

    void setDispatcher(LanguageDispatcher* dispatcher);
    LanguageDispatcher* dispatcher() const { return m_dispatcher; }

    // `component` is a component name of the form (empty: the form itself); `texts` are by
    // language, the first for language 1.
    void addText(const QString& component, const QString& property, const QStringList& texts);
    // One entry a line: "component.property", then the texts by language, separated by tabs.
    void loadTable(const QString& table);

    void translate(int language);
    int language() const { return m_language; }

private:
    struct Entry {
        QString component;
        QString property;
        QStringList texts;
    };
    ui::Component* target(const QString& component) const;

    ui::Form& m_form;
    QPointer<LanguageDispatcher> m_dispatcher;
    std::vector<Entry> m_entries;
    int m_language = 1;
};

} // namespace vorne::lang
