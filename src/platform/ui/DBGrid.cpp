/*
 * Shows a dataset's rows in a table view and carries the user's actions back to it. GridModel
 * keeps no copy of the rows: it reads the dataset by position, and the callbacks the DBGrid
 * constructor hangs on the link tell it when rows or fields change. A reload rebuilds the default
 * columns, resets the model, lays out the sections, then restores the current cell and the
 * multi-row selection, as a reset drops both. The guards m_layingOut, m_syncing and
 * m_showingSelection mark changes the grid makes itself, so that the signals they raise are not
 * taken for the user's. What the user changed is kept by field name in m_user, which outlives the
 * Column objects.
 */
#include "ui/DBGrid.h"
#include "ui/HourglassCursor.h"

#include "ui/Application.h"
#include "ui/FieldLink.h"
#include "ui/GridLocalizer.h"

#include "core/Catalogue.h"
#include "data/DataSource.h"
#include "data/Field.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QRegularExpression>

#include <algorithm>

namespace vorne::ui {

namespace {

// While alive the grid is sizing its own sections: no resize is taken for the user's.
class LayingOut {
public:
    // A depth and not a flag, because the guards nest: reloadData holds one while columnsChanged
    // and applyColumnLayout add theirs, so it goes 1, 2, 3 and reaches 0 only when the outermost
    // one ends.
    explicit LayingOut(int& depth) : m_depth(depth) { ++m_depth; }
    ~LayingOut() { --m_depth; }
    // A copy would lower the depth a second time when destroyed.
    LayingOut(const LayingOut&) = delete;
    LayingOut& operator=(const LayingOut&) = delete;

private:
    int& m_depth;
};

int currentRow(const data::DataSet& ds) { return ds.currentIndex(); }

QVariant valueAt(const data::DataSet& ds, int row, int field) { return ds.valueAt(row, field); }

QString displayTextAt(const data::DataSet& ds, int row, int field) { return ds.displayTextAt(row, field); }

} // namespace

// The rows of the dataset as the grid shows them, read by position without moving the record.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(DBGrid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    // Both ends are included: 100 to 149 announces 50 rows. Unlike reset(), this leaves the view's
    // current cell and selection in place.
    void rowsFetched(int first, int last)
    {
        // The dataset has them already: the view only learns of them.
        beginInsertRows({}, first, last);
        endInsertRows();
    }
    // The view asks for more rows as it scrolls to the end of those read.
    bool canFetchMore(const QModelIndex& parent) const override
    {
        data::DataSet* ds = m_grid.dataSet();
        return !parent.isValid() && ds && ds->active() && !ds->allFetched();
    }
    void fetchMore(const QModelIndex& parent) override
    {
        // No rows are announced here; that is left to rowsFetched(), called from the link's
        // onRowsFetched.
        if (data::DataSet* ds = m_grid.dataSet(); ds && !parent.isValid())
            Application::dispatch(&m_grid, [ds] { ds->fetchMore(); });
    }
    void rowChanged(int row)
    {
        // The row comes from the dataset's current index, which is negative when there is no
        // current record; index() would then give invalid cells.
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        data::DataSet* ds = m_grid.dataSet();
        // A table has no rows below a cell, hence 0 for a valid parent. A missing or closed
        // dataset counts 0 as well, and that is what makes paintEvent draw the no-data text.
        return parent.isValid() || !ds || !ds->active() ? 0 : ds->recordCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid.columnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The column number is the place in columns(). It stays the same when the user drags a
        // title, since the header moves only the visual place.
        Column* column = m_grid.column(index.column());
        data::Field* field = column ? column->field() : nullptr;
        if (!field)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return displayTextAt(field->dataSet(), index.row(), field->index());
        case Qt::EditRole:
            // The editor starts from the field's text of the raw value, not from the display text
            // shown in the cell.
            return field->textOf(valueAt(field->dataSet(), index.row(), field->index()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column->alignment());
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        Column* column = m_grid.column(section);
        if (!column)
            return {};
        if (role == Qt::DisplayRole)
            return column->titleCaption();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(column->titleAlignment());
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        Column* column = m_grid.column(index.column());
        data::Field* field = column ? column->field() : nullptr;
        // Grid, column and field must all allow editing; one of them being read-only is enough to
        // refuse the cell.
        if (!m_grid.readOnly() && column && !column->readOnly() && field && !field->readOnly())
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        Column* column = m_grid.column(index.column());
        data::Field* field = column ? column->field() : nullptr;
        if (!field)
            return false;
        // The edit goes to the dataset's current record, so the record is first moved to the
        // edited row, and only if it is not there already. Rows count from 0 and setRecNo from 1:
        // row 4 is record 5. An empty text clears the field instead of writing an empty string. A
        // false result tells the view that the value was not taken.
        return Application::dispatch(&m_grid, [&] {
            data::DataSet& ds = field->dataSet();
            if (currentRow(ds) != index.row())
                ds.setRecNo(index.row() + 1);
            ds.edit();
            const QString text = value.toString();
            if (text.isEmpty())
                field->clear();
            else
                field->setAsString(text);
        });
    }

private:
    DBGrid& m_grid;
};

// --- Column ---

Column::Column(DBGrid& grid, const QString& fieldName) : QObject(&grid), m_grid(grid), m_fieldName(fieldName) {}

int Column::index() const
{
    // The list holds non-const pointers, so the const is dropped just for the comparison. A column
    // that is not in the list in force answers -1.
    return static_cast<int>(m_grid.columns().indexOf(const_cast<Column*>(this)));
}

data::Field* Column::field() const
{
    // Looked up by name at each call and not kept, so reopening the dataset leaves no old field
    // pointer here. Null while the dataset is closed or has no such field.
    data::DataSet* ds = m_grid.dataSet();
    return ds && ds->active() ? ds->findField(m_fieldName) : nullptr;
}

QString Column::titleCaption() const
{
    // Tests for null, not for empty: a caption set to "" gives a blank title, while one that was
    // not set falls back to the field's label and then to the field name.
    if (!m_title.isNull())
        return m_title;
    data::Field* f = field();
    return f ? f->displayLabel() : m_fieldName;
}

void Column::setTitleCaption(const QString& caption)
{
    m_title = caption;
    m_grid.columnsChanged();
}

void Column::setTitleAlignment(Qt::Alignment alignment)
{
    m_titleAlignment = alignment;
    m_grid.columnsChanged();
}

Qt::Alignment Column::alignment() const
{
    // No flags at all means that no alignment was set here. One that was set is used exactly as
    // given; the field's own gets vertical centring added.
    if (m_alignment)
        return m_alignment;
    data::Field* f = field();
    return (f ? f->alignment() : Qt::AlignLeft) | Qt::AlignVCenter;
}

void Column::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_grid.columnsChanged();
}

