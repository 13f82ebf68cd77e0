/*
 * Walks rows of text with an index and finds fields by name for a report. One column index serves
 * both the field list and the rows, which appendRow ensures by refusing a row of another length.
 */
#include "report/MemoryRecordSource.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::report {

MemoryRecordSource::MemoryRecordSource(QList<Field> fields, QList<QStringList> rows)
    : m_fields(std::move(fields))
{
    for (QStringList& row : rows)
        appendRow(std::move(row));
}

void MemoryRecordSource::appendRow(QStringList row)
{
    if (row.size() != m_fields.size())
        throw Exception(Catalogue::tr("Registro com %1 campos; esperados %2.").arg(row.size()).arg(m_fields.size()));
    m_rows.append(std::move(row));
}

void MemoryRecordSource::next()
{
    if (!eof())
        ++m_current;
}

QString MemoryRecordSource::fieldText(const QString& fieldName) const
{
    // The name is looked up first, so an unknown field throws its own error even past the last
    // row.
    const qsizetype field = indexOf(fieldName);
    if (eof())
        throw Exception(Catalogue::tr("Não há registro corrente para ler o campo '%1'.").arg(fieldName));
    return m_rows[m_current][field];
}

Qt::Alignment MemoryRecordSource::fieldAlignment(const QString& fieldName) const
{
    return m_fields[indexOf(fieldName)].alignment;
}

qsizetype MemoryRecordSource::indexOf(const QString& fieldName) const
{
    // Case is ignored and the first match wins, so a second field of the same name cannot be
    // reached.
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw Exception(Catalogue::tr("Campo '%1' não encontrado.").arg(fieldName));
}

} // namespace vorne::report
