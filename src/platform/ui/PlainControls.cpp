/*
 * Wires Qt widgets to the handler members and named text properties the screens use. Qt signals
 * and events are turned into calls of the bound handler, run through Application::dispatch; an
 * unbound handler is skipped. The property methods return false or an empty string for names a
 * control does not know. Which Qt signal a control listens to decides whether changes made from
 * code also run its handler, and this differs between controls.
 */
#include "ui/PlainControls.h"

#include "ui/Application.h"
#include "ui/Look.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vorne::ui {

namespace {

// Caption and Hint of a control whose caption is its Qt text.
template <class W>
bool setCaptionOrHint(W& widget, const QString& property, const QString& value)
{
    if (isProperty(property, "Caption"))
        widget.setText(value);
    else if (isProperty(property, "Hint"))
        widget.setToolTip(value);
    else
        return false;
    return true;
}

// An empty result means either an empty text or an unknown property; the caller cannot tell them
// apart.
template <class W>
QString captionOrHint(const W& widget, const QString& property)
{
    if (isProperty(property, "Caption"))
        return widget.text();
    if (isProperty(property, "Hint"))
        return widget.toolTip();
    return {};
}

// Used for both directions of focus, so switching to another window and back runs neither onExit
// nor onEnter.
bool isControlExit(const QFocusEvent* event)
{
    // Leaving the window or opening a popup is not leaving the control.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void Panel::setColor(const QColor& color)
{
    // Changes a copy of the current palette, so the other colour roles stay as they were.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    // A plain child widget lets its parent's background show through; without this the colour
    // would not be painted.
    setAutoFillBackground(true);
}

Bevel::Bevel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {}

void Label::setFontColor(const QColor& color)
{
    QPalette palette = this->palette();
    // WindowText is the role a label draws its text with.
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

bool Label::setTextProperty(const QString& property, const QString& value)
{
    return setCaptionOrHint(*this, property, value);
}

QString Label::textProperty(const QString& property) const
{
    return captionOrHint(*this, property);
}

Image::Image(QWidget* parent) : QLabel(parent) {}

void Image::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void Image::setStretch(bool stretch)
{
    // Qt scales the picture to the label's size without keeping its proportions.
    setScaledContents(stretch);
}

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    // textChanged also fires for setText() from code, so setting the "Text" property to a
    // different value runs onChange too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            Application::dispatch(this, [this] { onChange(this); });
    });
}

bool Edit::setTextProperty(const QString& property, const QString& value)
{
    if (isProperty(property, "Text"))
        setText(value);
    else if (isProperty(property, "Hint"))
        setToolTip(value);
    else
        return false;
    return true;
}

QString Edit::textProperty(const QString& property) const
{
    if (isProperty(property, "Text"))
        return text();
    if (isProperty(property, "Hint"))
        return toolTip();
    return {};
}

void Edit::focusInEvent(QFocusEvent* event)
{
    // The base class goes first, so the handler finds the edit already in its focused state.
    QLineEdit::focusInEvent(event);
    if (onEnter && isControlExit(event))
        Application::dispatch(this, [this] { onEnter(this); });
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (onExit && isControlExit(event))
        Application::dispatch(this, [this] { onExit(this); });
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    // The handlers can swallow a key before the line edit sees it: onKeyDown by setting the key to
    // 0, onKeyPress by setting the character to null. A false result from dispatch swallows it as
    // well. Any other change to the key has no effect on the edit, since the base class gets the
    // original event.
    if (onKeyDown) {
        int key = event->key();
        if (!Application::dispatch(this, [&] { onKeyDown(this, key, event->modifiers()); }) || key == 0)
            return event->accept();
    }
    // Keys that produce no text, such as the arrows, skip onKeyPress. For "a" the handler gets the
    // character "a"; if it nulls it, the text stays unchanged.
    if (onKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
        if (!Application::dispatch(this, [&] { onKeyPress(this, key); }) || key.isNull())
            return event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

QStringList Memo::lines() const
{
    // An empty memo gives a list with one empty string, not an empty list.
    return toPlainText().split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void Memo::setBorder(bool on)
{
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick)
            Application::dispatch(this, [this] { onClick(this); });
    });
}

bool CheckBox::setTextProperty(const QString& property, const QString& value)
{
    return setCaptionOrHint(*this, property, value);
}

QString CheckBox::textProperty(const QString& property) const
{
    return captionOrHint(*this, property);
}

RadioButton::RadioButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent)
{
    // In a group toggled fires for the button that is switched off as well as the one switched on;
    // testing `checked` leaves one onClick per selection.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && onClick)
            Application::dispatch(this, [this] { onClick(this); });
    });
}

bool RadioButton::setTextProperty(const QString& property, const QString& value)
{
    return setCaptionOrHint(*this, property, value);
}

QString RadioButton::textProperty(const QString& property) const
{
    return captionOrHint(*this, property);
}

ComboBox::ComboBox(QWidget* parent, Style style) : QComboBox(parent)
{
    // Must come before lineEdit() below, because a pick-only combo box has no line edit and
    // returns null.
    setEditable(style == Style::DropDown);
    auto changed = [this] {
        if (onChange)
            Application::dispatch(this, [this] { onChange(this); });
    };
    // activated and textEdited come from user actions, so setItemIndex() and setItems() do not run
    // onChange. Code that imitates a user has to emit activated itself.
    connect(this, &QComboBox::activated, this, changed);
    if (QLineEdit* line = lineEdit())
        connect(line, &QLineEdit::textEdited, this, changed);
}

void ComboBox::setItems(const QStringList& items)
{
    // The selection goes with the old items; a caller that wants to keep it must set it again
    // afterwards.
    clear();
    addItems(items);
}

QStringList ComboBox::items() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(itemText(i));
    return result;
}

GroupBox::GroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) {}

bool GroupBox::setTextProperty(const QString& property, const QString& value)
{
    // A group box keeps its caption as a title, not as text, so the shared caption helpers do not
    // fit. Only "Caption" is known here; "Hint" is refused.
    if (!isProperty(property, "Caption"))
        return false;
    setTitle(value);
    return true;
}

QString GroupBox::textProperty(const QString& property) const
{
    return isProperty(property, "Caption") ? title() : QString();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    // Qt sends itemClicked for the first click of a double click, so onClick runs before
    // onDblClick. Clicks beside the items run neither, and neither does setItemIndex().
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (onClick)
            Application::dispatch(this, [this] { onClick(this); });
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick)
            Application::dispatch(this, [this] { onDblClick(this); });
    });
}

void ListBox::setItems(const QStringList& items)
{
    // The current row is dropped together with the old items.
    clear();
    addItems(items);
}

QStringList ListBox::items() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(item(i)->text());
    return result;
}

} // namespace vorne::ui
