#pragma once
// A dataset as the rows of a report: the report walks the dataset's records (first, next) and
// prints each field's display text with the field's alignment.
#include "report/RecordSource.h"

#include <QPointer>

namespace vorne::data {
class DataSet;
}

class DataSetRecordSource : public vorne::report::RecordSource {
public:
    explicit DataSetRecordSource(vorne::data::DataSet& dataSet);

    vorne::data::DataSet& dataSet() const { return *m_dataSet; }

    void first() override;
    void next() override;
    bool eof() const override;
    QString fieldText(const QString& fieldName) const override;
    Qt::Alignment fieldAlignment(const QString& fieldName) const override;

private:
    vorne::data::DataSet* m_dataSet;
};