int Column::width() const
{
    if (m_widthByUser)
        return m_width;
    int width = m_width;
    // A negative width means none was designed, so it is worked out from the field's display
    // width, held between 4 and 40 characters, or from 10 characters without a field. With an
    // average character of 7 pixels, a display width of 60 gives 40 * 7 + 8 = 288.
    if (width < 0) {
        data::Field* f = field();
        const int chars = f ? qBound(4, f->displayWidth(), 40) : 10;
        width = m_grid.fontMetrics().averageCharWidth() * chars + 8;
    }
    const QHeaderView* header = m_grid.horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    // The title can only widen the column. A title 120 pixels long with a header margin of 4 needs
    // 120 + 2 * 4 + 2 = 130, so a designed width of 80 becomes 130 and one of 200 stays.
    return std::max(width, header->fontMetrics().horizontalAdvance(titleCaption()) + margins);
}

void Column::setWidth(int width)
{
    m_width = width;
    // Kept apart from m_width, which sectionResized overwrites; setUserLayout goes back to this
    // one.
    m_designedWidth = width;
    m_grid.applyColumnLayout();
}

void Column::setVisible(bool visible)
{
    m_visible = visible;
    m_grid.applyColumnLayout();
}

// --- DBGrid ---

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_link(new FieldLink(this)), m_model(new GridModel(*this))
{
    // Must come before the connection below: setModel gives the view a new selection model, and a
    // connection to an earlier one would hear nothing.
    setModel(m_model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &DBGrid::viewSelectionChanged);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setFixedWidth(12);
    // Changed data costs a full reload, a changed state only a repaint, and a changed field only
    // the update of the current record's row.
    m_link->onDataChange = [this] { reloadData(); };
    m_link->onStateChange = [this] { viewport()->update(); };
    m_link->onRowsFetched = [this](int first, int last) { m_model->rowsFetched(first, last); };
    m_link->onAnyFieldChange = [this](data::Field*) {
        if (data::DataSet* ds = dataSet())
            m_model->rowChanged(currentRow(*ds));
    };
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (onTitleClick)
            Application::dispatch(this, [&] { onTitleClick(column(section)); });
        // The header turns its arrow on a click by itself; the arrow shows the actual order.
        applySortMark();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int newSize) { sectionResized(section, newSize); });
    horizontalHeader()->setSectionsMovable(true);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { sectionMoved(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (onDblClick)
            Application::dispatch(this, [this] { onDblClick(this); });
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (onCellClick)
            Application::dispatch(this, [&] { onCellClick(column(index.column())); });
    });
}

