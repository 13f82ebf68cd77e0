/*
 * Binds a label, a check box and a combo box to one field each through a FieldLink. The link's
 * onDataChange makes the control read the field again. In the two editable controls a user's
 * action asks the link for edit mode, writes the field as text and then reloads, so the control
 * ends up showing what the field holds, even when editing was refused.
 */
#include "ui/DataControls.h"

#include "ui/Application.h"
#include "ui/FieldLink.h"

#include "data/DataSet.h"
#include "data/Field.h"

namespace vorne::ui {

DBText::DBText(QWidget* parent) : QLabel(parent), m_link(new FieldLink(this))
{
    m_link->onDataChange = [this] {
        data::Field* f = m_link->field();
        // Uses the field's display text, while the other controls here compare and write asString.
        // No field means an empty label.
        setText(f ? f->displayText() : QString());
    };
}

void DBText::setDataSource(data::DataSource* source)
{
    m_link->setDataSource(source);
}

void DBText::setDataField(const QString& fieldName)
{
    m_link->setFieldName(fieldName);
}

void DBText::setFontColor(const QColor& color, bool bold)
{
    // Works on copies of the palette and font, so the other colours and font settings survive.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

DBCheckBox::DBCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent), m_link(new FieldLink(this))
{
    m_link->onDataChange = [this] { reload(); };
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick)
            Application::dispatch(this, [this] { onClick(this); });
    });
}

void DBCheckBox::setDataSource(data::DataSource* source)
{
    m_link->setDataSource(source);
}

void DBCheckBox::setDataField(const QString& fieldName)
{
    m_link->setFieldName(fieldName);
}

void DBCheckBox::setValues(const QString& valueChecked, const QString& valueUnchecked)
{
    m_valueChecked = valueChecked;
    m_valueUnchecked = valueUnchecked;
    // The same field text can mean another state under the new values.
    reload();
}

void DBCheckBox::reload()
{
    data::Field* f = m_link->field();
    // Null, a missing field or any text other than the checked value shows as unchecked.
    setChecked(f && !f->isNull() && f->asString().compare(m_valueChecked, Qt::CaseInsensitive) == 0);
}

// The base class is not called, so Qt does not toggle the box; reload does it from the field. An
// unchecked box with the default values writes "True", which reload then finds equal and checks.
void DBCheckBox::nextCheckState()
{
    // The user's click: only when the field can take the new value, which is written at once.
    const bool target = !isChecked();
    Application::dispatch(this, [&] {
        if (!m_link->edit())
            return;
        m_link->field()->setAsString(target ? m_valueChecked : m_valueUnchecked);
    });
    reload();
}

bool DBCheckBox::setTextProperty(const QString& property, const QString& value)
{
    if (!isProperty(property, "Caption"))
        return false;
    setText(value);
    return true;
}

QString DBCheckBox::textProperty(const QString& property) const
{
    return isProperty(property, "Caption") ? text() : QString();
}

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), m_link(new FieldLink(this))
{
    m_link->onDataChange = [this] { reload(); };
    // Qt emits activated for a user's choice, not for setCurrentIndex called from code.
    connect(this, &QComboBox::activated, this, [this](int index) { chosen(index); });
}

void DBComboBox::setDataSource(data::DataSource* source)
{
    m_link->setDataSource(source);
}

void DBComboBox::setDataField(const QString& fieldName)
{
    m_link->setFieldName(fieldName);
}

void DBComboBox::setItems(const QStringList& items)
{
    // While this is set, chosen returns without writing. Qt selects the first item added to an
    // empty combo box, and the reload below replaces that with the field's own item.
    m_loading = true;
    clear();
    for (const QString& item : items)
        addItem(item, item);
    m_loading = false;
    reload();
}

bool DBComboBox::setTextProperty(const QString& property, const QString& value)
{
    if (!isProperty(property, "Items"))
        return false;
    const QStringList captions = value.split(QLatin1Char('\n'));
    // Only the visible text changes. An item stored as "Open" and now shown as "Aberto" still
    // writes "Open", because chosen and reload use the item data.
    for (int i = 0; i < count(); ++i)
        setItemText(i, captions.value(i));
    return true;
}

QString DBComboBox::textProperty(const QString& property) const
{
    if (!isProperty(property, "Items"))
        return {};
    QStringList captions;
    for (int i = 0; i < count(); ++i)
        captions << itemText(i);
    return captions.join(QLatin1Char('\n'));
}

void DBComboBox::reload()
{
    m_loading = true;
    data::Field* f = m_link->field();
    // findData gives -1 for a text that is not in the list, which leaves the combo box without a
    // selection.
    setCurrentIndex(f ? findData(f->asString()) : -1);
    m_loading = false;
}

void DBComboBox::chosen(int index)
{
    if (m_loading)
        return;
    Application::dispatch(this, [&] {
        if (!m_link->edit())
            return;
        m_link->field()->setAsString(itemData(index).toString());
        // Runs after the write, so the handler finds the new value in the field; a refused edit
        // skips it.
        if (onChange)
            onChange(this);
    });
    reload();
}

} // namespace vorne::ui
