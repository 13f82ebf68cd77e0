#pragma once
// Data grid (TDBGrid) over a data source: columns with field name, title caption and alignment,
// width and visibility (without columns of its own it shows every visible field), the current
// row following the dataset's current record, a selected column, title click and double click
// handlers, read-only mode, and multi-row selection kept as dataset bookmarks.
//
// A width the user gives a column by dragging its title's edge is kept, by field name, for the
// grid's whole life: re-opening the dataset (a sort, a filter, a refresh) rebuilds the columns but
// not their widths, and Column::width() (what a printed listing uses) answers the user's width.
// The title of the column the rows are sorted by shows an arrow (setSortMark); whoever sorts the
// dataset sets it.
//
// The user's layout (columns hidden, titles dragged to another place, widths) is kept by field
// name the same way and can be read and given back whole (userLayout/setUserLayout), so a window
// can keep it between sessions. Ctrl+C copies the selected rows (the current one without a
// multi-row selection) with the visible titles first, tab-separated, as spreadsheets paste them.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTableView>
#include <functional>

#include "data/DataSet.h"

namespace vorne::data {
class DataSource;
class Field;
} // namespace vorne::data

namespace vorne::ui {

class DBGrid;
class FieldLink;
class GridModel;

// A grid column (TColumn).
class Column : public QObject {
    Q_OBJECT
public:
    Column(DBGrid& grid, const QString& fieldName);

    DBGrid& grid() const { return m_grid; }
    int index() const;
    const QString& fieldName() const { return m_fieldName; }
    data::Field* field() const;

    QString titleCaption() const;
    void setTitleCaption(const QString& caption);
    Qt::Alignment titleAlignment() const { return m_titleAlignment; }
    void setTitleAlignment(Qt::Alignment alignment);
    // The field's own alignment unless one is set here.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    // The designed width, never less than the title needs (a longer translation included); a width
    // the user dragged the title's edge to is kept as it is.
    int width() const;
    void setWidth(int width);
    bool designedVisible() const { return m_visible; }
    // Visible as designed and not hidden by the user.
    bool visible() const { return m_visible && !m_hiddenByUser; }
    void setVisible(bool visible);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

private:
    friend class DBGrid;
    DBGrid& m_grid;
    QString m_fieldName;
    QString m_title;
    Qt::Alignment m_titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_alignment;
    int m_width = -1;
    int m_designedWidth = -1;
    bool m_widthByUser = false;
    bool m_visible = true;
    bool m_hiddenByUser = false;
    bool m_readOnly = false;
};

// What the user changed of a grid's columns, by upper-cased field name.
struct GridLayout {
    QHash<QString, int> widths;
    QSet<QString> hidden;
    QStringList order; // the visible order the user dragged the titles to; empty: as designed
    bool operator==(const GridLayout&) const = default;
};

class DBGrid : public QTableView, public Component {
    Q_OBJECT
public:
    using ColumnEvent = std::function<void(Column* column)>;

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;
    QString className() const override { return QStringLiteral("TDBGrid"); }

    data::DataSource* dataSource() const;
    void setDataSource(data::DataSource* source);
    data::DataSet* dataSet() const;

    // --- columns ---
    Column* addColumn(const QString& fieldName, const QString& title = {}, int width = -1);
    void clearColumns();
    // The grid's own columns, or the default ones (one per visible field) when it has none.
    QList<Column*> columns() const;
    Column* column(int index) const { return columns().value(index); }
    int columnCount() const { return static_cast<int>(columns().size()); }

    // --- selected column (the current cell's column) ---
    int selectedIndex() const;
    void setSelectedIndex(int index);
    Column* selectedColumn() const { return column(selectedIndex()); }
    data::Field* selectedField() const;
    // The next visible column, wrapping from the last to the first (Enter in a grid).
    void selectNextColumn();

    // --- sort mark: the arrow on the title of the column named `fieldName` (none when empty) ---
    void setSortMark(const QString& fieldName, Qt::SortOrder order);
    void clearSortMark() { setSortMark({}, Qt::AscendingOrder); }
    const QString& sortField() const { return m_sortField; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // --- the user's layout ---
    // The columns as the user sees them: visible ones, in the order shown.
    QList<Column*> shownColumns() const;
    GridLayout userLayout() const;
    void setUserLayout(const GridLayout& layout);
    // Hides or shows a column for the user (the column chooser); kept across reloads.
    void setColumnShown(Column* column, bool shown);
    // Back to the designed columns: every one shown, designed widths and order.
    void resetUserLayout() { setUserLayout({}); }

    // The rows of the selection (the current row without a multi-row selection) as text: the
    // shown titles, then one line per row, cells separated by tabs.
    QString selectedRowsText() const;
    void copySelectedRows() const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // --- multi-row selection ---
    bool multiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);
    // The selection is a set of bookmarks, kept across the grid's reloads as long as the records
    // exist; the rows come back in the dataset's order.
    QList<data::Bookmark> selectedRows() const;
    int selectedRowCount() const { return int(m_selected.size()); }
    bool isBookmarkSelected(data::Bookmark bookmark) const { return m_selected.contains(bookmark); }
    void selectBookmark(data::Bookmark bookmark, bool selected = true);
    // Adds many rows at once (one pass over the view's selection).
    void selectBookmarks(const QList<data::Bookmark>& bookmarks);
    void clearSelectedRows();

    // Translatable texts: "Columns[i].Title.Caption".
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    // What an empty grid says: the installation's grid text, in the language in force.
    static QString noDataText();

    ColumnEvent onTitleClick;
    ColumnEvent onCellClick;
    NotifyEvent onDblClick;
    NotifyEvent onEnter;
    NotifyEvent onExit;
    KeyDownEvent onKeyDown;

    // Ctrl+A selects every record of the list, also those not read yet.
    void selectAll() override;

signals:
    // The user hid, showed, moved or resized a column.
    void userLayoutChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class Column;
    friend class GridModel;
    void columnsChanged();
    void reloadData();
    // The view's selection after the set (one pass over the rows).
    void showSelectedRows();
    void viewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void rebuildDefaultColumns();
    void syncCurrentRow();
    void applyColumnLayout();
    void applySortMark();
    // A section resized by anyone but the grid itself: the user's width for that column.
    void sectionResized(int section, int newSize);
    void sectionMoved();
    Column* makeColumn(const QString& fieldName, int width);

    FieldLink* m_link;    // child object
    GridModel* m_model;   // child object
    QList<Column*> m_columns;         // children: the grid's own columns
    QList<Column*> m_default; // children: built from the fields when there are no own ones
    bool m_readOnly = false;
    bool m_multiSelect = false;
    bool m_syncing = false;
    QSet<data::Bookmark> m_selected;
    bool m_showingSelection = false; // the view's selection is being set from m_selected
    int m_layingOut = 0; // the grid itself is sizing its sections
    int m_selectedColumn = 0;
    GridLayout m_user;
    QString m_sortField;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace vorne::ui
