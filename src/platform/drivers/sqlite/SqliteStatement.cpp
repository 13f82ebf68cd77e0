#include "drivers/sqlite/SqliteStatement.h"

#include <QDeadlineTimer>
#include <cstring>

#include <sqlite3.h>

#include <algorithm>

#include "drivers/sqlite/SqliteConnection.h"
#include "drivers/sqlite/SqliteDateText.h"
#include "drivers/sqlite/SqliteErrors.h"
#include "drivers/sqlite/SqliteValues.h"

namespace vorne::db::sqlite {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(std::shared_ptr<SqliteConnection> connection,
                                 std::shared_ptr<const Translation> translation, QString poolKey)
    : m_connection(std::move(connection)), m_poolKey(std::move(poolKey))
{
    m_p.translation = std::move(translation);
    sqlite3* db = m_connection->nativeHandle();
    for (const QByteArray& sql : m_p.translation->statements) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, &tail);
        m_p.statements.emplace_back(raw);
        if (rc != SQLITE_OK)
            fail(nullptr, rc);
        // The engine stops at a NUL or after one statement: what it did not read would be lost
        // without a word, so a statement not prepared whole is refused.
        const qsizetype read = tail ? tail - sql.constData() : sql.size();
        const bool restIsBlank = std::all_of(sql.cbegin() + read, sql.cend(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
        if (!raw || !restIsBlank)
            throw DatabaseError(QStringLiteral("ORA-00933: SQL command not properly ended (o comando não pôde ser lido por inteiro)"),
                                933, m_p.translation->shownSql);
    }
    readColumns();
    m_values.resize(m_p.translation->parameterNames.size());
}

SqliteStatement::SqliteStatement(std::shared_ptr<SqliteConnection> connection, Prepared prepared, QString poolKey)
    : m_connection(std::move(connection)), m_p(std::move(prepared)), m_poolKey(std::move(poolKey))
{
    m_values.resize(m_p.translation->parameterNames.size());
}

SqliteStatement::~SqliteStatement()
{
    setCursor(false);
    if (!m_poolKey.isEmpty())
        m_connection->keepPrepared(m_poolKey, std::move(m_p));
}

void SqliteStatement::readColumns()
{
    m_p.names.clear();
    m_p.declTypes.clear();
    m_p.kinds.clear();
    if (m_p.translation->block || m_p.statements.empty())
        return;
    sqlite3_stmt* main = m_p.statements.front().get();
    m_p.reprepares = sqlite3_stmt_status(main, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int columns = sqlite3_column_count(main);
    m_p.kinds.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        m_p.names.append(QString::fromUtf8(sqlite3_column_name(main, i)));
        const QString declType = QString::fromUtf8(sqlite3_column_decltype(main, i)).toUpper();
        m_p.declTypes.append(declType);
        m_p.kinds.push_back(declType.isEmpty()                 ? ColumnKind::Expression
                            : declType.startsWith(QLatin1String("DATE")) || declType.startsWith(QLatin1String("TIMESTAMP"))
                                ? ColumnKind::Date
                                : ColumnKind::Other);
    }
}

void SqliteStatement::fail(sqlite3_stmt* statement, int rc)
{
    // Read the message before anything else runs on the connection.
    const DatabaseError error = engineError(m_connection->nativeHandle(), rc, m_p.translation->shownSql);
    if (statement)
        sqlite3_reset(statement);
    throw error;
}

void SqliteStatement::bind(int index, const QVariant& value)
{
    if (index < 0 || index >= m_values.size())
        throw DatabaseError(QStringLiteral("parameter index %1 out of range").arg(index), SQLITE_RANGE,
                            m_p.translation->shownSql);
    m_values[index] = value;
}

void SqliteStatement::bindAll(sqlite3_stmt* statement)
{
    // Parameters are written ?N, N the position in parameterNames: each statement of a block binds
    // the ones it uses.
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i) {
        const int rc = SqliteValues::bind(statement, i, i <= m_values.size() ? m_values[i - 1] : QVariant());
        if (rc != SQLITE_OK)
            fail(statement, rc);
    }
}

bool SqliteStatement::step()
{
    sqlite3_stmt* main = m_p.statements.front().get();
    if (!m_started) {
        m_started = true;
        m_done = false;
        m_rowsAffected = 0;
        m_rowsGiven = 0;
        if (m_p.translation->block) {
            m_done = true;
            if (!m_connection->inTransaction())
                m_connection->parkCursors();
            runBlock();
            return false;
        }
        m_connection->countStatement(m_p.translation->shownSql);
        if (!sqlite3_stmt_readonly(main) && !m_connection->inTransaction())
            m_connection->parkCursors();
        bindAll(main);
    }
    if (m_done)
        return false;
    if (m_parked && !resume())
        return false;
    int rc = engineStep(main);
    // A sequence's NEXTVAL writes from inside a statement that began as a read, where the engine
    // cannot wait for the write lock: before it gave a row, the statement waits for another
    // connection's write to end, as a write does, and runs again.
    for (QDeadlineTimer wait(m_connection->busyTimeout());
         isBusy(rc) && m_rowsGiven == 0 && m_p.translation->writesFromRead && !m_connection->inTransaction()
         && !wait.hasExpired();) {
        sqlite3_reset(main);
        try {
            m_connection->waitForWriteLock();
        } catch (const DatabaseError& e) {
            if (!e.busy())
                throw;
            break; // still busy past the wait: the statement's own busy error below
        }
        rc = engineStep(main);
    }
    // The engine prepares a statement again when the schema changed: its columns may have too.
    if (sqlite3_stmt_status(main, SQLITE_STMTSTATUS_REPREPARE, 0) != m_p.reprepares)
        readColumns();
    if (rc == SQLITE_ROW) {
        ++m_rowsGiven;
        if (!m_cursor && sqlite3_stmt_readonly(main))
            setCursor(true);
        return true;
    }
    m_done = true;
    setCursor(false);
    if (rc != SQLITE_DONE)
        fail(main, rc);
    if (!sqlite3_stmt_readonly(main))
        m_rowsAffected = sqlite3_changes64(m_connection->nativeHandle());
    return false;
}

