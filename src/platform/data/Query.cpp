#include "data/Query.h"

#include <QHash>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Database.h"
#include "data/SqlText.h"

namespace vorne::data {

namespace {

// The parameters of a statement text, remembered per thread: a routine that builds the same query
// for every record (one per bill of a print run) would otherwise scan its text each time.
QStringList parameterNamesOf(const QString& sql)
{
    constexpr qsizetype kKept = 256;
    thread_local QHash<QString, QStringList> known;
    if (const auto it = known.constFind(sql); it != known.constEnd())
        return *it;
    QStringList names = parameterNamesIn(sql);
    if (known.size() >= kKept)
        known.clear();
    known.insert(sql, names);
    return names;
}

} // namespace

Query::Query(QObject* parent)
    : DataSet(parent), m_sql([this] {
          close();
          m_params.parse(parameterNamesOf(m_sql.text()));
      })
{
}

Query::~Query()
{
    if (m_attachedTo)
        m_attachedTo->detachDataSet(this);
}

void Query::setDatabaseName(const QString& name)
{
    close();
    m_databaseName = name;
}

Database& Query::database() const
{
    Database* db = Database::find(m_databaseName);
    if (!db)
        throw Exception(Catalogue::tr("Banco de dados '%1' não encontrado").arg(m_databaseName));
    return *db;
}

db::Connection& Query::connection() { return database().connection(); }

std::unique_ptr<db::Statement> Query::prepareStatement()
{
    const QString text = m_sql.text();
    if (text.trimmed().isEmpty())
        throw Exception(Catalogue::tr("Nenhum comando SQL informado"));
    auto statement = connection().prepare(text);
    const QStringList names = statement->parameterNames();
    for (int i = 0; i < names.size(); ++i) {
        const Param* p = m_params.findParam(names.at(i));
        if (!p || !p->bound())
            throw Exception(Catalogue::tr("Nenhum valor para o parâmetro '%1'").arg(names.at(i)));
        statement->bind(i, p->value());
    }
    return statement;
}

void Query::openCursor(std::vector<Column>& columns)
{
    m_cursor = prepareStatement();
    m_cursor->readInBlocks(fetchBlock());
    try {
        m_cursorHasRow = m_cursor->step();
    } catch (...) {
        m_cursor.reset();
        throw;
    }
    const int n = m_cursor->columnCount();
    columns.reserve(n);
    for (int i = 0; i < n; ++i)
        columns.push_back({m_cursor->columnName(i), m_cursor->columnDeclType(i)});
    Database& db = database();
    db.attachDataSet(this);
    m_attachedTo = &db;
}

bool Query::fetchRows(std::vector<QVector<QVariant>>& rows, int count)
{
    if (!m_cursor)
        return false;
    try {
        const int n = m_cursor->columnCount();
        // One row ahead: after a block, whether more rows follow is known.
        for (int k = 0; m_cursorHasRow && (count == 0 || k < count); ++k) {
            QVector<QVariant> row(n);
            QVariant* cells = row.data(); // one detach check per row, not one per cell
            for (int i = 0; i < n; ++i)
                cells[i] = m_cursor->value(i);
            rows.push_back(std::move(row));
            m_cursorHasRow = m_cursor->step();
        }
    } catch (...) {
        m_cursor.reset();
        throw;
    }
    if (m_cursorHasRow)
        return true;
    m_cursor.reset(); // the result is read: its statement goes back now, not at close
    return false;
}

void Query::closeCursor()
{
    m_cursor.reset();
    m_cursorHasRow = false;
    if (m_attachedTo)
        m_attachedTo->detachDataSet(this);
    m_attachedTo = nullptr;
}

void Query::execSql()
{
    auto statement = prepareStatement();
    while (statement->step()) {
    }
    m_rowsAffected = statement->rowsAffected();
}

} // namespace vorne::data
