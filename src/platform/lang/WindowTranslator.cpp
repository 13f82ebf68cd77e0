/*
 * Finds the texts a window shows, looks each one up in the catalogue and writes the result back.
 * textsOf walks the window and its descendants and returns Text records, each pairing a getter
 * with a setter, so sourceOf and apply treat captions, tooltips, items and column titles alike.
 * Two dynamic properties per text on the owning object, its source and what was last shown, carry
 * the state from one run to the next. install hooks this up: forms reach translate through their
 * own hook, other windows through an event filter on the application.
 */
#include "lang/WindowTranslator.h"

#include "core/Catalogue.h"
#include "ui/Application.h"
#include "ui/Component.h"
#include "ui/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

namespace vorne::lang {

namespace {

// One translatable text of an object: how to read it and how to write it.
struct Text {
    // The getter and setter capture raw pointers to this object, so a Text must not outlive it;
    // translate and sourceTexts use their list up at once and drop it.
    QObject* owner;
    // Becomes part of the names of the two state properties, so it must differ between the texts
    // of one object: "Items0" and "Items1" keep two radio items apart.
    QByteArray key;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// The text's source: what it was written with, or what the program put there since.
QString sourceOf(const Text& t)
{
    const QString current = t.get();
    const QVariant shown = t.owner->property(("vorne_shown_" + t.key).constData());
    // If "Fechar" was shown as "Close" and the object still reads "Close", the source is "Fechar".
    // Had the program written "Abrir" meanwhile, the comparison fails and "Abrir" itself is the
    // source.
    if (shown.isValid() && shown.toString() == current)
        return t.owner->property(("vorne_source_" + t.key).constData()).toString();
    return current;
}

// A label or check box placed by coordinates (on a box without a layout, or beside the ones a
// form's layout places) grows with a longer translation instead of clipping it, and is back to
// its designed width with a shorter one.
void fitLabel(QObject* owner)
{
    auto* widget = qobject_cast<QWidget*>(owner);
    auto* label = qobject_cast<QLabel*>(owner);
    const bool indicator = qobject_cast<QCheckBox*>(owner) || qobject_cast<QRadioButton*>(owner);
    // For an action all three casts give null and this test returns before widget is dereferenced.
    // A word-wrapped label keeps its width, since its text can flow onto further lines.
    if ((!label && !indicator) || (label && label->wordWrap()) || !widget->parentWidget())
        return;
    if (QLayout* layout = widget->parentWidget()->layout(); layout && layout->indexOf(widget) >= 0)
        return;
    constexpr char designed[] = "vorne_designed_width";
    // Recorded only once, before the first resize; reading the width again later would take an
    // already widened label for the design.
    if (!widget->property(designed).isValid())
        widget->setProperty(designed, widget->width());
    // The style's font has to be in place before sizeHint measures the text. With a designed width
    // of 80, a hint of 120 gives 120, and a later hint of 60 gives 80 again.
    widget->ensurePolished();
    widget->resize(std::max(widget->property(designed).toInt(), widget->sizeHint().width()), widget->height());
}

void apply(const Text& t)
{
    const QString source = sourceOf(t);
    const QString text = Catalogue::translated(source);
    // An unchanged text is not written again, which spares the object a needless update and keeps
    // the label's width as it is.
    if (text != t.get()) {
        t.set(text);
        fitLabel(t.owner);
    }
    // Both properties are stored even when nothing was written, so the next run can tell a text
    // left alone from one the program has replaced.
    t.owner->setProperty(("vorne_source_" + t.key).constData(), source);
    t.owner->setProperty(("vorne_shown_" + t.key).constData(), text);
}

// Collects the texts that a component exposes by property name. Empty ones are left out, so a
// caption that is filled in later is picked up by the next run.
void componentTexts(QObject* object, ui::Component* c, std::vector<Text>& out)
{
    for (const char* property : {"Caption", "Hint"}) {
        const QString name = QString::fromLatin1(property);
        if (!c->textProperty(name).isEmpty())
            out.push_back({object, property, [c, name] { return c->textProperty(name); },
                           [c, name](const QString& v) { c->setTextProperty(name, v); }});
    }
    // Radio items, one text each.
    const QString items = c->textProperty(QStringLiteral("Items"));
    if (!items.isEmpty()) {
        const qsizetype count = items.split(QLatin1Char('\n')).size();
        // Each item is its own Text, so it is looked up separately instead of as one
        // newline-joined block. "Sim\nNão" gives the keys "Items0" and "Items1".
        for (qsizetype i = 0; i < count; ++i)
            out.push_back({object, "Items" + QByteArray::number(i),
                           [c, i] { return c->textProperty(QStringLiteral("Items")).split(QLatin1Char('\n')).value(i); },
                           [c, i](const QString& v) {
                               // The list is read afresh on every write, because the items before
                               // this one may just have been translated; a copy taken at
                               // collection time would put their old texts back.
                               QStringList all = c->textProperty(QStringLiteral("Items")).split(QLatin1Char('\n'));
                               // Guards against a list that has become shorter since it was
                               // collected; the getter gives an empty string in that case.
                               if (i < all.size()) {
                                   all[i] = v;
                                   c->setTextProperty(QStringLiteral("Items"), all.join(QLatin1Char('\n')));
                               }
                           }});
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(object); view && view->model()) {
        // The index stays that of the model's column even when a column without a title is
        // skipped, so the key and the property name keep pointing at the same column.
        for (int i = 0; i < view->model()->columnCount(); ++i) {
            const QString name = QStringLiteral("Columns[%1].Title.Caption").arg(i);
            if (!c->textProperty(name).isEmpty())
                out.push_back({object, "Column" + QByteArray::number(i), [c, name] { return c->textProperty(name); },
                               [c, name](const QString& v) { c->setTextProperty(name, v); }});
        }
    }
}

// Plain Qt widgets and actions (the host's windows, Qt parts of our controls).
void qtTexts(QObject* object, std::vector<Text>& out)
{
    // An action is not a widget, so it is dealt with first; the widget cast below would drop it.
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (!action->isSeparator() && !action->text().isEmpty())
            out.push_back({object, "text", [action] { return action->text(); },
                           [action](const QString& v) { action->setText(v); }});
        return;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return;
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        out.push_back({object, "windowTitle", [widget] { return widget->windowTitle(); },
                       [widget](const QString& v) { widget->setWindowTitle(v); }});
    // Taken before the button box test below, so the tooltip of a standard button is still
    // translated although its text is not.
    if (!widget->toolTip().isEmpty())
        out.push_back({object, "toolTip", [widget] { return widget->toolTip(); },
                       [widget](const QString& v) { widget->setToolTip(v); }});
    // Qt words the standard buttons of a button box itself, in the language of its translations.
    if (auto* box = qobject_cast<QDialogButtonBox*>(widget->parentWidget());
        box && qobject_cast<QAbstractButton*>(widget)
        && box->standardButton(static_cast<QAbstractButton*>(widget)) != QDialogButtonBox::NoButton)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
        out.push_back({object, "text", [button] { return button->text(); },
                       [button](const QString& v) { button->setText(v); }});
    else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
        out.push_back({object, "text", [label] { return label->text(); },
                       [label](const QString& v) { label->setText(v); }});
    else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
        out.push_back({object, "title", [group] { return group->title(); },
                       [group](const QString& v) { group->setTitle(v); }});
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable()) {
        // The items of a choice list, one text each (an editable list holds what the user typed).
        for (int i = 0; i < combo->count(); ++i)
            out.push_back({object, "item" + QByteArray::number(i), [combo, i] { return combo->itemText(i); },
                           [combo, i](const QString& v) { combo->setItemText(i, v); }});
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->placeholderText().isEmpty())
        out.push_back({object, "placeholder", [edit] { return edit->placeholderText(); },
                       [edit](const QString& v) { edit->setPlaceholderText(v); }});
}

// The buttons of a radio group are its items, translated through the group.
bool ownedByComponent(QObject* object, QWidget* window)
{
    // The search starts at the parent, so the group itself is not excluded and its items still go
    // through componentTexts. Without this test each radio button would be translated a second
    // time as a plain button.
    for (QObject* p = object->parent(); p && p != window; p = p->parent()) {
        auto* c = dynamic_cast<ui::Component*>(p);
        if (c && !c->textProperty(QStringLiteral("Items")).isEmpty())
            return true;
    }
    return false;
}

std::vector<Text> textsOf(QWidget* window)
{
    std::vector<Text> texts;
    // The list starts with the window itself, as findChildren returns only descendants, at every
    // depth.
    QList<QObject*> objects{window};
    objects += window->findChildren<QObject*>();
    for (QObject* object : objects) {
        if (ownedByComponent(object, window) || object->property(kTranslatedByProgram).toBool())
            continue;
        if (auto* c = dynamic_cast<ui::Component*>(object))
            componentTexts(object, c, texts);
        else
            qtTexts(object, texts);
    }
    return texts;
}

class LanguageChangeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Runs before the window handles the event itself, and once per receiving widget, hence the
    // isWindow test: without it a language change would start a run for every child widget too.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::LanguageChange && event->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // A form translates itself once shown, after its show handler has written its texts.
        if (event->type() == QEvent::Show && dynamic_cast<ui::Form*>(widget))
            return false;
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            WindowTranslator::translate(widget);
        // The event is never consumed, so the widget still does its own showing or language
        // handling.
        return false;
    }
};

} // namespace