DBGrid::~DBGrid() = default;

data::DataSource* DBGrid::dataSource() const
{
    return m_link->dataSource();
}

void DBGrid::setDataSource(data::DataSource* source)
{
    m_link->setDataSource(source);
}

data::DataSet* DBGrid::dataSet() const
{
    return m_link->dataSet();
}

// Applies what the user changed to a new column, so a rebuilt one looks as before. If the user
// dragged "Name" to 150, the key NAME gives m_width 150 and marks it as the user's, while
// m_designedWidth keeps the width passed in.
Column* DBGrid::makeColumn(const QString& fieldName, int width)
{
    auto* c = new Column(*this, fieldName); // child of the grid
    const QString key = fieldName.toUpper();
    c->m_designedWidth = width;
    c->m_width = m_user.widths.value(key, width);
    c->m_widthByUser = m_user.widths.contains(key);
    c->m_hiddenByUser = m_user.hidden.contains(key);
    return c;
}

Column* DBGrid::addColumn(const QString& fieldName, const QString& title, int width)
{
    Column* c = makeColumn(fieldName, width);
    // Written straight to the member, because setTitleCaption would run columnsChanged() once
    // more, before the column is in the list.
    if (!title.isNull())
        c->m_title = title;
    m_columns.append(c);
    columnsChanged();
    return c;
}

void DBGrid::clearColumns()
{
    qDeleteAll(m_columns);
    // The list has to be emptied before columnsChanged(), which walks the columns and would meet
    // deleted ones.
    m_columns.clear();
    columnsChanged();
}

QList<Column*> DBGrid::columns() const
{
    return m_columns.isEmpty() ? m_default : m_columns;
}

void DBGrid::rebuildDefaultColumns()
{
    // Pointers to default columns taken earlier are dead from here on. The list stays empty when
    // the grid has columns of its own or the dataset is closed.
    qDeleteAll(m_default);
    m_default.clear();
    data::DataSet* ds = dataSet();
    if (!m_columns.isEmpty() || !ds || !ds->active())
        return;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        if (!ds->field(i)->visible())
            continue;
        // -1 leaves the width to Column::width(), unless the user has a width kept for this field.
        m_default.append(makeColumn(ds->field(i)->fieldName(), -1));
    }
}

void DBGrid::columnsChanged()
{
    const LayingOut layingOut(m_layingOut);
    // Read before the reset, which leaves the view without a current cell. syncCurrentRow() then
    // finds no column and takes column 0, so setSelectedIndex() has to follow it to bring the
    // earlier column back.
    const int selected = selectedIndex();
    m_model->reset();
    applyColumnLayout();
    syncCurrentRow();
    if (selected >= 0)
        setSelectedIndex(selected);
    showSelectedRows();
}

