/*
 * Holds the texts of a form's component properties in language order and writes those of the
 * current language into the form. Entries are added singly or from a tab-separated table, and the
 * dispatcher then calls for each translation. A missing first text is read from the form, so such
 * an entry must be added while its property still shows language 1.
 */
#include "lang/Translation.h"

#include "core/Catalogue.h"
#include "lang/LanguageDispatcher.h"

#include "core/Exception.h"
#include "ui/Form.h"

namespace vorne::lang {

Translation::Translation(ui::Form& form) : QObject(&form), m_form(form) {}

Translation::~Translation()
{
    if (m_dispatcher)
        m_dispatcher->unregisterTranslation(this);
}

void Translation::setDispatcher(LanguageDispatcher* dispatcher)
{
    if (m_dispatcher)
        m_dispatcher->unregisterTranslation(this);
    m_dispatcher = dispatcher;
    if (m_dispatcher)
        m_dispatcher->registerTranslation(this);
}

ui::Component* Translation::target(const QString& component) const
{
    if (component.isEmpty() || component.compare(m_form.objectName(), Qt::CaseInsensitive) == 0)
        return &m_form;
    // Also null when the object found is not a ui::Component.
    return dynamic_cast<ui::Component*>(m_form.findComponent(component));
}

void Translation::addText(const QString& component, const QString& property, const QStringList& texts)
{
    Entry entry{component, property, texts};
    if (entry.texts.isEmpty() || entry.texts.first().isEmpty()) {
        ui::Component* c = target(component);
        if (!c)
            throw vorne::Exception(Catalogue::tr("Componente %1 não encontrado.").arg(component));
        const QString original = c->textProperty(property);
        if (entry.texts.isEmpty())
            entry.texts.append(original);
        else
            entry.texts.first() = original;
    }
    m_entries.push_back(std::move(entry));
    // Brings a late entry into the language already showing.
    if (m_language != 1)
        translate(m_language);
}

void Translation::loadTable(const QString& table)
{
    for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Empty cells are kept because position is the language: "Button1.Text", "", "Aceptar"
        // leaves the first text to the form and gives language 2 "Aceptar".
        QStringList cells = line.split(QLatin1Char('\t'));
        for (QString& cell : cells)
            if (cell.endsWith(QLatin1Char('\r')))
                cell.chop(1);
        const QString key = cells.takeFirst();
        // Only the first dot separates: "Grid.Title.Text" is property "Title.Text" of "Grid", and
        // ".Caption" addresses the form itself.
        const int dot = key.indexOf(QLatin1Char('.'));
        if (dot < 0)
            throw vorne::Exception(Catalogue::tr("Linha de tradução inválida: %1").arg(line));
        addText(key.left(dot), key.mid(dot + 1), cells);
    }
}

void Translation::translate(int language)
{
    m_language = language;
    for (const Entry& entry : m_entries) {
        ui::Component* c = target(entry.component);
        if (!c)
            continue; // a component freed since its entry was added
        const int index = language - 1;
        // For the texts "Abrir", "", "Open", language 3 gives "Open", while 2 (empty) and 4 (past
        // the end) give "Abrir". The first text always exists, since addText fills it in.
        const QString& text = index >= 0 && index < entry.texts.size() && !entry.texts[index].isEmpty()
                                  ? entry.texts[index]
                                  : entry.texts.first();
        c->setTextProperty(entry.property, text);
    }
}

} // namespace vorne::lang