void WindowTranslator::install()
{
    // Set before the check for an application object, so forms get their translation even when the
    // filter cannot be installed yet.
    ui::Form::setWindowTranslation(&WindowTranslator::translate);
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("vorneWindowTranslator");
    // The filter is looked up by name under the application object rather than remembered in a
    // static flag, so a new application object gets a filter of its own. A second filter on the
    // same one would run every window twice.
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new LanguageChangeFilter(app); // owned by the Qt application object
    filter->setObjectName(name);
    app->installEventFilter(filter);
}

void WindowTranslator::translate(QWidget* window)
{
    // The whole list is collected before the first text is written, so the walk over the objects
    // is finished by the time setters change them.
    for (const Text& t : textsOf(window))
        apply(t);
    // The form's handler comes last, when the texts are already in the new language, so what it
    // writes is not overwritten by this run.
    if (auto* form = dynamic_cast<ui::Form*>(window); form && form->onTranslated)
        form->application().run([form] { form->onTranslated(form); });
}

QStringList WindowTranslator::sourceTexts(QWidget* window)
{
    QStringList sources;
    QSet<QString> seen;
    // Goes through sourceOf, so a window currently shown in another language still yields its
    // original texts. Duplicates are dropped and the order of first appearance is kept.
    for (const Text& t : textsOf(window)) {
        const QString source = sourceOf(t);
        if (Catalogue::translatable(source) && !seen.contains(source)) {
            seen.insert(source);
            sources.append(source);
        }
    }
    return sources;
}

} // namespace vorne::lang
