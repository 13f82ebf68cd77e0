// Editing and the update cache of DataSet.
#include "data/DataSet.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/UpdateSql.h"

namespace vorne::data {

namespace {
const char* const kReadOnly = QT_TRANSLATE_NOOP("VORNE", "Não é possível modificar um conjunto de dados somente leitura");
const char* const kEmpty = QT_TRANSLATE_NOOP("VORNE", "Não é possível executar esta operação em um conjunto de dados vazio");
} // namespace

// ---------------------------------------------------------------- editing

bool DataSet::canModify() const { return !m_readOnly && (m_cachedUpdates || m_updateObject); }

// Points into m_rows, so it must not be kept across an insert, a delete or a further read, which
// can move the rows.
DataSet::Row* DataSet::currentRow()
{
    return m_current >= 0 && m_current < int(m_rows.size()) ? &m_rows[m_current] : nullptr;
}

const DataSet::Row* DataSet::currentRow() const
{
    return m_current >= 0 && m_current < int(m_rows.size()) ? &m_rows[m_current] : nullptr;
}

UpdateStatus DataSet::updateStatus() const
{
    const Row* row = currentRow();
    return row ? row->status : UpdateStatus::Unmodified;
}

// A position outside 0 to the row count means the end, which is how append() passes -1.
void DataSet::beginInsert(int position)
{
    checkBrowseMode();
    if (!canModify())
        throw Exception(Catalogue::translated(kReadOnly));
    fire(beforeInsert, *this);
    fire(beforeScroll, *this);
    if (position < 0 || position > int(m_rows.size()))
        position = int(m_rows.size());
    Row row;
    row.id = m_nextBookmark++;
    // The new row gets one null per field, while its old values stay empty and are therefore read
    // as null.
    row.values.resize(int(m_fields.size()));
    row.blobModified.resize(int(m_fields.size()));
    row.status = UpdateStatus::Inserted;
    m_rows.insert(m_rows.begin() + position, std::move(row));
    m_bookmarkIndexValid = false;
    m_insertIndex = position;
    m_current = position;
    m_bof = m_eof = false;
    m_state = DataSetState::Insert;
    // The state is already Insert, so onNewRecord can fill in default values. If it throws, the
    // row is taken out again and the dataset is back in Browse before the exception goes on.
    try {
        fire(onNewRecord, *this);
    } catch (...) {
        m_rows.erase(m_rows.begin() + position);
        m_insertIndex = -1;
        m_current = std::min(position, int(m_rows.size()) - 1);
        m_state = DataSetState::Browse;
        notifyState();
        notifyData();
        throw;
    }
    // Cleared after onNewRecord: defaults do not count as changes, and moving away from such a row
    // cancels it instead of posting it.
    m_modified = false;
    notifyState();
    notifyData();
    fire(afterInsert, *this);
    fire(afterScroll, *this);
}

void DataSet::insert()
{
    requireActive();
    // Must run before m_current is read below, since cancelling an earlier insert can change it.
    checkBrowseMode();
    beginInsert(m_current < 0 ? 0 : m_current);
}

void DataSet::append()
{
    requireActive();
    checkBrowseMode();
    fetchAll(); // the new record goes after the last one of the whole result
    beginInsert(-1);
}

void DataSet::edit()
{
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    checkBrowseMode();
    if (!canModify())
        throw Exception(Catalogue::translated(kReadOnly));
    fire(beforeEdit, *this);
    // Copied after beforeEdit, which may have changed the current record. The whole row is kept,
    // so cancel() also restores its status, change order and blob flags.
    m_editBackup = *currentRow();
    m_state = DataSetState::Edit;
    m_modified = false;
    notifyState();
    fire(afterEdit, *this);
}

void DataSet::post()
{
    requireActive();
    // Comes first so that controls can write their pending text into the fields before these are
    // checked.
    notifyUpdateRecord();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // The handler may still set values; the checks follow it. An exception from here up to the
    // write leaves the record in Edit or Insert, with its values, so that it can be corrected and
    // posted again.
    fire(beforePost, *this);
    for (const auto& f : m_fields)
        if (f->required() && f->isNull())
            throw Exception(Catalogue::tr("O campo '%1' deve ter um valor").arg(f->displayLabel()));
    // What the column cannot hold is refused here, by name, as a server would refuse it; a value
    // read that way (stored before the limit was kept) does not stop the save of other fields.
    for (const auto& f : m_fields) {
        const QVariant value = f->value();
        if (m_state == DataSetState::Edit && value == f->oldValue())
            continue;
        if (const QString error = f->fitError(value); !error.isEmpty())
            throw Exception(error);
    }
    Row& row = *currentRow();
    if (m_cachedUpdates) {
        // An Inserted row keeps that status when edited again, so applyUpdates() still writes it
        // as one insert with the latest values.
        if (row.status == UpdateStatus::Unmodified) {
            row.status = UpdateStatus::Modified;
        }
        // Only the first change takes a number; a record posted twice keeps its first place in the
        // writing order.
        if (row.changeOrder == 0)
            row.changeOrder = ++m_changeCounter;
    } else {
        applyRow(row, m_state == DataSetState::Insert ? UpdateKind::Insert : UpdateKind::Modify);
        rowWritten(row);
    }
    m_state = DataSetState::Browse;
    m_modified = false;
    m_insertIndex = -1;
    notifyState();
    notifyData();
    fire(afterPost, *this);
}

void DataSet::cancel()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(beforeCancel, *this);
    if (m_state == DataSetState::Insert) {
        m_rows.erase(m_rows.begin() + m_insertIndex);
        m_bookmarkIndexValid = false;
        // The row that followed becomes current, or the last one: cancelling an append to 5 rows
        // gives min(5, 4) = 4, and an emptied list gives -1.
        m_current = std::min(m_insertIndex, int(m_rows.size()) - 1);
        m_insertIndex = -1;
        m_eof = m_rows.empty();
    } else if (Row* row = currentRow()) {
        *row = m_editBackup;
    }
    m_state = DataSetState::Browse;
    m_modified = false;
    notifyState();
    notifyData();
    fire(afterCancel, *this);
}

