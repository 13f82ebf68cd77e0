// Reading rows by position, bookmarks and locate of DataSet.
#include "data/DataSet.h"

#include <QScopeGuard>

#include <algorithm>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/UpdateSql.h"

namespace vorne::data {

namespace {

// Values compare by class: numbers as numbers, texts with the locate options.
bool sameValue(const QVariant& a, const QVariant& b, const LocateOptions& o, bool isText)
{
    // A null matches only another null, so locating a null finds rows where the field is empty,
    // with or without partialKey.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isText) {
        const QString x = a.toString();
        const QString y = b.toString();
        const auto cs = o.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // The order matters for partialKey: `a` is the row's value and `b` the wanted text, so
        // wanting "Mar" finds "Maria" but not "Omar".
        return o.partialKey ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
    }
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    bool okA = false, okB = false;
    // Both sides must read as numbers to compare as numbers, so an integer 5 equals a double 5.0;
    // otherwise their texts decide.
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}
} // namespace

// ---------------------------------------------------------------- rows by position

QVariant DataSet::valueAt(int row, int field) const
{
    // Looks only at rows already in m_rows and reads nothing further from the cursor.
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
    // 0 stands for "no row", which is why bookmarkValid refuses it before looking it up.
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].id : 0;
}

// ---------------------------------------------------------------- bookmarks and locate

int DataSet::indexOf(Bookmark bookmark) const
{
    // The id-to-position map is built on first use. Code that adds, removes or reorders rows must
    // clear m_bookmarkIndexValid, or lookups return old positions.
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
    // Runs before the lookup, so the index is taken from the rows as they stand afterwards.
    checkBrowseMode();
    const int index = indexOf(bookmark);
    if (index < 0)
        throw Exception(Catalogue::tr("Registro não encontrado"));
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
        // A field with no value given for it gets an invalid QVariant, which is null and so
        // matches only null.
        const QVariant v = values.value(i);
        // Texts stay as given, since convert() would turn an empty one into null. The rest is
        // converted once here, so a value of the wrong kind throws before any row is searched.
        wanted << (text[i] || v.isNull() ? v : m_fields[indexes[i]]->convert(v));
    }
    const auto matches = [&](int r) {
        for (int i = 0; i < indexes.size(); ++i)
            if (!sameValue(m_rows[r].values.value(indexes[i]), wanted[i], options, text[i]))
                return false;
        return true;
    };
    int found = -1;
    {
        // The rows read first, then on through the rest of the result; the grids hear of the rows
        // read once, after the search.
        disableControls();
        const auto enable = qScopeGuard([this] { enableControls(); });
        // reachRow(r) has to come before matches(r), which indexes m_rows directly. Testing
        // `found` first stops the reading at the first match.
        for (int r = 0; found < 0 && reachRow(r); ++r)
            if (matches(r))
                found = r;
    }
    // A failed search fires no scroll handler and leaves the current record where it was.
    if (found < 0)
        return false;
    fire(beforeScroll, *this);
    setCurrent(found);
    m_bof = m_eof = false;
    fire(afterScroll, *this);
    return true;
}

} // namespace vorne::data
