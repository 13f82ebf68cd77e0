/*
 * Keeps a set of radio buttons in step with one dataset field. Field changes come through the link
 * to reload, which finds the matching item and hands it to display; a click or an arrow key ends
 * in setItemIndex, which writes the field before display moves the mark. m_index holds the item
 * shown, -1 for none, and changes only in display.
 */
#include "ui/DBRadioGroup.h"

#include "ui/Application.h"
#include "ui/FieldLink.h"

#include "data/DataSet.h"
#include "data/Field.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QGridLayout>
#include <QRadioButton>

namespace vorne::ui {

DBRadioGroup::DBRadioGroup(QWidget* parent, const QString& caption, const QString& className)
    : QGroupBox(caption, parent), m_className(className), m_link(new FieldLink(this)),
      m_grid(new QGridLayout(this)), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(false); // "no item" must be showable
    m_link->onDataChange = [this] { reload(); };
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        // The group is not exclusive, so a click on the selected item would uncheck it. Passing
        // the current index leaves m_index alone, and the change handler does not run.
        display(m_index); // undo Qt's own toggle until the field took the value
        Application::dispatch(this, [&] { setItemIndex(id); });
    });
}

void DBRadioGroup::setDataSource(data::DataSource* source)
{
    m_link->setDataSource(source);
}

void DBRadioGroup::setDataField(const QString& fieldName)
{
    m_link->setFieldName(fieldName);
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    m_captions = captions;
    m_values = values;
    rebuild();
}

void DBRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    rebuild();
}

// Visibility set through setItemVisible goes with the old buttons. So does the choice of a group
// without a field, because reload then ends at -1.
void DBRadioGroup::rebuild()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    // Rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. They fill column by column, so
    // item 4 lands in row 1, column 1.
    const int rows = (m_captions.size() + m_columns - 1) / m_columns;
    for (int i = 0; i < m_captions.size(); ++i) {
        auto* button = new QRadioButton(m_captions[i], this); // child widget
        button->setAutoExclusive(false);
        button->installEventFilter(this);
        // The id is the item's index, which idClicked hands to setItemIndex unchanged.
        m_group->addButton(button, i);
        m_grid->addWidget(button, i % qMax(1, rows), i / qMax(1, rows));
        m_buttons.append(button);
    }
    reload();
}

// The group is not exclusive (so that "no item" can be shown), and Qt's arrows only move the focus
// among the items of such a group: here they choose the item they reach.
bool DBRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    const int from = m_buttons.indexOf(static_cast<QRadioButton*>(watched));
    if (step == 0 || from < 0)
        return QGroupBox::eventFilter(watched, event);
    for (int i = from + step; i >= 0 && i < m_buttons.size(); i += step) {
        QRadioButton* next = m_buttons[i];
        if (next->isVisibleTo(this) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            break;
        }
    }
    // Swallowed at either end too, so the focus stays put. With items 0 to 3 and item 2 hidden,
    // Down goes from 1 to 3 and stops there.
    return true;
}

void DBRadioGroup::setItemVisible(int index, bool visible)
{
    if (QRadioButton* b = m_buttons.value(index))
        b->setVisible(visible);
}

bool DBRadioGroup::itemVisible(int index) const
{
    QRadioButton* b = m_buttons.value(index);
    // isVisible would be false for every item while the form itself is not on screen.
    return b && !b->isHidden();
}

QString DBRadioGroup::valueAt(int index) const
{
    // Decided item by item, so a value list that is too short leaves the rest to their captions.
    // The index must not be negative.
    return index < m_values.size() ? m_values[index] : m_captions.value(index);
}

void DBRadioGroup::display(int index)
{
    // setChecked does not emit idClicked, so showing a record does not write back to the field.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == index);
    const bool changed = index != m_index;
    m_index = index;
    if (changed && onChange)
        Application::dispatch(this, [this] { onChange(this); });
}

void DBRadioGroup::reload()
{
    // The first of several equal values wins, and case counts: with values A and B, the text B
    // gives 1 and b gives -1.
    int index = -1;
    if (data::Field* f = m_link->field(); f && !f->isNull()) {
        const QString text = f->asString();
        for (int i = 0; i < m_captions.size() && index < 0; ++i)
            if (valueAt(i) == text)
                index = i;
    }
    display(index);
}

void DBRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= m_captions.size())
        return;
    // -1 clears the mark but leaves the field as it is.
    if (m_link->dataSource() && index >= 0) {
        if (!m_link->edit())
            return;
        m_link->field()->setAsString(valueAt(index));
    }
    display(index);
    if (onClick)
        onClick(this);
}

bool DBRadioGroup::setTextProperty(const QString& property, const QString& value)
{
    if (isProperty(property, "Caption")) {
        setTitle(value);
        return true;
    }
    if (isProperty(property, "Items")) {
        m_captions = value.split(QLatin1Char('\n'));
        for (int i = 0; i < m_buttons.size(); ++i)
            m_buttons[i]->setText(m_captions.value(i));
        return true;
    }
    return false;
}

QString DBRadioGroup::textProperty(const QString& property) const
{
    if (isProperty(property, "Caption"))
        return title();
    if (isProperty(property, "Items"))
        return m_captions.join(QLatin1Char('\n'));
    return {};
}

} // namespace vorne::ui
