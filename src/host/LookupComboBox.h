#pragma once
// A pick-only combo box (TDBLookupComboBox) listing the rows of a dataset by one field and
// answering with another: the user sees the names, the screen reads the key. The list is read
// when the source is set; a key that is not listed leaves nothing selected (key value null).
#include <QComboBox>
#include <QVariant>

#include "ui/Component.h"
#include "ui/Events.h"

namespace vorne::data {
class DataSet;
}

namespace vorne::host {

class LookupComboBox : public QComboBox, public ui::Component {
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TDBLookupComboBox"); }

    // Reads every row of the open dataset: `keyField` gives the key, `listField` the text shown.
    void setListSource(data::DataSet& list, const QString& keyField, const QString& listField);

    QVariant keyValue() const { return currentData(); }
    void setKeyValue(const QVariant& key);

    ui::NotifyEvent onChange;
};

} // namespace vorne::host
