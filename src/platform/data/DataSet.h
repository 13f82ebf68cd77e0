#pragma once
// A dataset: rows fetched into memory, a current record, states and events as screens expect.
//
// Rows are read from the open cursor on demand. open() reads the first block (fetchBlock() rows);
// whatever needs a row not read yet reads up to it: next() past the last row read, setRecNo(),
// locate() (the rows read first, then on through the rest), last() and append() (to the end).
// Memory grows with the rows reached, not with the rows the statement matches.
// - recordCount() counts the rows read so far (with inserted ones, without deleted ones); once
//   allFetched() is true it is the size of the result. Grids and footers show "N+" until then.
// - A block of 0 reads the whole result at open (code that needs exact counts at once).
// - Bookmarks, positions and cached updates concern rows read: a row not read yet cannot have
//   been moved to, edited or deleted. applyUpdates() writes only what was changed.
// - A refresh is close() and open() followed by a locate of the key: it reads up to the record
//   again, wherever it is in the new result.
// - The driver may read a cursor again from its start and skip the rows already given (the
//   embedded engine does so around its own writes), so rows inserted or deleted meanwhile by
//   others may shift what the rest of the list shows, as on a server with read committed.
//
// States: Inactive (closed), Browse, Edit, Insert. Moving while editing posts a modified record
// (or cancels an untouched insert). With cached updates on, posted and deleted records are kept
// in the update cache until applyUpdates() writes them through the update object and
// commitUpdates() forgets them; cancelUpdates() brings every record back as fetched. Without
// cached updates a post or delete is written at once through the update object; without an
// update object the dataset is read-only.
//
// Bookmarks identify a record for the life of the open dataset. Events are replaceable function
// objects; an event that throws stops the operation (`vorne::Abort` silently).
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/DataSetTypes.h"
#include "data/Field.h"
#include "data/UpdateSql.h"

namespace vorne::db {
class Connection;
}

namespace vorne::data {

class DataSource;


using Bookmark = quint64; // 0 = none

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

class DataSet : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(DataSet&)>;

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    // --- open / close
    void open();
    void close();
    void setActive(bool active) { active ? open() : close(); }
    bool active() const { return m_state != DataSetState::Inactive; }
    DataSetState state() const { return m_state; }

    // --- fields
    int fieldCount() const { return int(m_fields.size()); }
    Field* field(int index) const { return m_fields.at(index).get(); }
    Field* findField(const QString& name) const;
    // Throws "Campo 'X' não encontrado" when missing.
    Field* fieldByName(const QString& name) const;
    QStringList fieldNames() const;
    // Display settings of a field by name, kept across re-opens (also before the first open).
    FieldOptions& fieldOptions(const QString& name);

    // --- navigation
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }
    // Rows read so far; the whole result once allFetched() (see above).
    int recordCount() const { return int(m_rows.size()); }

    // --- reading on demand
    static constexpr int kDefaultFetchBlock = 200;
    int fetchBlock() const { return m_fetchBlock; }
    // Rows read at open and by each fetchMore(); 0 = the whole result at open. Takes effect at the
    // next open.
    void setFetchBlock(int rows) { m_fetchBlock = std::max(0, rows); }
    // True once the cursor reached the end of the result (always true when closed).
    bool allFetched() const { return !m_cursorOpen; }
    // Reads one more block; returns how many rows were added (0 at the end).
    int fetchMore();
    // Rows read from the cursor since the open (those inserted or deleted since left aside).
    int rowsRead() const { return m_rowsRead; }
    void fetchAll();
    // 1-based position of the current record; 0 when empty or inactive.
    int recNo() const;
    void setRecNo(int recNo);
    // Row `recNo`, or the last one when the result is shorter (a position kept across a re-open).
    void setRecNoOrLast(int recNo);

    // --- editing
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    bool modified() const { return m_modified; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool canModify() const;
    UpdateStatus updateStatus() const;
    // Posts when editing or inserting (nothing else).
    void checkBrowseMode();

    // --- rows by position (0-based, in the current order, an inserting row included), read
    // without moving the current record: for grids
    int currentIndex() const { return active() ? m_current : -1; }
    QVariant valueAt(int row, int field) const;
    QString displayTextAt(int row, int field) const;
    Bookmark bookmarkAt(int row) const;
    // The row of a bookmark (0-based, as bookmarkAt counts), -1 when it is not in the dataset.
    int indexOfBookmark(Bookmark bookmark) const { return bookmark ? indexOf(bookmark) : -1; }

    // --- bookmarks and searching
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    void gotoBookmark(Bookmark bookmark);
    // `fieldNames` separated by ';', one value per field. Moves to the first match.
    bool locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& fieldName, const QVariant& value, LocateOptions options = {})
    {
        return locate(fieldName, QVariantList{value}, options);
    }

    // --- data-aware controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // --- cached updates
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool cached);
    UpdateSql* updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSql* updateObject);
    bool updatesPending() const;
    // Writes every cached change through the update object; the cache is kept until commitUpdates.
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    // The connection statements of this dataset run on (update statements too).
    virtual db::Connection& connection() = 0;

    // --- events
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;

    // --- used by Field
    QVariant currentValue(int field) const;
    QVariant currentOldValue(int field) const;
    bool currentBlobModified(int field) const;
    void setCurrentValue(int field, const QVariant& value);

    // --- used by DataSource
    void attachSource(DataSource* source);
    void detachSource(DataSource* source);