void DataSet::deleteRecord()
{
    requireActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw Exception(Catalogue::translated(kEmpty));
    checkBrowseMode();
    if (!canModify())
        throw Exception(Catalogue::translated(kReadOnly));
    fire(beforeDelete, *this);
    fire(beforeScroll, *this);
    Row& row = m_rows[m_current];
    if (m_cachedUpdates) {
        // A row inserted in the cache leaves no trace when deleted. Others are kept with their old
        // values, for writing the deletion or for cancelUpdates().
        if (row.status != UpdateStatus::Inserted) {
            Row deleted = row;
            deleted.status = UpdateStatus::Deleted;
            if (deleted.changeOrder == 0)
                deleted.changeOrder = ++m_changeCounter;
            m_deletedRows.push_back(std::move(deleted));
        }
    } else {
        // Runs before the row is erased, so a failed write leaves it in the list.
        applyRow(row, UpdateKind::Delete);
    }
    m_rows.erase(m_rows.begin() + m_current);
    m_bookmarkIndexValid = false;
    // If 200 rows are read and the one at index 199 is deleted, this reads the next block and its
    // first row takes index 199.
    reachRow(m_current); // the record after the deleted one, also when it was not read yet
    m_current = std::min(m_current, int(m_rows.size()) - 1);
    m_eof = m_rows.empty();
    m_bof = m_current <= 0;
    notifyData();
    fire(afterDelete, *this);
    fire(afterScroll, *this);
}

// ---------------------------------------------------------------- cached updates

void DataSet::setCachedUpdates(bool cached)
{
    // post() and deleteRecord() choose by this flag between caching and writing at once, so it is
    // fixed while open. Setting the same value again is accepted.
    if (m_cachedUpdates == cached)
        return;
    if (active())
        throw Exception(Catalogue::tr("Não é possível alterar as atualizações em cache com o conjunto de dados aberto"));
    m_cachedUpdates = cached;
}

