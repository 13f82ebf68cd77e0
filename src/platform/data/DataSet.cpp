/*
 * Holds the rows of a statement in memory and moves a current record through them. open() runs the
 * statement with openCursor(), takes a first block from fetchRows() and builds the fields from
 * both; later reads go through readRows(). Navigation calls checkBrowseMode() first, so an open
 * edit is posted or cancelled before m_current changes, and asks reachRow() for rows not read yet.
 * Listeners are told through toSources(), which holds most signals back while controls are
 * disabled and leaves m_pendingNotify for enableControls().
 */
#include "data/DataSet.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/UpdateSql.h"

namespace vorne::data {

namespace {
// Only marked for translation here; Catalogue::translated() looks the text up when the exception
// is thrown.
const char* const kNotEditing = QT_TRANSLATE_NOOP("VORNE", "O conjunto de dados não está em modo de edição ou inserção");
const char* const kInactive = QT_TRANSLATE_NOOP("VORNE", "Operação não permitida com o conjunto de dados fechado");

// The class a field keeps its values in, or kAnyType for texts, which stay as the engine gives them.
constexpr int kAnyType = -1;
// appendRows() compares this id with that of each cell and converts only on a difference.
// UnknownType matches no cell that holds a value, which is what sends the remaining field types
// through convert().
int storedTypeId(FieldType type)
{
    switch (type) {
    case FieldType::String: return kAnyType;
    case FieldType::Float:
    case FieldType::BCD: return QMetaType::Double;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::LargeInt: return QMetaType::LongLong;
    case FieldType::DateTime: return QMetaType::QDateTime;
    case FieldType::Blob: return QMetaType::QByteArray;
    default: return QMetaType::UnknownType; // always through convert
    }
}

} // namespace

DataSet::DataSet(QObject* parent) : QObject(parent) {}

// Sources keep a plain pointer back to the dataset, so it is cleared here before it dangles. A
// source destroyed earlier has already become null in its QPointer.
DataSet::~DataSet()
{
    for (const auto& source : std::as_const(m_sources))
        if (source)
            source->m_dataSet = nullptr;
}

// ---------------------------------------------------------------- open / close

void DataSet::open()
{
    if (active())
        return;
    fire(beforeOpen, *this);
    std::vector<Column> columns;
    std::vector<QVector<QVariant>> values;
    openCursor(columns);
    // A failed first read releases the cursor and leaves the dataset closed, because state, fields
    // and rows are assigned only after this block.
    try {
        m_cursorOpen = fetchRows(values, m_fetchBlock);
    } catch (...) {
        m_cursorOpen = false;
        closeCursor();
        throw;
    }
    // Needs the first block already read: a field's type may depend on a sample value.
    buildFields(columns, values);
    // Per column, the type a cell already has when it needs no conversion. Texts are kept as
    // fetched (most cells of a list); so is any cell the engine gave in its field's own class.
    m_storedTypes.resize(m_fields.size());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_storedTypes[i] = storedTypeId(m_fields[i]->dataType());
    m_rows.clear();
    m_rowsRead = 0;
    appendRows(values);
    m_deletedRows.clear();
    m_bookmarkIndexValid = false;
    m_state = DataSetState::Browse;
    m_modified = false;
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notifyState();
    notifyData();
    fire(afterOpen, *this);
    fire(afterScroll, *this);
}

void DataSet::appendRows(std::vector<QVector<QVariant>>& values)
{
    m_rows.reserve(m_rows.size() + values.size());
    const int fields = int(m_fields.size());
    for (auto& v : values) {
        Row row;
        // Ids rise in the order of reading, and cancelUpdates() relies on that to restore the
        // order. The counter is not reset by close(), so a bookmark from an earlier opening does
        // not match a new row.
        row.id = m_nextBookmark++;
        for (int i = 0; i < fields && i < v.size(); ++i) {
            QVariant& cell = v[i];
            if (m_storedTypes[i] == kAnyType || cell.typeId() == m_storedTypes[i] || cell.isNull())
                continue;
            cell = m_fields[i]->convert(cell);
        }
        row.values = std::move(v);
        // QVector shares its data until one side is written, so an unchanged row costs no second
        // copy of its cells.
        row.old = row.values;
        m_rows.push_back(std::move(row));
    }
    m_rowsRead += int(values.size());
}

int DataSet::readRows(int count)
{
    if (!m_cursorOpen)
        return 0;
    std::vector<QVector<QVariant>> values;
    try {
        m_cursorOpen = fetchRows(values, count);
    } catch (...) {
        // The driver has given up its cursor: the list ends at the rows read, after the error.
        m_cursorOpen = false;
        throw;
    }
    const int first = int(m_rows.size());
    appendRows(values);
    const int added = int(m_rows.size()) - first;
    if (added > 0) {
        m_bookmarkIndexValid = false;
        // The range is inclusive and 0-based: 50 rows added to 200 are announced as 200 to 249.
        // With controls disabled this signal is not repeated later; enableControls() sends one
        // dataChanged instead.
        toSources([first, added](DataSource& s) { emit s.rowsFetched(first, first + added - 1); });
    }
    return added;
}

// Reads whole blocks until the row is there: with 200 rows read and a block of 200, index 450
// takes two reads and leaves up to 600 rows. The block is raised to at least 1 because a count of
// 0 would ask fetchRows() for the whole result. A negative index reads nothing and gives false.
bool DataSet::reachRow(int index)
{
    while (index >= int(m_rows.size()) && m_cursorOpen)
        readRows(std::max(m_fetchBlock, 1));
    return index >= 0 && index < int(m_rows.size());
}

int DataSet::fetchMore()
{
    if (!active())
        return 0;
    return readRows(std::max(m_fetchBlock, 1));
}

void DataSet::fetchAll()
{
    if (active())
        readRows(0);
}

// Does not post: an open edit and cached changes are dropped with the rows. The Field objects are
// destroyed too, so pointers to them must be fetched again after the next open(); m_fieldOptions
// stays. An exception from beforeClose leaves the dataset open.
void DataSet::close()
{
    if (!active())
        return;
    fire(beforeClose, *this);
    m_state = DataSetState::Inactive;
    m_cursorOpen = false;
    closeCursor();
    // Given back, not only emptied: a list walked to its end may have held a million rows.
    std::vector<Row>().swap(m_rows);
    std::vector<Row>().swap(m_deletedRows);
    m_fields.clear();
    m_fieldIndex.clear();
    m_fieldExact.clear();
    m_bookmarkIndex.clear();
    m_bookmarkIndexValid = false;
    m_current = -1;
    m_bof = m_eof = true;
    m_modified = false;
    m_insertIndex = -1;
    notifyState();
    notifyData();
    fire(afterClose, *this);
}

void DataSet::buildFields(const std::vector<Column>& columns, const std::vector<QVector<QVariant>>& rows)
{
    m_fields.clear();
    m_fieldIndex.clear();
    m_fieldExact.clear();
    for (int i = 0; i < int(columns.size()); ++i) {
        // The first value that is not null among the first 50 rows, or null if there is none.
        QVariant sample;
        for (std::size_t r = 0; r < rows.size() && r < 50 && sample.isNull(); ++r)
            sample = rows[r].value(i);
        QString name = columns[i].name;
        // Names must be unique without regard to case: columns ID, id and Id become ID, id_1 and
        // Id_2.
        for (int n = 1; m_fieldIndex.contains(name.toUpper()); ++n)
            name = columns[i].name + '_' + QString::number(n);
        // Finds the entry of an earlier opening or creates one. The field keeps its address, which
        // a std::map leaves valid when other entries are added.
        FieldOptions& options = m_fieldOptions[name.toUpper()];
        m_fields.push_back(std::make_unique<Field>(*this, i, name, fieldTypeOf(columns[i].declaredType, sample),
                                                   fieldSizeOf(columns[i].declaredType), &options,
                                                   fieldScaleOf(columns[i].declaredType)));
        m_fieldIndex.insert(name.toUpper(), i);
        m_fieldExact.insert(name, i);
    }
}

// ---------------------------------------------------------------- fields

Field* DataSet::findField(const QString& name) const
{
    // Code usually writes the name as the statement gives it: no case folding needed then.
    const auto exact = m_fieldExact.constFind(name);
    if (exact != m_fieldExact.constEnd())
        return m_fields.at(*exact).get();
    const auto it = m_fieldIndex.constFind(name.toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields.at(*it).get();
}

Field* DataSet::fieldByName(const QString& name) const
{
    Field* f = findField(name);
    if (!f)
        throw Exception(Catalogue::tr("Campo '%1' não encontrado").arg(name));
    return f;
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto& f : m_fields)
        names << f->fieldName();
    return names;
}

FieldOptions& DataSet::fieldOptions(const QString& name) { return m_fieldOptions[name.toUpper()]; }

// ---------------------------------------------------------------- navigation

void DataSet::requireActive() const
{
    if (!active())
        throw Exception(Catalogue::translated(kInactive));
}

void DataSet::requireEditing() const
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw Exception(Catalogue::translated(kNotEditing));
}

