/*
 * Watches the key events of the whole application and, for the keypad's decimal key in a line edit
 * or spin box, sends a substitute event carrying the separator in force. The object name marks the
 * installed filter, so a second install finds it and stops.
 */
#include "ui/KeypadDecimal.h"

#include "core/FormatSettings.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorne::ui {

namespace {

class KeypadDecimalFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::KeypadModifier) || (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma))
            return false;
        if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QAbstractSpinBox*>(watched))
            return false;
        const QString separator(formatSettings().decimalSeparator);
        // This also ends the recursion: the substitute passes through this filter again, and its
        // text already equals the separator.
        if (key->text() == separator)
            return false;
        // A separator other than a comma goes out under the period's key code; the event's text
        // carries the real character.
        const int code = separator == QStringLiteral(",") ? Qt::Key_Comma : Qt::Key_Period;
        QKeyEvent replaced(key->type(), code, key->modifiers(), separator, key->isAutoRepeat(), ushort(key->count()));
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }
};

} // namespace

void installKeypadDecimalSeparator()
{
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("vorneKeypadDecimalFilter");
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new KeypadDecimalFilter(app); // owned by the Qt application object
    filter->setObjectName(name);
    app->installEventFilter(filter);
}

} // namespace vorne::ui