protected:
    struct Column {
        QString name;
        QString declaredType;
    };
    // Runs the statement and gives its columns; the rows then come through fetchRows.
    virtual void openCursor(std::vector<Column>& columns) = 0;
    // Appends up to `count` rows (all of them when count is 0) to `rows`; false once the result has
    // no more rows, after which the cursor may be released.
    virtual bool fetchRows(std::vector<QVector<QVariant>>& rows, int count) = 0;
    virtual void closeCursor() {}

private:
    struct Row {
        Bookmark id = 0;
        QVector<QVariant> values;
        QVector<QVariant> old;     // as fetched; empty for a row inserted since
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 changeOrder = 0;   // order of the first cached change
        QVector<bool> blobModified;
    };

    void buildFields(const std::vector<Column>& columns, const std::vector<QVector<QVariant>>& rows);
    void appendRows(std::vector<QVector<QVariant>>& values);
    // Reads `count` more rows (0 = all) from the cursor into m_rows; the number added.
    int readRows(int count);
    // Reads until row `index` (0-based) is there or the result ends; whether it is there.
    bool reachRow(int index);
    void beginInsert(int position);
    void setCurrent(int index, bool scrolled = true);
    void applyRow(Row& row, UpdateKind kind);
    void rowWritten(Row& row);
    Row* currentRow();
    const Row* currentRow() const;
    int indexOf(Bookmark bookmark) const;
    void requireActive() const;
    void requireEditing() const;
    void toSources(const std::function<void(DataSource&)>& signal, bool evenWhenDisabled = false);
    void notifyData();
    void notifyState();
    void notifyField(Field* field);
    void notifyUpdateRecord();
    static void fire(const Event& event, DataSet& ds)
    {
        if (event)
            event(ds);
    }

    DataSetState m_state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_fieldIndex;          // upper-case name -> index
    QHash<QString, int> m_fieldExact;          // name as the statement gives it -> index
    // upper-case name -> options; a node-based map, since fields keep pointers to their entry
    std::map<QString, FieldOptions> m_fieldOptions;
    std::vector<Row> m_rows;
    std::vector<Row> m_deletedRows;            // cached deletions
    int m_current = -1;
    int m_fetchBlock = kDefaultFetchBlock;
    bool m_cursorOpen = false;                 // rows remain to be read
    int m_rowsRead = 0;
    std::vector<int> m_storedTypes;            // per field: the class its values are kept in
    bool m_eof = true;
    bool m_bof = true;
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_cachedUpdates = false;
    Row m_editBackup;                          // the record as it was before Edit
    int m_insertIndex = -1;
    quint64 m_nextBookmark = 1;
    quint64 m_changeCounter = 0;
    int m_disableCount = 0;
    bool m_pendingNotify = false;
    QPointer<UpdateSql> m_updateObject;
    QList<QPointer<DataSource>> m_sources;
    mutable QHash<Bookmark, int> m_bookmarkIndex;
    mutable bool m_bookmarkIndexValid = false;
};

} // namespace vorne::data
