#include "data/DataSet.h"

#include <algorithm>

#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/UpdateSql.h"

namespace vorne::data {

namespace {
const QString kNotEditing = QStringLiteral("O conjunto de dados não está em modo de edição ou inserção");
const QString kInactive = QStringLiteral("Operação não permitida com o conjunto de dados fechado");
const QString kReadOnly = QStringLiteral("Não é possível modificar um conjunto de dados somente leitura");
const QString kEmpty = QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio");

// Values compare by class: numbers as numbers, texts with the locate options.
bool sameValue(const QVariant& a, const QVariant& b, const LocateOptions& o, bool isText)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isText) {
        const QString x = a.toString();
        const QString y = b.toString();
        const auto cs = o.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return o.partialKey ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
    }
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}
} // namespace

DataSet::DataSet(QObject* parent) : QObject(parent) {}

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
    openCursor(columns, values);
    buildFields(columns, values);
    m_rows.clear();
    m_rows.reserve(values.size());
    for (auto& v : values) {
        Row row;
        row.id = m_nextBookmark++;
        for (int i = 0; i < int(m_fields.size()) && i < v.size(); ++i) {
            QVariant& cell = v[i];
            if (!cell.isNull() && m_fields[i]->dataType() != FieldType::String)
                cell = m_fields[i]->convert(cell);
        }
        row.values = std::move(v);
        row.old = row.values;
        m_rows.push_back(std::move(row));
    }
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

void DataSet::close()
{
    if (!active())
        return;
    fire(beforeClose, *this);
    m_state = DataSetState::Inactive;
    closeCursor();
    m_rows.clear();
    m_deletedRows.clear();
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
        QVariant sample;
        for (std::size_t r = 0; r < rows.size() && r < 50 && sample.isNull(); ++r)
            sample = rows[r].value(i);
        QString name = columns[i].name;
        for (int n = 1; m_fieldIndex.contains(name.toUpper()); ++n)
            name = columns[i].name + '_' + QString::number(n);
        FieldOptions& options = m_fieldOptions[name.toUpper()];
        m_fields.push_back(std::make_unique<Field>(*this, i, name, fieldTypeOf(columns[i].declaredType, sample),
                                                   fieldSizeOf(columns[i].declaredType), &options));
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
        throw Exception(QStringLiteral("Campo '%1' não encontrado").arg(name));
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
        throw Exception(kInactive);
}

void DataSet::requireEditing() const
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw Exception(kNotEditing);
}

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
    fire(beforeScroll, *this);
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
    fire(afterScroll, *this);
}

void DataSet::next()
{
    checkBrowseMode();
    if (m_current + 1 < int(m_rows.size())) {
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
    if (recNo < 1 || recNo > int(m_rows.size()))
        return;
    fire(beforeScroll, *this);
    setCurrent(recNo - 1);
    m_bof = m_eof = false;
    fire(afterScroll, *this);
}

// ---------------------------------------------------------------- editing

bool DataSet::canModify() const { return !m_readOnly && (m_cachedUpdates || m_updateObject); }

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

void DataSet::beginInsert(int position)
{
    checkBrowseMode();
    if (!canModify())
        throw Exception(kReadOnly);
    fire(beforeInsert, *this);
    fire(beforeScroll, *this);
    if (position < 0 || position > int(m_rows.size()))
        position = int(m_rows.size());
    Row row;
    row.id = m_nextBookmark++;
    row.values.resize(int(m_fields.size()));
    row.blobModified.resize(int(m_fields.size()));
    row.status = UpdateStatus::Inserted;
    m_rows.insert(m_rows.begin() + position, std::move(row));
    m_bookmarkIndexValid = false;
    m_insertIndex = position;
    m_current = position;
    m_bof = m_eof = false;
    m_state = DataSetState::Insert;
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
    m_modified = false;
    notifyState();
    notifyData();
    fire(afterInsert, *this);
    fire(afterScroll, *this);
}

void DataSet::insert()
{
    requireActive();
    checkBrowseMode();
    beginInsert(m_current < 0 ? 0 : m_current);
}

void DataSet::append()
{
    requireActive();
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
        throw Exception(kReadOnly);
    fire(beforeEdit, *this);
    m_editBackup = *currentRow();
    m_state = DataSetState::Edit;
    m_modified = false;
    notifyState();
    fire(afterEdit, *this);
}

void DataSet::post()
{
    requireActive();
    notifyUpdateRecord();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(beforePost, *this);
    for (const auto& f : m_fields)
        if (f->required() && f->isNull())
            throw Exception(QStringLiteral("O campo '%1' deve ter um valor").arg(f->displayLabel()));
    Row& row = *currentRow();
    if (m_cachedUpdates) {
        if (row.status == UpdateStatus::Unmodified) {
            row.status = UpdateStatus::Modified;
        }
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
        throw Exception(kEmpty);
    checkBrowseMode();
    if (!canModify())
        throw Exception(kReadOnly);
    fire(beforeDelete, *this);
    fire(beforeScroll, *this);
    Row& row = m_rows[m_current];
    if (m_cachedUpdates) {
        if (row.status != UpdateStatus::Inserted) {
            Row deleted = row;
            deleted.status = UpdateStatus::Deleted;
            if (deleted.changeOrder == 0)
                deleted.changeOrder = ++m_changeCounter;
            m_deletedRows.push_back(std::move(deleted));
        }
    } else {
        applyRow(row, UpdateKind::Delete);
    }
    m_rows.erase(m_rows.begin() + m_current);
    m_bookmarkIndexValid = false;
    m_current = std::min(m_current, int(m_rows.size()) - 1);
    m_eof = m_rows.empty();
    m_bof = m_current <= 0;
    notifyData();
    fire(afterDelete, *this);
    fire(afterScroll, *this);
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
    m_modified = true;
    Field* f = m_fields.at(field).get();
    notifyField(f);
    if (f->onChange)
        f->onChange(*f);
}

// ---------------------------------------------------------------- rows by position

QVariant DataSet::valueAt(int row, int field) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return m_rows[row].values.value(field);
}

QString DataSet::displayTextAt(int row, int field) const
{
    if (field < 0 || field >= int(m_fields.size()))
        return {};
    return m_fields[field]->displayTextOf(valueAt(row, field));
}

Bookmark DataSet::bookmarkAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].id : 0;
}

