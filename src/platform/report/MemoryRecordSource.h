/*
 * Keeps a table of texts and the index of its current row, which first and next move and fieldText
 * reads.
 */
#pragma once
// A record source over rows held in memory: field names, their alignments and rows of texts.
#include <QList>
#include <QString>
#include <QStringList>

#include "report/RecordSource.h"

namespace vorne::report {

class MemoryRecordSource : public RecordSource {
public:
    struct Field {
        QString name;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    explicit MemoryRecordSource(QList<Field> fields, QList<QStringList> rows = {});

    void appendRow(QStringList row);
    int rowCount() const { return int(m_rows.size()); }

    void first() override { m_current = 0; }
    void next() override;
    // True at once when there are no rows; field texts can be read only while this is false.
    bool eof() const override { return m_current >= m_rows.size(); }
    QString fieldText(const QString& fieldName) const override;
    Qt::Alignment fieldAlignment(const QString& fieldName) const override;

private:
    qsizetype indexOf(const QString& fieldName) const;

    QList<Field> m_fields;
    QList<QStringList> m_rows;
    // Runs from 0 to the row count, where it rests at the end; a row appended then becomes the
    // current one.
    qsizetype m_current = 0;
};

} // namespace vorne::report
