/*
 * Moves a source from one dataset's list to another's, detaching first so that no dataset keeps a
 * source that was reassigned or destroyed, then tells the controls.
 */
#include "data/DataSource.h"

#include "data/DataSet.h"

namespace vorne::data {

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->detachSource(this);
}

void DataSource::setDataSet(DataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    if (m_dataSet)
        m_dataSet->detachSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->attachSource(this);
    emit dataChanged();
}

void DataSource::setEnabled(bool enabled)
{
    m_enabled = enabled;
    emit dataChanged();
}

} // namespace vorne::data
