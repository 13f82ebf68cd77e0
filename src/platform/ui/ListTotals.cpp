/*
 * Gets a list's count and sums by wrapping its statement in a subquery, and keeps the answer under
 * a key made of the rows held, the statement and the parameter values. ListTotals owns that cache
 * and emits changed() when its data source reports a state or data change. GridTotals then
 * rebuilds its two labels, which calls totals() and asks the database again only when the key
 * differs. The selection's sums are added up from the dataset's rows instead.
 */
#include "ui/ListTotals.h"

#include "ui/Component.h"
#include "ui/DBGrid.h"

#include "core/Catalogue.h"
#include "data/DataSource.h"
#include "data/Field.h"
#include "data/Query.h"
#include "data/SqlText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace vorne::ui {

Totals listTotals(data::Query& query, const QStringList& fields)
{
    // COUNT(*) takes column 0, so the sum of fields[i] is read from column i + 1.
    QStringList select{QStringLiteral("COUNT(*)")};
    for (const QString& f : fields)
        select.append(QStringLiteral("SUM(%1)").arg(data::quoteIdentifier(f)));
    data::Query q;
    q.setDatabaseName(query.databaseName());
    // The line break before the closing parenthesis keeps a "--" comment at the end of the list's
    // statement from swallowing it.
    q.sql().setText(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM (\n")
                    + query.sql().text() + QStringLiteral("\n) T"));
    for (int i = 0; i < q.params().count(); ++i) {
        data::Param& param = q.params()[i];
        if (const data::Param* source = query.params().findParam(param.name())) {
            param.setDataType(source->dataType());
            param.setValue(source->value());
        }
    }
    q.open();
    Totals totals;
    totals.count = q.field(0)->asInteger();
    // SUM gives NULL when there are no rows or no values to add; that is stored as 0.
    for (int i = 0; i < fields.size(); ++i)
        totals.sums.insert(fields[i].toUpper(), q.field(i + 1)->isNull() ? 0.0 : q.field(i + 1)->asFloat());
    return totals;
}

ListTotals::ListTotals(QObject* parent) : QObject(parent), m_source(new data::DataSource(this))
{
    // A reopened list can have the same key but other data, so a state change drops the key. A
    // data change keeps it and leaves totals() to compare.
    connect(m_source, &data::DataSource::stateChanged, this, [this] {
        m_key.clear();
        emit changed();
    });
    connect(m_source, &data::DataSource::dataChanged, this, &ListTotals::changed);
}

void ListTotals::setDataSet(data::DataSet* dataSet)
{
    m_source->setDataSet(dataSet);
    m_key.clear();
    emit changed();
}

void ListTotals::setFields(const QStringList& fields)
{
    m_fields = fields;
    m_key.clear();
    emit changed();
}

const Totals& ListTotals::totals()
{
    auto* query = qobject_cast<data::Query*>(m_source->dataSet());
    if (!query || !query->active()) {
        m_totals = {};
        m_key.clear();
        return m_totals;
    }
    // The rows held, the one being inserted left out (it is not in the list until posted), and
    // those read on demand since the open left out too: reading on does not change the list.
    const int held = query->recordCount() - query->rowsRead() - (query->state() == data::DataSetState::Insert ? 1 : 0);
    // Asked when 3 rows were held, the database counted 10; with 2 held now the count is 10 + (2 -
    // 3) = 9. The sums stay as last asked.
    if (query->updatesPending()) {
        // Rows deleted or added here and not yet in the database: the database's count moves by
        // as many rows as the list did since it was asked.
        m_totals.count = m_askedCount + (held - m_askedHeld);
        return m_totals;
    }
    // A row deleted or inserted changes the rows held: the database is asked again then, not when
    // the list only moves or reads on.
    QString key = QString::number(held) + u'\x1f' + query->sql().text();
    // The separator character keeps the values apart: 1 and 23 must not give the same key as 12
    // and 3.
    for (int i = 0; i < query->params().count(); ++i)
        key += u'\x1f' + query->params()[i].value().toString();
    // The key is stored only after the statement has succeeded, so if it throws, the next call
    // asks again.
    if (key != m_key) {
        m_totals = listTotals(*query, m_fields);
        m_key = key;
        m_askedCount = m_totals.count;
        m_askedHeld = held;
    }
    return m_totals;
}

QString recordCountText(qint64 count, bool complete)
{
    // The singular is for a complete count of one; an incomplete 1 reads as "1+" with the plural.
    const QString word = count == 1 && complete ? Catalogue::tr("registro") : Catalogue::tr("registros");
    return QLocale().toString(count) + (complete ? QString() : QStringLiteral("+")) + u' ' + word;
}

// The grid is held by reference and must outlive the footer's use of it. Fields and dataset are
// set before changed() is connected, so the labels are first filled by the one refresh() at the
// end.
GridTotals::GridTotals(DBGrid& grid, const QStringList& fields, QWidget* parent)
    : QWidget(parent), m_grid(grid), m_fields(fields), m_list(new ListTotals(this)),
      m_listLabel(new QLabel(this)), m_selectionLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("Panel_Totais"));
    m_listLabel->setObjectName(QStringLiteral("Label_TotalLista"));
    m_selectionLabel->setObjectName(QStringLiteral("Label_TotalSelecao"));
    for (QLabel* label : {m_listLabel, m_selectionLabel})
        label->setProperty(kTranslatedByProgram, true); // written in the language in force
    auto* row = new QHBoxLayout(this); // owned by the footer
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(24);
    row->addWidget(m_listLabel);
    row->addWidget(m_selectionLabel);
    row->addStretch();
    m_list->setFields(fields);
    m_list->setDataSet(grid.dataSet());
    connect(m_list, &ListTotals::changed, this, &GridTotals::refresh);
    connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridTotals::refresh);
    refresh();
}