void DBGrid::applyColumnLayout()
{
    const LayingOut layingOut(m_layingOut);
    const QList<Column*> all = columns();
    for (int i = 0; i < all.size(); ++i) {
        setColumnHidden(i, !all[i]->visible());
        setColumnWidth(i, all[i]->width());
    }
    QHeaderView* header = horizontalHeader();
    // The next visual place to fill. For columns CODE, NAME, CITY and the order CITY, CODE, the
    // first pass moves CITY from place 2 to 0, the second finds CODE at 1 already, and NAME, not
    // listed, ends up last. A name without a column is passed over and uses up no place.
    int place = 0;
    for (const QString& name : m_user.order) {
        for (int i = 0; i < all.size(); ++i) {
            if (all[i]->fieldName().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (header->visualIndex(i) != place)
                header->moveSection(header->visualIndex(i), place);
            ++place;
            break;
        }
    }
    applySortMark();
}

QList<Column*> DBGrid::shownColumns() const
{
    const QList<Column*> all = columns();
    QList<Column*> shown;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < all.size(); ++visual) {
        // Goes from the visual place to the column, since dragging does not reorder columns().
        Column* c = all.value(header->logicalIndex(visual));
        if (c && c->visible())
            shown.append(c);
    }
    return shown;
}

GridLayout DBGrid::userLayout() const
{
    return m_user;
}

void DBGrid::setUserLayout(const GridLayout& layout)
{
    m_user = layout;
    // Own and default columns both get the layout, whichever of the two is in force.
    for (const QList<Column*>& list : {m_columns, m_default}) {
        for (Column* c : list) {
            const QString key = c->m_fieldName.toUpper();
            c->m_hiddenByUser = m_user.hidden.contains(key);
            if (m_user.widths.contains(key)) {
                c->m_width = m_user.widths.value(key);
                // Only a width that came from the user is taken back to the designed one; the
                // other columns have nothing to undo.
                c->m_widthByUser = true;
            } else if (c->m_widthByUser) {
                c->m_width = c->m_designedWidth;
                c->m_widthByUser = false;
            }
        }
    }
    // applyColumnLayout() moves only the names listed in the order, so with an empty one the
    // sections would stay where they were dragged. Filling the places from the left settles each
    // in turn: 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2.
    if (m_user.order.isEmpty()) { // the designed order
        const LayingOut layingOut(m_layingOut);
        QHeaderView* header = horizontalHeader();
        for (int i = 0; i < header->count(); ++i)
            if (header->visualIndex(i) != i)
                header->moveSection(header->visualIndex(i), i);
    }
    columnsChanged();
    emit userLayoutChanged();
}

void DBGrid::setColumnShown(Column* column, bool shown)
{
    if (!column)
        return;
    // Changes only the user's hidden set, never m_visible: a column designed as invisible stays
    // hidden even when shown here.
    const QString key = column->m_fieldName.toUpper();
    if (shown)
        m_user.hidden.remove(key);
    else
        m_user.hidden.insert(key);
    column->m_hiddenByUser = !shown;
    applyColumnLayout();
    emit userLayoutChanged();
}

void DBGrid::sectionMoved()
{
    // Moves made by applyColumnLayout() and setUserLayout() raise the same signal; storing those
    // would turn a designed order into the user's.
    if (m_layingOut > 0)
        return;
    // The whole order is written anew, hidden columns included, because they hold visual places
    // too.
    const QList<Column*> all = columns();
    m_user.order.clear();
    for (int visual = 0; visual < all.size(); ++visual)
        if (Column* c = all.value(horizontalHeader()->logicalIndex(visual)))
            m_user.order.append(c->m_fieldName.toUpper());
    emit userLayoutChanged();
}

void DBGrid::sectionResized(int section, int newSize)
{
    // Hiding a section is reported as a resize to 0; keeping that would lose the width the column
    // should have when shown again.
    if (m_layingOut > 0 || newSize <= 0)
        return;
    Column* c = column(section);
    if (!c || !c->visible())
        return;
    c->m_width = newSize;
    c->m_widthByUser = true;
    m_user.widths.insert(c->m_fieldName.toUpper(), newSize);
    emit userLayoutChanged();
}

void DBGrid::setSortMark(const QString& fieldName, Qt::SortOrder order)
{
    m_sortField = fieldName;
    m_sortOrder = order;
    applySortMark();
}

