/*
 * Feeds a report by passing its calls on to a dataset, whose own current record moves as the
 * report advances.
 */
#include "framework/DataSetRecordSource.h"

#include "data/DataSet.h"

DataSetRecordSource::DataSetRecordSource(vorne::data::DataSet& dataSet) : m_dataSet(&dataSet)
{
}

void DataSetRecordSource::first()
{
    if (m_dataSet->active())
        m_dataSet->first();
}

void DataSetRecordSource::next()
{
    m_dataSet->next();
}

bool DataSetRecordSource::eof() const
{
    // A closed or empty dataset counts as finished, so the report finds no row to print.
    return !m_dataSet->active() || m_dataSet->isEmpty() || m_dataSet->eof();
}

QString DataSetRecordSource::fieldText(const QString& fieldName) const
{
    return m_dataSet->fieldByName(fieldName)->displayText();
}

Qt::Alignment DataSetRecordSource::fieldAlignment(const QString& fieldName) const
{
    return m_dataSet->fieldByName(fieldName)->alignment() & Qt::AlignHorizontal_Mask;
}
