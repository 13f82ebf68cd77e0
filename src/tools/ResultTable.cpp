/*
 * Collects query rows as ready-made text cells and lays them out in aligned columns. addRow()
 * formats each value through cellText() and notes whether its column still holds numbers alone;
 * text() measures the widest cell per column and pads to it. Widths and alignment wait until
 * text(), because a later row can change both.
 */
#include "tools/ResultTable.h"

#include <QDateTime>

namespace vorne::tools {

namespace {

// Decided by the stored type, so digits held in a string count as text.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

// Columns start as numeric and one non-number settles them as text; a column of nulls stays
// numeric. m_numeric reads the size of m_headers, which must therefore stay declared before it.
ResultTable::ResultTable(QStringList headers)
    : m_headers(std::move(headers)), m_numeric(m_headers.size(), true)
{
}

QString ResultTable::cellText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight is taken as a plain date.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
        // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QStringLiteral("<BLOB %1 bytes>").arg(value.toByteArray().size());
    default: {
        // Line breaks inside a value would break the table's lines.
        QString text = value.toString();
        text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        return text;
    }
    }
}

void ResultTable::addRow(const QVariantList& values)
{
    QStringList cells;
    for (qsizetype c = 0; c < m_headers.size(); ++c) {
        // A missing position gives a null, so a short row gets empty cells; values beyond the
        // headers are dropped.
        const QVariant value = values.value(c);
        if (!value.isNull() && !isNumber(value))
            m_numeric[c] = false;
        cells << cellText(value);
    }
    m_rows << cells;
}

QString ResultTable::text() const
{
    QList<qsizetype> widths;
    for (qsizetype c = 0; c < m_headers.size(); ++c) {
        qsizetype width = m_headers[c].size();
        // row[c] exists because addRow() gives every row one cell per header.
        for (const QStringList& row : m_rows)
            width = qMax(width, row[c].size());
        widths << width;
    }
    auto line = [&](const QStringList& cells) {
        QStringList padded;
        for (qsizetype c = 0; c < cells.size(); ++c)
            padded << (m_numeric[c] ? cells[c].rightJustified(widths[c]) : cells[c].leftJustified(widths[c]));
        QString text = padded.join(QLatin1String("  "));
        // Padding after the last column is cut off.
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    QStringList rule;
    for (qsizetype width : widths)
        rule << QString(width, u'-');
    QString out = line(m_headers) + rule.join(QLatin1String("  ")) + u'\n';
    for (const QStringList& row : m_rows)
        out += line(row);
    return out;
}

} // namespace vorne::tools