// Untouched edits are cancelled, which also removes an untouched inserted row, so callers must
// read m_current after this call. An exception from post() passes through and stops the caller's
// move.
void DataSet::checkBrowseMode()
{
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        if (m_modified)
            post();
        else
            cancel();
    }
}

void DataSet::setCurrent(int index, bool scrolled)
{
    m_current = index;
    if (scrolled)
        notifyData();
}

void DataSet::first()
{
    checkBrowseMode();
    fire(beforeScroll, *this);
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
    fire(afterScroll, *this);
}

void DataSet::last()
{
    checkBrowseMode();
    fetchAll();
    fire(beforeScroll, *this);
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
    fire(afterScroll, *this);
}

// On the last row the position stays and only m_eof is set, without scroll events. A loop until
// eof() over three rows thus visits all three, and the third next() ends it.
void DataSet::next()
{
    checkBrowseMode();
    if (reachRow(m_current + 1)) {
        fire(beforeScroll, *this);
        setCurrent(m_current + 1);
        m_bof = m_eof = false;
        fire(afterScroll, *this);
    } else {
        m_eof = true;
    }
}

void DataSet::prior()
{
    checkBrowseMode();
    if (m_current > 0) {
        fire(beforeScroll, *this);
        setCurrent(m_current - 1);
        m_bof = m_eof = false;
        fire(afterScroll, *this);
    } else {
        m_bof = true;
    }
}

