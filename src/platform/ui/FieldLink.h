#pragma once
// The binding of one data-aware control to a field: a data source and a field name. It follows
// the data source's signals and tells the control when to re-read the field (record moved,
// field changed, dataset opened or closed), when the state changed, and when to write pending
// text into the field (before a post).
#include <QObject>
#include <QPointer>
#include <functional>

#include "data/DataSource.h"

namespace vorne::data {
class DataSet;
class Field;
} // namespace vorne::data

namespace vorne::ui {

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* control);

    data::DataSource* dataSource() const { return m_source; }
    void setDataSource(data::DataSource* source);
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);

    data::DataSet* dataSet() const;
    // The bound field of the open dataset, or null.
    data::Field* field() const;
    bool editing() const;
    // Puts the dataset in edit mode when it browses; false when the field cannot be changed.
    bool edit();

    std::function<void()> onDataChange;
    std::function<void()> onStateChange;
    std::function<void()> onUpdateRecord;
    // Rows read on demand were added at the end (0-based, inclusive); nothing else changed.
    std::function<void(int first, int last)> onRowsFetched;
    // Any field of the current record changed (the bound one or another).
    std::function<void(data::Field*)> onAnyFieldChange;

private:
    void dataChanged();
    void stateChanged();
    void updateRecord();

    QPointer<data::DataSource> m_source;
    QString m_fieldName;
};

} // namespace vorne::ui
