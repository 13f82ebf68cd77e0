#pragma once
// A query result as a plain aligned text table: a header line, a dashed rule and one line per
// row; numbers right-aligned, everything else left-aligned, null as an empty cell.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vorne::tools {

class ResultTable {
public:
    explicit ResultTable(QStringList headers);

    void addRow(const QVariantList& values);
    qsizetype rowCount() const { return m_rows.size(); }
    // The table, each line ended by '\n'.
    QString text() const;

    // One value as the table shows it.
    static QString cellText(const QVariant& value);

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
    QList<bool> m_numeric;   // per column: every non-null value so far is a number
};

} // namespace vorne::tools