void DBGrid::applySortMark()
{
    // Searched by name each time, since a rebuild can put the sorted field in another place. A
    // sort field without a column leaves -1.
    int section = -1;
    if (!m_sortField.isEmpty()) {
        const QList<Column*> all = columns();
        for (int i = 0; i < all.size() && section < 0; ++i)
            if (all[i]->fieldName().compare(m_sortField, Qt::CaseInsensitive) == 0)
                section = i;
    }
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(section >= 0);
    // Without a section the indicator points nowhere (-1): no arrow on any title.
    header->setSortIndicator(section, m_sortOrder);
}

void DBGrid::reloadData()
{
    const LayingOut layingOut(m_layingOut);
    // The columns come first: the model reset in columnsChanged() makes the view ask for their
    // number.
    rebuildDefaultColumns();
    columnsChanged();
}

namespace {

// The rows of the selected bookmarks still in the dataset, in its order.
QList<int> rowsOf(const data::DataSet& ds, const QSet<data::Bookmark>& bookmarks)
{
    QList<int> rows;
    rows.reserve(bookmarks.size());
    for (data::Bookmark b : bookmarks)
        if (const int row = ds.indexOfBookmark(b); row >= 0)
            rows.append(row);
    // A set has no order of its own. showSelectedRows() needs neighbouring rows side by side to
    // join them, and selectedRows() and selectedRowsText() hand the rows out in this order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

void DBGrid::showSelectedRows()
{
    data::DataSet* ds = dataSet();
    if (!ds || !ds->active()) {
        // Bookmarks cannot be matched to rows without an open dataset, so the selection is
        // forgotten here.
        m_selected.clear();
        return;
    }
    const QList<int> rows = rowsOf(*ds, m_selected);
    if (rows.size() != m_selected.size()) { // records gone with a reopen or a delete
        m_selected.clear();
        for (int row : rows)
            m_selected.insert(ds->bookmarkAt(row));
    }
    // Runs of neighbouring rows make one range each: a selected block costs one range.
    QItemSelection selection;
    const int lastColumn = std::max(0, m_model->columnCount() - 1);
    // Rows 2, 3, 4, 8 give two ranges: j runs on to the entry holding 8, closing 2 to 4, and the
    // next round starts there and closes 8 to 8.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] + 1)
            ++j;
        selection.select(m_model->index(rows[i], 0), m_model->index(rows[j - 1], lastColumn));
        i = j;
    }
    // select() raises selectionChanged before it returns. Without the flag, viewSelectionChanged()
    // would change m_selected while the view is only being brought in line with it.
    m_showingSelection = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_showingSelection = false;
}

void DBGrid::viewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    data::DataSet* ds = dataSet();
    // Only the user's changes in multi-row mode reach m_selected; with single selection the set is
    // not filled from the view.
    if (m_showingSelection || !m_multiSelect || !ds || !ds->active())
        return;
    // A range leaving the selection may cover part of a row, so a bookmark is removed only when
    // the view no longer has the whole row selected.
    for (const QItemSelectionRange& range : deselected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!selectionModel()->isRowSelected(row, {}))
                m_selected.remove(ds->bookmarkAt(row));
    for (const QItemSelectionRange& range : selected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (const data::Bookmark b = ds->bookmarkAt(row))
                m_selected.insert(b);
}

void DBGrid::syncCurrentRow()
{
    data::DataSet* ds = dataSet();
    const int row = ds && ds->active() ? currentRow(*ds) : -1;
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Keeps currentChanged() from sending the row straight back to the dataset as a move.
    m_syncing = true;
    const int column = qMax(0, currentIndex().column());
    // In multi-row mode the selection belongs to m_selected, so only the current cell moves;
    // otherwise the selected row follows the record.
    const auto flags = m_multiSelect ? QItemSelectionModel::NoUpdate
                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(m_model->index(row, column), flags);
    m_syncing = false;
    // A move far down may have brought many rows at once (Ctrl+End, a search): the scroll range
    // follows them first, or the view would stop short of the record.
    if (isVisible()) {
        updateGeometries();
        scrollTo(m_model->index(row, column));
    }
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A step sideways within a row changes the selected column but not the record.
    if (m_syncing || !current.isValid() || current.row() == previous.row())
        return;
    data::DataSet* ds = dataSet();
    if (!ds || !ds->active() || currentRow(*ds) == current.row())
        return;
    if (!Application::dispatch(this, [&] { ds->setRecNo(current.row() + 1); }))
        syncCurrentRow(); // the move was refused: back to the dataset's record
}

int DBGrid::selectedIndex() const
{
    if (currentIndex().isValid())
        return currentIndex().column();
    // Without a current cell, as after a reset or in an empty grid, the remembered column answers,
    // cut to those there are: 5 remembered with 3 columns gives 2. Without columns the answer is
    // -1.
    return columnCount() > 0 ? qMin(m_selectedColumn, columnCount() - 1) : -1;
}

void DBGrid::setSelectedIndex(int index)
{
    if (index < 0 || index >= columnCount())
        return;
    // Without a current cell row 0 is used, and m_syncing keeps that from moving the dataset to
    // its first record.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    m_syncing = true;
    selectionModel()->setCurrentIndex(m_model->index(row, index), QItemSelectionModel::NoUpdate);
    m_syncing = false;
    // Remembered besides the view's current cell, because in an empty grid the index above is
    // invalid and the view holds no column.
    m_selectedColumn = index;
}

data::Field* DBGrid::selectedField() const
{
    Column* c = selectedColumn();
    return c ? c->field() : nullptr;
}

void DBGrid::selectNextColumn()
{
    const QList<Column*> all = columns();
    if (all.isEmpty())
        return;
    int next = selectedIndex();
    // One round at most, so the loop ends even with every column hidden, back where it began. With
    // four columns, the third hidden, index 1 tries 2, skips it and takes 3; from 3, (3 + 1) % 4
    // goes to 0.
    for (int step = 0; step < all.size(); ++step) {
        next = (next + 1) % all.size();
        if (all[next]->visible())
            break;
    }
    setSelectedIndex(next);
}

void DBGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Stops keys from opening an editor; GridModel::flags() refuses the cells separately through
    // readOnly().
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setMultiSelect(bool on)
{
    m_multiSelect = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<data::Bookmark> DBGrid::selectedRows() const
{
    QList<data::Bookmark> result;
    data::DataSet* ds = dataSet();
    if (!m_multiSelect || !ds || !ds->active())
        return result;
    const QList<int> rows = rowsOf(*ds, m_selected);
    result.reserve(rows.size());
    for (int row : rows)
        result.append(ds->bookmarkAt(row));
    return result;
}

void DBGrid::selectBookmark(data::Bookmark bookmark, bool selected)
{
    data::DataSet* ds = dataSet();
    const int row = ds ? ds->indexOfBookmark(bookmark) : -1;
    // A bookmark whose record is not in the dataset is ignored, so m_selected gains no entry
    // without a row.
    if (!m_multiSelect || row < 0)
        return;
    if (selected)
        m_selected.insert(bookmark);
    else
        m_selected.remove(bookmark);
    m_showingSelection = true;
    // Touches this one row and leaves the rest of the view's selection, where showSelectedRows()
    // would rebuild all of it.
    selectionModel()->select(m_model->index(row, 0), (selected ? QItemSelectionModel::Select
                                                               : QItemSelectionModel::Deselect)
                                                         | QItemSelectionModel::Rows);
    m_showingSelection = false;
}

void DBGrid::selectBookmarks(const QList<data::Bookmark>& bookmarks)
{
    if (!m_multiSelect)
        return;
    for (data::Bookmark b : bookmarks)
        m_selected.insert(b);
    showSelectedRows(); // drops the ones not in the dataset
}

QString DBGrid::selectedRowsText() const
{
    data::DataSet* ds = dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    QList<int> rows = m_multiSelect ? rowsOf(*ds, m_selected) : QList<int>{};
    if (rows.isEmpty() && currentRow(*ds) >= 0)
        rows.append(currentRow(*ds));
    // A tab or a line break inside a cell would split it in the spreadsheet.
    const auto cell = [](QString text) {
        // Each character becomes one space, so a carriage return followed by a line feed leaves
        // two.
        return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    };
    const QList<Column*> shown = shownColumns();
    QStringList lines;
    QStringList titles;
    for (const Column* c : shown)
        titles.append(cell(c->titleCaption()));
    lines.append(titles.join(u'\t'));
    for (int row : rows) {
        QStringList cells;
        for (const Column* c : shown) {
            const data::Field* f = c->field();
            // A column without a field still adds an empty cell, or the cells after it would slip
            // under the wrong titles.
            cells.append(f ? cell(displayTextAt(*ds, row, f->index())) : QString());
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

void DBGrid::copySelectedRows() const
{
    const QString text = selectedRowsText();
    // With no open dataset or no records the clipboard keeps what it held.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void DBGrid::clearSelectedRows()
{
    m_selected.clear();
    m_showingSelection = true;
    selectionModel()->clearSelection();
    m_showingSelection = false;
}

bool DBGrid::setTextProperty(const QString& property, const QString& value)
{
    static const QRegularExpression title(QStringLiteral("^Columns\\[(\\d+)\\]\\.Title\\.Caption$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (const auto match = title.match(property); match.hasMatch()) {
        // The number counts the grid's own columns from 0, not the default ones:
        // "Columns[2].Title.Caption" is the third one added. A number past the end gives null, and
        // the property is reported as not set.
        if (Column* c = m_columns.value(match.captured(1).toInt())) {
            c->setTitleCaption(value);
            return true;
        }
        return false;
    }
    if (!isProperty(property, "Hint"))
        return false;
    setToolTip(value);
    return true;
}

QString DBGrid::textProperty(const QString& property) const
{
    static const QRegularExpression title(QStringLiteral("^Columns\\[(\\d+)\\]\\.Title\\.Caption$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (const auto match = title.match(property); match.hasMatch()) {
        Column* c = m_columns.value(match.captured(1).toInt());
        // A column without a caption of its own answers the field's label or name, as its title
        // shows.
        return c ? c->titleCaption() : QString();
    }
    return isProperty(property, "Hint") ? toolTip() : QString();
}

void DBGrid::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown) {
        int key = event->key();
        // The key ends here when the handler leaves it at 0 or when the dispatch fails; the view
        // does not act on it then.
        if (!Application::dispatch(this, [&] { onKeyDown(this, key, event->modifiers()); }) || key == 0)
            return event->accept();
    }
    // Ctrl+End is the last record of the list, not the last one read so far.
    data::DataSet* ds = dataSet();
    if (event->key() == Qt::Key_End && event->modifiers().testFlag(Qt::ControlModifier) && ds && ds->active()
        && !ds->allFetched()) {
        const HourglassCursor hourglass;
        Application::dispatch(this, [ds] { ds->last(); });
        return event->accept();
    }
    // Has to come before the base class, whose own answer to this key copies just the current
    // cell.
    if (event->matches(QKeySequence::Copy)) {
        copySelectedRows();
        return event->accept();
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::selectAll()
{
    data::DataSet* ds = dataSet();
    // The base class selects only rows the model already has, so the rest is read first. If that
    // fails, the selection stays as it was. Single selection has no use for all the rows, so
    // nothing is read for it.
    if (selectionMode() != QAbstractItemView::SingleSelection && ds && ds->active() && !ds->allFetched()) {
        const HourglassCursor hourglass;
        if (!Application::dispatch(this, [ds] { ds->fetchAll(); }))
            return;
    }
    QTableView::selectAll();
}

void DBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Coming back to the window or closing a popup menu also gives focus, but the user has not
    // entered the control, so the handler is not run.
    if (onEnter && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Application::dispatch(this, [this] { onEnter(this); });
}

void DBGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Switching to another window or opening a popup menu does not count as leaving the grid.
    if (onExit && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Application::dispatch(this, [this] { onExit(this); });
}

void DBGrid::paintEvent(QPaintEvent* event)
{
    // The base class paints first, or its background would cover the text. A closed or missing
    // dataset counts no rows and shows the text too.
    QTableView::paintEvent(event);
    if (m_model->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, noDataText());
}

QString DBGrid::noDataText()
{
    // The installed file holds the Portuguese text; the catalogue carries it to the others.
    return Catalogue::translated(
        GridLocalizer::currentText(QStringLiteral("sGridNoDataInfoText"), QStringLiteral("<No data to display>")));
}

} // namespace vorne::ui