// Each step is a full next() or prior(), with its events. With two rows left, moveBy(5) moves
// twice and the third call sets m_eof and ends the loop. On a closed dataset both flags are true,
// so nothing happens.
void DataSet::moveBy(int distance)
{
    for (; distance > 0 && !m_eof; --distance)
        next();
    for (; distance < 0 && !m_bof; ++distance)
        prior();
}

int DataSet::recNo() const
{
    return active() && m_current >= 0 ? m_current + 1 : 0;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    if (recNo < 1 || !reachRow(recNo - 1))
        return;
    fire(beforeScroll, *this);
    setCurrent(recNo - 1);
    m_bof = m_eof = false;
    fire(afterScroll, *this);
}

// A number below 1 counts as 1. For row 500 of a result of 320 rows, reachRow() reads to the end
// and last() is used; an empty result is left alone.
void DataSet::setRecNoOrLast(int recNo)
{
    checkBrowseMode();
    if (reachRow(std::max(recNo, 1) - 1))
        setRecNo(std::max(recNo, 1));
    else if (!m_rows.empty())
        last();
}

// ---------------------------------------------------------------- values

QVariant DataSet::currentValue(int field) const
{
    const Row* row = currentRow();
    return row ? row->values.value(field) : QVariant();
}

QVariant DataSet::currentOldValue(int field) const
{
    const Row* row = currentRow();
    return row ? row->old.value(field) : QVariant();
}

// Fetched rows start with an empty blobModified, hence the size test before at().
bool DataSet::currentBlobModified(int field) const
{
    const Row* row = currentRow();
    return row && field < row->blobModified.size() && row->blobModified.at(field);
}

void DataSet::setCurrentValue(int field, const QVariant& value)
{
    requireEditing();
    Row& row = *currentRow();
    row.values[field] = value;
    if (m_fields.at(field)->isBlob()) {
        if (row.blobModified.size() < row.values.size())
            row.blobModified.resize(row.values.size());
        row.blobModified[field] = true;
    }
    // Set before the listeners and onChange run, so that they already see the record as modified.
    m_modified = true;
    Field* f = m_fields.at(field).get();
    notifyField(f);
    if (f->onChange)
        f->onChange(*f);
}

// ---------------------------------------------------------------- controls

void DataSet::disableControls() { ++m_disableCount; }

// Calls nest, and only the one that brings the count back to 0 sends the signal: one dataChanged
// for however many were held back. A surplus call is ignored.
void DataSet::enableControls()
{
    if (m_disableCount > 0 && --m_disableCount == 0 && m_pendingNotify) {
        m_pendingNotify = false;
        notifyData();
    }
}

void DataSet::attachSource(DataSource* source)
{
    if (!m_sources.contains(source))
        m_sources.append(source);
}

void DataSet::detachSource(DataSource* source) { m_sources.removeAll(source); }

void DataSet::toSources(const std::function<void(DataSource&)>& signal, bool evenWhenDisabled)
{
    if (m_disableCount > 0 && !evenWhenDisabled) {
        m_pendingNotify = true;
        return;
    }
    const auto sources = m_sources; // a listener may detach while we walk
    for (const auto& s : sources)
        if (s && s->enabled())
            signal(*s);
}

void DataSet::notifyData()
{
    toSources([](DataSource& s) { emit s.dataChanged(); });
}

void DataSet::notifyState()
{
    toSources([](DataSource& s) { emit s.stateChanged(); }, true);
}

void DataSet::notifyField(Field* field)
{
    toSources([field](DataSource& s) { emit s.fieldChanged(field); });
}

void DataSet::notifyUpdateRecord()
{
    // While controls are disabled they hold no pending text, so there is nothing to collect.
    if (m_disableCount == 0)
        toSources([](DataSource& s) { emit s.updateRecord(); });
}

} // namespace vorne::data
