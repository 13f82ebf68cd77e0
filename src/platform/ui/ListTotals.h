#pragma once
// The count and the sums of chosen numeric fields of a whole list, asked of the database
// ("SELECT COUNT(*), SUM(...) FROM (<the list's statement>)" with the list's parameters), so they
// hold however many rows the grid has read; and the same for the rows selected in a grid, summed
// from those rows. Asked again when the list's statement, parameters, rows held or state change
// (a reopen, a post, a delete), not when it only moves. While the list holds changes not yet
// written (cached updates), the count follows the rows it added or deleted since it asked.
//
// GridTotals is the footer that shows them under a grid: "123 registros · Valor do frete: 1.234,56"
// and, while rows are selected, "2 selecionados · Valor do frete: 300,00".
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace vorne::data {
class DataSet;
class DataSource;
class Query;
} // namespace vorne::data

class QLabel;

namespace vorne::ui {

class DBGrid;

struct Totals {
    qint64 count = 0;
    QHash<QString, double> sums; // by upper-cased field name
};

// The whole list's totals: one statement on the query's database.
Totals listTotals(data::Query& query, const QStringList& fields);

class ListTotals : public QObject {
    Q_OBJECT
public:
    explicit ListTotals(QObject* parent = nullptr);
    void setDataSet(data::DataSet* dataSet);
    void setFields(const QStringList& fields);
    // The totals of the list as it stands (asked of the database when it changed).
    const Totals& totals();

signals:
    void changed();

private:
    data::DataSource* m_source; // child
    QStringList m_fields;
    QString m_key;
    Totals m_totals;
    qint64 m_askedCount = 0; // the database's count when last asked
    int m_askedHeld = 0;     // the rows the list held then
};

class GridTotals : public QWidget {
    Q_OBJECT
public:
    // Under `grid`; `fields` are the numeric fields summed (the grid's title names each, else the
    // field options' label).
    GridTotals(DBGrid& grid, const QStringList& fields, QWidget* parent = nullptr);
    QString listText();
    QString selectionText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    QString sumsText(const QHash<QString, double>& sums) const;

    DBGrid& m_grid;
    QStringList m_fields;
    ListTotals* m_list; // child
    QLabel* m_listLabel;
    QLabel* m_selectionLabel;
};

// "1 registro", "1.234 registros" in the language in force; "200+ registros" when the count is
// not `complete` (a list that has not read all its rows).
QString recordCountText(qint64 count, bool complete = true);

} // namespace vorne::ui
