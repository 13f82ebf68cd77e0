#pragma once
// Links data-aware controls to a dataset: they listen to its signals and write through its fields.
#include <QObject>
#include <QPointer>

namespace vorne::data {

class DataSet;
class Field;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}
    ~DataSource() override;

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    // Records, position, open/close: controls re-read everything.
    void dataChanged();
    // Rows `first`..`last` (0-based) were read from the cursor and added at the end; nothing else
    // changed, the current record included.
    void rowsFetched(int first, int last);
    // One field of the current record changed.
    void fieldChanged(vorne::data::Field* field);
    void stateChanged();
    // Before a post: controls write their pending text into the fields.
    void updateRecord();

private:
    friend class DataSet;
    QPointer<DataSet> m_dataSet;
    bool m_enabled = true;
};

} // namespace vorne::data