// ---------------------------------------------------------------- bookmarks and locate

int DataSet::indexOf(Bookmark bookmark) const
{
    if (!m_bookmarkIndexValid) {
        m_bookmarkIndex.clear();
        m_bookmarkIndex.reserve(int(m_rows.size()));
        for (int i = 0; i < int(m_rows.size()); ++i)
            m_bookmarkIndex.insert(m_rows[i].id, i);
        m_bookmarkIndexValid = true;
    }
    return m_bookmarkIndex.value(bookmark, -1);
}

Bookmark DataSet::bookmark() const
{
    const Row* row = currentRow();
    return row ? row->id : 0;
}

bool DataSet::bookmarkValid(Bookmark bookmark) const { return bookmark != 0 && indexOf(bookmark) >= 0; }

void DataSet::gotoBookmark(Bookmark bookmark)
{
    checkBrowseMode();
    const int index = indexOf(bookmark);
    if (index < 0)
        throw Exception(QStringLiteral("Registro não encontrado"));
    fire(beforeScroll, *this);
    setCurrent(index);
    m_bof = m_eof = false;
    fire(afterScroll, *this);
}

bool DataSet::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options)
{
    checkBrowseMode();
    const QStringList names = fieldNames.split(';', Qt::SkipEmptyParts);
    QVector<int> indexes;
    QVector<bool> text;
    for (const QString& n : names) {
        Field* f = fieldByName(n.trimmed());
        indexes << f->index();
        text << (f->isString() || f->dataType() == FieldType::Memo);
    }
    QVariantList wanted;
    for (int i = 0; i < indexes.size(); ++i) {
        const QVariant v = values.value(i);
        wanted << (text[i] || v.isNull() ? v : m_fields[indexes[i]]->convert(v));
    }
    for (int r = 0; r < int(m_rows.size()); ++r) {
        bool match = true;
        for (int i = 0; i < indexes.size() && match; ++i)
            match = sameValue(m_rows[r].values.value(indexes[i]), wanted[i], options, text[i]);
        if (match) {
            fire(beforeScroll, *this);
            setCurrent(r);
            m_bof = m_eof = false;
            fire(afterScroll, *this);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- cached updates

void DataSet::setCachedUpdates(bool cached)
{
    if (m_cachedUpdates == cached)
        return;
    if (active())
        throw Exception(QStringLiteral("Não é possível alterar as atualizações em cache com o conjunto de dados aberto"));
    m_cachedUpdates = cached;
}

void DataSet::setUpdateObject(UpdateSql* updateObject) { m_updateObject = updateObject; }

bool DataSet::updatesPending() const
{
    if (!m_deletedRows.empty())
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

void DataSet::applyRow(Row& row, UpdateKind kind)
{
    if (!m_updateObject)
        throw Exception(QStringLiteral("Nenhum objeto de atualização definido para o conjunto de dados"));
    m_updateObject->apply(kind, connection(), [&](const QString& name, bool old) -> QVariant {
        const auto it = m_fieldIndex.constFind(name.toUpper());
        if (it == m_fieldIndex.constEnd())
            return {};
        return old ? row.old.value(*it) : row.values.value(*it);
    });
}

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
    std::vector<std::pair<quint64, std::pair<Row*, UpdateKind>>> pending;
    for (Row& r : m_rows)
        if (r.status != UpdateStatus::Unmodified)
            pending.push_back({r.changeOrder, {&r, r.status == UpdateStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify}});
    for (Row& r : m_deletedRows)
        pending.push_back({r.changeOrder, {&r, UpdateKind::Delete}});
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
        r.values = r.old;
        r.status = UpdateStatus::Unmodified;
        r.changeOrder = 0;
        r.blobModified.fill(false);
        kept.push_back(std::move(r));
    }
    std::sort(kept.begin(), kept.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    m_rows = std::move(kept);
    m_deletedRows.clear();
    m_bookmarkIndexValid = false;
    m_current = m_rows.empty() ? -1 : std::clamp(m_current, 0, int(m_rows.size()) - 1);
    m_eof = m_rows.empty();
    notifyData();
}

// ---------------------------------------------------------------- controls

void DataSet::disableControls() { ++m_disableCount; }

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
