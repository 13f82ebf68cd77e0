/*
 * Fills a combo box from a dataset, with the shown text as item text and the key as item data, and
 * finds items again by key.
 */
#include "host/LookupComboBox.h"

#include <QSignalBlocker>

#include "data/DataSet.h"
#include "data/Field.h"
#include "ui/Application.h"

namespace vorne::host {

LookupComboBox::LookupComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // Qt emits activated only for a user's choice, so setKeyValue does not trigger onChange.
    connect(this, &QComboBox::activated, this, [this] {
        if (onChange)
            ui::Application::dispatch(this, [this] { onChange(this); });
    });
}

void LookupComboBox::setListSource(data::DataSet& list, const QString& keyField, const QString& listField)
{
    // Keeps the refill silent; the key is saved before clear() and selected again afterwards.
    const QSignalBlocker quiet(this);
    const QVariant key = keyValue();
    clear();
    for (list.first(); !list.eof(); list.next())
        addItem(list.fieldByName(listField)->asString(), list.fieldByName(keyField)->value());
    setKeyValue(key);
}

void LookupComboBox::setKeyValue(const QVariant& key)
{
    // Keys compare as text, so 5 matches "5"; the first duplicate wins.
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (!key.isNull() && itemData(i).toString() == key.toString())
            found = i;
    setCurrentIndex(found);
}

} // namespace vorne::host