// Not owned: the QPointer becomes null if the object is destroyed, and canModify() then allows
// changes only with cached updates.
void DataSet::setUpdateObject(UpdateSql* updateObject) { m_updateObject = updateObject; }

bool DataSet::updatesPending() const
{
    if (!m_deletedRows.empty())
        return true;
    // A row still being inserted counts already, since beginInsert() gives it its status.
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

void DataSet::applyRow(Row& row, UpdateKind kind)
{
    if (!m_updateObject)
        throw Exception(Catalogue::tr("Nenhum objeto de atualização definido para o conjunto de dados"));
    // The update object asks for values by field name, without regard to case, and chooses between
    // the current ones and those last fetched or written. A name that is not a field gives a null
    // value.
    m_updateObject->apply(kind, connection(), [&](const QString& name, bool old) -> QVariant {
        const auto it = m_fieldIndex.constFind(name.toUpper());
        if (it == m_fieldIndex.constEnd())
            return {};
        return old ? row.old.value(*it) : row.values.value(*it);
    });
}

// Makes the current values the new starting point, against which later edits are compared.
void DataSet::rowWritten(Row& row)
{
    row.status = UpdateStatus::Unmodified;
    row.old = row.values;
    row.blobModified.fill(false);
    row.changeOrder = 0;
}

void DataSet::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    // Holds pointers into m_rows and m_deletedRows, so neither may gain or lose rows until the
    // loop below ends.
    std::vector<std::pair<quint64, std::pair<Row*, UpdateKind>>> pending;
    for (Row& r : m_rows)
        if (r.status != UpdateStatus::Unmodified)
            pending.push_back({r.changeOrder, {&r, r.status == UpdateStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify}});
    for (Row& r : m_deletedRows)
        pending.push_back({r.changeOrder, {&r, UpdateKind::Delete}});
    // Puts both lists back in the order of the user's changes: edit A (1), delete B (2), insert C
    // (3) are written in that order although B is in the other list. A failing write stops the
    // loop with the statuses untouched, so the changes remain pending.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : pending)
        applyRow(*p.second.first, p.second.second);
}

void DataSet::commitUpdates()
{
    for (Row& r : m_rows)
        if (r.status != UpdateStatus::Unmodified)
            rowWritten(r);
    m_deletedRows.clear();
}

void DataSet::cancelUpdates()
{
    if (!active())
        return;
    // Ends an open edit first, so a row being inserted is gone and a row being edited has its
    // earlier state back.
    cancel();
    std::vector<Row> kept;
    kept.reserve(m_rows.size() + m_deletedRows.size());
    for (Row& r : m_rows) {
        if (r.status == UpdateStatus::Inserted)
            continue;
        if (r.status == UpdateStatus::Modified) {
            r.values = r.old;
            r.blobModified.fill(false);
        }
        r.status = UpdateStatus::Unmodified;
        r.changeOrder = 0;
        kept.push_back(std::move(r));
    }
    for (Row& r : m_deletedRows) {
        // The record may have been edited before it was deleted, so its values are also taken back
        // to the old ones.
        r.values = r.old;
        r.status = UpdateStatus::Unmodified;
        r.changeOrder = 0;
        r.blobModified.fill(false);
        kept.push_back(std::move(r));
    }
    // Deleted rows were added at the end; sorting by id returns them to their place: 1, 3, 4, 2
    // becomes 1, 2, 3, 4.
    std::sort(kept.begin(), kept.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    m_rows = std::move(kept);
    m_deletedRows.clear();
    m_bookmarkIndexValid = false;
    // Keeps the position, not the record. The empty case is split off because std::clamp needs a
    // lower bound no greater than the upper one.
    m_current = m_rows.empty() ? -1 : std::clamp(m_current, 0, int(m_rows.size()) - 1);
    m_eof = m_rows.empty();
    notifyData();
}

} // namespace vorne::data
