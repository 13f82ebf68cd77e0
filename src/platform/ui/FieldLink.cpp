/*
 * Stands between a data source and a control, turning the source's signals into the callbacks the
 * control has set. Unset callbacks are skipped. The field is looked up by name at every use and
 * not kept, so a closed dataset or a changed name takes effect at once.
 */
#include "ui/FieldLink.h"

#include "ui/Application.h"

#include "data/DataSet.h"
#include "data/Field.h"

namespace vorne::ui {

FieldLink::FieldLink(QObject* control) : QObject(control) {}

void FieldLink::setDataSource(data::DataSource* source)
{
    // Also drops the lambdas below, as they are connected with this object as context. Otherwise
    // the old source would go on driving the control.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &data::DataSource::dataChanged, this, &FieldLink::dataChanged);
        connect(source, &data::DataSource::fieldChanged, this, [this](data::Field* changed) {
            if (onAnyFieldChange)
                onAnyFieldChange(changed);
            // Other fields reach only onAnyFieldChange; the control re-reads for its own field
            // alone.
            if (changed && changed == field())
                dataChanged();
        });
        connect(source, &data::DataSource::rowsFetched, this, [this](int first, int last) {
            if (onRowsFetched)
                onRowsFetched(first, last);
        });
        connect(source, &data::DataSource::stateChanged, this, &FieldLink::stateChanged);
        connect(source, &data::DataSource::updateRecord, this, &FieldLink::updateRecord);
        // Queued, so the control re-reads once the source is completely gone. m_source is null by
        // then, and field() returns null.
        connect(source, &QObject::destroyed, this, &FieldLink::dataChanged, Qt::QueuedConnection);
    }
    dataChanged();
}

void FieldLink::setFieldName(const QString& name)
{
    m_fieldName = name;
    dataChanged();
}

data::DataSet* FieldLink::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

data::Field* FieldLink::field() const
{
    data::DataSet* ds = dataSet();
    if (!ds || !ds->active() || m_fieldName.isEmpty())
        return nullptr;
    return ds->findField(m_fieldName);
}

bool FieldLink::editing() const
{
    data::DataSet* ds = dataSet();
    return ds && (ds->state() == data::DataSetState::Edit || ds->state() == data::DataSetState::Insert);
}

bool FieldLink::edit()
{
    data::Field* f = field();
    // A field was found, so m_source is not null in the last test.
    if (!f || f->readOnly() || !m_source->enabled())
        return false;
    if (!editing())
        f->dataSet().edit();
    // Asks the dataset again, so a dataset that did not enter edit mode counts as a refusal.
    return editing();
}

void FieldLink::dataChanged()
{
    if (onDataChange)
        onDataChange();
}

void FieldLink::stateChanged()
{
    if (onStateChange)
        onStateChange();
}

void FieldLink::updateRecord()
{
    // Called inside the dataset's post: a failure here must stop the post, so it propagates.
    if (onUpdateRecord)
        onUpdateRecord();
}

} // namespace vorne::ui