QString GridTotals::sumsText(const QHash<QString, double>& sums) const
{
    QString text;
    data::DataSet* ds = m_grid.dataSet();
    for (const QString& f : m_fields) {
        QString title;
        // The title comes from the grid's column, else from the field's display label, else it is
        // the bare field name.
        for (const Column* c : m_grid.columns())
            if (c->fieldName().compare(f, Qt::CaseInsensitive) == 0)
                title = c->titleCaption();
        const data::Field* field = ds ? ds->findField(f) : nullptr;
        if (title.isEmpty())
            title = field ? field->displayLabel() : f;
        // Integer and unknown fields show no decimals, a scale of 3 shows three, and a non-integer
        // field without a positive scale shows two.
        const int decimals = !field || field->isInteger() ? 0 : (field->scale() > 0 ? field->scale() : 2);
        text += QStringLiteral(" · ") + title + QStringLiteral(": ")
                + QLocale().toString(sums.value(f.toUpper()), 'f', decimals);
    }
    return text;
}

QString GridTotals::listText()
{
    // Without an open dataset the text is empty and the database is not asked.
    if (!m_grid.dataSet() || !m_grid.dataSet()->active())
        return {};
    const Totals& totals = m_list->totals();
    return recordCountText(totals.count) + sumsText(totals.sums);
}

QString GridTotals::selectionText() const
{
    data::DataSet* ds = m_grid.dataSet();
    const QList<data::Bookmark> rows = m_grid.selectedRows();
    if (!ds || !ds->active() || rows.isEmpty())
        return {};
    QHash<QString, double> sums;
    for (const QString& f : m_fields) {
        const data::Field* field = ds->findField(f);
        double sum = 0;
        // A bookmark with no row in the dataset adds nothing to the sums but still counts as
        // selected below. A field the dataset lacks sums to 0.
        for (data::Bookmark b : rows)
            if (const int row = ds->indexOfBookmark(b); field && row >= 0)
                sum += ds->valueAt(row, field->index()).toDouble();
        sums.insert(f.toUpper(), sum);
    }
    const QString word = rows.size() == 1 ? Catalogue::tr("selecionado") : Catalogue::tr("selecionados");
    return QLocale().toString(rows.size()) + u' ' + word + sumsText(sums);
}

void GridTotals::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The texts are composed here, words and number format included, so a language change has to
    // build them again.
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void GridTotals::refresh()
{
    m_listLabel->setText(listText());
    const QString selection = selectionText();
    m_selectionLabel->setText(selection);
    // Hidden when empty, so the layout gives the label no room.
    m_selectionLabel->setVisible(!selection.isEmpty());
}

} // namespace vorne::ui