int SqliteStatement::engineStep(sqlite3_stmt* statement)
{
    m_stepping = true;
    const int rc = sqlite3_step(statement);
    m_stepping = false;
    return rc;
}

void SqliteStatement::setCursor(bool open)
{
    if (open == m_cursor)
        return;
    m_cursor = open;
    if (open)
        m_connection->cursorOpened(this);
    else
        m_connection->cursorClosed(this);
}

void SqliteStatement::park()
{
    sqlite3_stmt* main = m_p.statements.front().get();
    m_parkedRow.clear();
    for (int i = 0; i < columnCount(); ++i)
        m_parkedRow.append(value(i));
    sqlite3_reset(main); // bindings stay
    m_parked = true;
    setCursor(false);
}

bool SqliteStatement::resume()
{
    sqlite3_stmt* main = m_p.statements.front().get();
    const QVariantList parked = std::move(m_parkedRow);
    m_parked = false;
    m_parkedRow.clear();
    // The write that parked the query may have added or taken rows before the one it stood on (a
    // record of the list deleted by this clerk): that row is looked for by its values near its old
    // place, and only when it is not there (it changed itself) by its place.
    constexpr qint64 kWindow = 1000;
    const qint64 given = m_rowsGiven;
    for (qint64 position = 1; position <= given + kWindow; ++position) {
        const int rc = engineStep(main);
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) {
                m_done = true;
                fail(main, rc);
            }
            break;
        }
        if (position < given - kWindow)
            continue;
        bool same = true;
        for (int i = 0; i < parked.size() && same; ++i)
            same = value(i) == parked.at(i);
        if (same) {
            m_rowsGiven = position;
            setCursor(true);
            return true;
        }
    }
    sqlite3_reset(main);
    for (qint64 k = 0; k < given; ++k) {
        const int rc = engineStep(main);
        if (rc == SQLITE_ROW)
            continue;
        m_done = true;
        if (rc != SQLITE_DONE)
            fail(main, rc);
        return false; // the result is shorter now than the rows already given
    }
    setCursor(true);
    return true;
}

void SqliteStatement::runToEnd(sqlite3_stmt* statement)
{
    m_connection->countStatement(m_p.translation->shownSql);
    bindAll(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(statement, rc);
    if (!sqlite3_stmt_readonly(statement))
        m_rowsAffected += sqlite3_changes64(m_connection->nativeHandle());
    sqlite3_reset(statement);
}

void SqliteStatement::runBlock()
{
    sqlite3* db = m_connection->nativeHandle();
    auto savepoint = [&](const char* sql) {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(nullptr, rc);
    };
    savepoint("SAVEPOINT vorne_block");
    try {
        for (const StatementPtr& statement : m_p.statements)
            runToEnd(statement.get());
    } catch (...) {
        // Undo the whole block; the statement's own error is what the caller must see, so a
        // failure of the undo itself is not reported over it.
        sqlite3_exec(db, "ROLLBACK TO vorne_block; RELEASE vorne_block", nullptr, nullptr, nullptr);
        throw;
    }
    savepoint("RELEASE vorne_block");
}

void SqliteStatement::reset()
{
    setCursor(false);
    m_parked = false;
    m_parkedRow.clear();
    for (const StatementPtr& statement : m_p.statements)
        sqlite3_reset(statement.get());
    m_started = false;
    m_done = false;
}

QVariant SqliteStatement::textValue(int column, const char* text, int length) const
{
    const ColumnKind kind = m_p.kinds[column];
    if (kind != ColumnKind::Other) {
        QDateTime date;
        if (m_dates.parse(text, length, date, kind == ColumnKind::Date))
            return date;
    }
    return QString::fromUtf8(text, length);
}

QVariant SqliteStatement::value(int column) const
{
    if (m_parked)
        return m_parkedRow.value(column);
    sqlite3_stmt* main = m_p.statements.front().get();
    switch (sqlite3_column_type(main, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(main, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(main, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(main, column));
        const int length = sqlite3_column_bytes(main, column);
        constexpr int kShortText = 64; // longer texts seldom repeat; comparing them would only cost
        if (length > kShortText)
            return textValue(column, text, length);
        if (qsizetype(m_lastText.size()) != m_p.names.size())
            m_lastText.assign(size_t(m_p.names.size()), {});
        LastText& last = m_lastText[size_t(column)];
        if (last.bytes.size() != size_t(length) || std::memcmp(last.bytes.data(), text, size_t(length)) != 0) {
            last.bytes.assign(text, size_t(length)); // reuses its buffer: no allocation per row
            last.value = textValue(column, text, length);
        }
        return last.value;
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(main, column)), sqlite3_column_bytes(main, column));
    default:
        return {};
    }
}

} // namespace vorne::db::sqlite
