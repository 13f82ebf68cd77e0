/*
 * Runs the library's Oracle SQL on one sqlite3 handle. open() makes the handle and sets it up;
 * prepare() then brings the column guards up to date and hands out a SqliteStatement, built from a
 * pooled prepared one or from a cached translation. Work that writes first parks the queries still
 * standing in their results. SYSDATE, sequences and routines are engine functions whose user data
 * leads back to this object, so a running statement can re-enter the connection. Failures leave as
 * DatabaseError, or as the calling statement's error when they arise inside an engine function.
 */
#include "drivers/sqlite/SqliteConnection.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "core/SqlQuoting.h"

#include "drivers/sqlite/OracleFunctions.h"
#include "drivers/sqlite/SqliteColumnGuards.h"
#include "drivers/sqlite/SqliteDateText.h"
#include "drivers/sqlite/SqliteErrors.h"
#include "drivers/sqlite/SqliteStatement.h"
#include "drivers/sqlite/SqliteValues.h"

namespace vorne::db::sqlite {

namespace {

// Translations kept per connection; the library's statements are far fewer, user filters add more.
constexpr qsizetype kTranslationCacheLimit = 1000;
// Prepared statements kept for reuse, over all texts.
constexpr std::size_t kPreparedLimit = 100;

QString engineMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

} // namespace

void SqliteConnection::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::shared_ptr<SqliteConnection> SqliteConnection::open(const QString& path, RoutineRegistryPtr routines, bool create,
                                                        const QStringList& requiredTables)
{
    // The engine can hand back a handle even when opening fails: its message is read first, then
    // it is closed. Without a handle the text comes from the code alone, and closing null does
    // nothing.
    sqlite3* db = nullptr;
    // One thread uses a connection (the GUI thread): the engine's own locking would only cost time.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? engineMessage(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(QStringLiteral("%1: %2").arg(message, path), rc);
    }
    // From here the shared pointer owns the handle, so an exception in any later step closes it. A
    // null registry is replaced by an empty one because configure() goes through it.
    std::shared_ptr<SqliteConnection> connection(new SqliteConnection(db, routines ? std::move(routines)
                                                                                   : std::make_shared<const RoutineRegistry>()));
    connection->configure();
    if (path != QLatin1String(":memory:")) {
        try {
            connection->configureFile(requiredTables);
        } catch (const DatabaseError& e) {
            // A missing required table arrives here as SQLITE_NOTADB, so the user reads the
            // damaged-or-foreign-file text with the path, and the "file lacks" wording is dropped.
            // Codes without a fault text keep their own message before the path.
            const QString fault = engineFaultText(e.code());
            throw DatabaseError(fault.isEmpty() ? QStringLiteral("%1: %2").arg(e.message(), path)
                                                : QStringLiteral("%1 Arquivo: %2").arg(fault, path),
                                e.code(), {}, e.busy());
        }
    }
    // Comes after configureFile(), so a file refused there gains no tables.
    if (create)
        connection->createDictionary();
    return connection;
}

// The translator holds a raw pointer to the registry and a callback on this object. m_routines is
// declared before m_translator, so it is already set when its pointer is taken; keep that order in
// the class.
SqliteConnection::SqliteConnection(sqlite3* db, RoutineRegistryPtr routines)
    : m_db(db),
      m_routines(std::move(routines)),
      m_translator({m_routines.get(), [this](const QString& name) { return objectExists(name); }})
{
}

// The members would be destroyed only after this body, that is after the close. Finalizing the
// kept statements first lets the close release the engine at once when no other statement is
// alive.
SqliteConnection::~SqliteConnection()
{
    m_nextval.reset();
    m_schemaVersion.reset();
    m_prepared.clear();
    // close_v2: statements still alive keep the engine open until they are finalized.
    sqlite3_close_v2(m_db);
}

void SqliteConnection::configure()
{
    // Results now carry the detailed code in their upper bits, so comparisons with a primary code
    // such as SQLITE_BUSY must mask the low byte, as isBusy() does.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kDefaultBusyTimeoutMs);
    // With the old leniency on, a misspelled "X" that matches no column would quietly be read as
    // the text 'X' instead of failing.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    execute("PRAGMA foreign_keys = ON");
    execute("PRAGMA case_sensitive_like = ON");

    OracleFunctions::registerOn(m_db);
    // None of these functions is registered as deterministic, so the engine may not fold calls
    // into one constant; NEXTVAL depends on that to give a new number for each call.
    sqlite3_create_function_v2(m_db, "vorne_sysdate", 0, SQLITE_UTF8, this, sysdateFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "vorne_nextval", 1, SQLITE_UTF8, this, nextvalFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "vorne_currval", 1, SQLITE_UTF8, this, currvalFunction, nullptr, nullptr, nullptr);
    for (const Routine& routine : m_routines->all()) {
        // The engine keeps the binding's address. Each binding has its own allocation, so the
        // address holds while the vector grows. The -1 lets any number of arguments through;
        // routineFunction checks the count.
        m_bindings.push_back(std::make_unique<RoutineBinding>(RoutineBinding{this, &routine}));
        sqlite3_create_function_v2(m_db, OracleTranslator::functionName(routine.name).constData(), -1, SQLITE_UTF8,
                                   m_bindings.back().get(), routineFunction, nullptr, nullptr, nullptr);
    }
}

void SqliteConnection::configureFile(const QStringList& requiredTables)
{
    // Reading the schema refuses, here and clearly, a file that is not a database or whose first
    // pages are damaged, instead of at some later statement.
    execute("SELECT COUNT(*) FROM sqlite_master");
    // Before the journal mode below rewrites the file's header: a file that is not ours stays
    // as it was.
    for (const QString& table : requiredTables) {
        // A view satisfies the requirement as well as a table, and an empty list checks nothing.
        if (!objectExists(table))
            throw DatabaseError(QStringLiteral("file lacks %1").arg(table), SQLITE_NOTADB);
    }
    // Write-ahead log: the host, the plug-in and the SQL shell read while one of them writes, and
    // a commit is one append, whole or absent after a crash. Synchronous FULL syncs the log on
    // every commit, so a commit the user saw survives a power failure too (NORMAL could lose the
    // last ones).
    execute("PRAGMA journal_mode = WAL");
    // Unlike the journal mode, this setting is not stored in the file, so each connection has to
    // make it again.
    execute("PRAGMA synchronous = FULL");
}

void SqliteConnection::createSessionTable(const QString& oracleName, const QString& oracleColumns)
{
    const QString sql = QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(sqlQuotedIdentifier(oracleName.toUpper()), oracleColumns);
    execute(sql.toUtf8().constData());
}

// Zero or a negative value turns the waiting off: a locked database then fails at once.
void SqliteConnection::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    sqlite3_busy_timeout(m_db, milliseconds);
}

// An empty immediate transaction: BEGIN waits for the write lock up to the busy timeout and COMMIT
// gives it back. Call it outside a transaction, since the engine refuses a nested BEGIN.
void SqliteConnection::waitForWriteLock()
{
    begin();
    commit();
}

// Runs a whole script, discarding any rows and stopping at the first error; statements before that
// one keep their effect unless a transaction surrounds them. The engine allocates the error text,
// so it is copied and freed before the throw. A busy database gives the Portuguese sentence
// followed by "(database is locked)".
void SqliteConnection::execute(const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString engine = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        const QString fault = engineFaultText(rc);
        throw DatabaseError(fault.isEmpty() ? engine : fault + QStringLiteral(" (") + engine + u')', rc, QString::fromUtf8(sql),
                            isBusy(rc));
    }
}

// Compares the main schema's version number with the one last guarded and rebuilds the triggers
// when they differ. Temporary triggers do not change that number, so building them does not call
// for another round. A schema change made inside a transaction is picked up by a later prepare()
// outside it.
void SqliteConnection::guardColumns()
{
    if (!m_schemaVersion) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(m_db, "PRAGMA main.schema_version", -1, &raw, nullptr);
        m_schemaVersion.reset(raw);
    }
    if (!m_schemaVersion || inTransaction())
        return;
    const int version = sqlite3_step(m_schemaVersion.get()) == SQLITE_ROW ? sqlite3_column_int(m_schemaVersion.get(), 0) : -1;
    // Ends the read at once; left standing, the statement would hold a read snapshot of the file.
    sqlite3_reset(m_schemaVersion.get());
    if (version == m_guardedSchemaVersion)
        return;
    const QByteArray script = (columnGuardStatements(m_db).join(QStringLiteral(";\n")) + u';').toUtf8();
    execute(script.constData());
    // Recorded after the script has succeeded, so if it throws, the next call tries again.
    m_guardedSchemaVersion = version;
}

// Tries the pool first, then the translation cache, then a fresh translation. Tables made through
// execute(), such as the dictionary, are also noticed here, because their creation changes the
// schema version.
std::unique_ptr<Statement> SqliteConnection::prepare(const QString& sql)
{
    // A script of schema statements is guarded once, at the first statement after it.
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|DROP|ALTER)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!ddl.match(sql).hasMatch())
        guardColumns();
    // The prepared statements leave the pool while in use, so two open statements of the same text
    // never share a cursor. The second one is prepared anew, and both can come back later, which
    // is why the pool is a multimap.
    if (const auto kept = m_prepared.find(sql); kept != m_prepared.end()) {
        SqliteStatement::Prepared prepared = std::move(kept->second);
        m_prepared.erase(kept);
        return std::make_unique<SqliteStatement>(shared_from_this(), std::move(prepared), sql);
    }
    auto translated = translation(sql);
    // A text holding a password is not kept beyond its statement.
    QString poolKey = translated->shownSql == sql ? sql : QString();
    return std::make_unique<SqliteStatement>(shared_from_this(), std::move(translated), std::move(poolKey));
}

// Takes ownership either way. A full pool turns the newcomer away rather than evicting an older
// text.
void SqliteConnection::keepPrepared(const QString& sql, SqliteStatement::Prepared prepared) noexcept
{
    if (m_prepared.size() >= kPreparedLimit)
        return; // finalized with `prepared`
    // A statement kept without a reset could hold its read snapshot open, and old bindings would
    // carry over to the next user of the text.
    for (const auto& statement : prepared.statements) {
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
    }
    try {
        m_prepared.emplace(sql, std::move(prepared));
    } catch (const std::bad_alloc&) {
        // Keeping is only a saving: without memory the statement is finalized instead.
    }
}

// Callers share ownership of the translation, so emptying the cache does not disturb statements
// still using one.
std::shared_ptr<const Translation> SqliteConnection::translation(const QString& sql)
{
    if (auto found = m_translations.value(sql))
        return found;
    auto translated = std::make_shared<const Translation>(m_translator.translate(sql));
    if (translated->shownSql != sql)
        return translated; // holds a password: not kept beyond its statement
    // The whole cache goes at once, as no order of use is tracked; texts still in use are simply
    // translated again.
    if (m_translations.size() >= kTranslationCacheLimit)
        m_translations.clear();
    m_translations.insert(sql, translated);
    return translated;
}

// Zero means no failure is planned. After failStatement(3) two statements pass, the third throws,
// and the counter rests at 0, so later ones run normally.
void SqliteConnection::countStatement(const QString& shownSql)
{
    if (m_failCountdown > 0 && --m_failCountdown == 0)
        throw DatabaseError(QStringLiteral("injected failure (failStatement)"), -1, shownSql);
}

// IMMEDIATE takes the write lock here, where the engine can wait for it. A plain BEGIN would put
// that off to the first write, which may fail as busy without waiting if something was read
// before.
void SqliteConnection::begin()
{
    parkCursors();
    execute("BEGIN IMMEDIATE");
}

void SqliteConnection::cursorOpened(SqliteStatement* statement) { m_cursors.push_back(statement); }

void SqliteConnection::cursorClosed(SqliteStatement* statement) noexcept
{
    std::erase(m_cursors, statement);
}

void SqliteConnection::parkCursors()
{
    const auto open = m_cursors; // parking takes each off the list
    for (SqliteStatement* statement : open)
        if (!statement->stepping())
            statement->park();
}
void SqliteConnection::commit() { execute("COMMIT"); }
void SqliteConnection::rollback() { execute("ROLLBACK"); }
// Autocommit is also off inside a transaction that a savepoint started.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }
void SqliteConnection::savepoint(const QString& name)
{
    // Outside a transaction SAVEPOINT starts one itself, so the standing queries are parked as in
    // begin(). It takes no write lock yet.
    if (!inTransaction())
        parkCursors();
    execute(("SAVEPOINT " + sqlQuotedIdentifier(name)).toUtf8().constData());
}
// Releasing the savepoint that started the transaction commits it; an inner one merely merges into
// its surroundings.
void SqliteConnection::releaseSavepoint(const QString& name) { execute(("RELEASE " + sqlQuotedIdentifier(name)).toUtf8().constData()); }
// The savepoint stays on the stack and the transaction stays open, so a release, commit or
// rollback must still follow.
void SqliteConnection::rollbackToSavepoint(const QString& name)
{
    execute(("ROLLBACK TO " + sqlQuotedIdentifier(name)).toUtf8().constData());
}

// Can be repeated on an existing file: the tables are made when absent and DUAL gets its row when
// it has none.
void SqliteConnection::createDictionary()
{
    execute("CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
            "INSERT INTO DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);"
            "CREATE TABLE IF NOT EXISTS \"SYS.SEQUENCES\" (NAME VARCHAR2(128) NOT NULL PRIMARY KEY,"
            " LAST_NUMBER NUMBER NOT NULL, INCREMENT_BY NUMBER DEFAULT 1 NOT NULL)");
}

void SqliteConnection::createSequence(const QString& name, qint64 start, qint64 increment)
{
    auto statement = prepare(QStringLiteral("INSERT INTO SYS.SEQUENCES (NAME, LAST_NUMBER, INCREMENT_BY) VALUES (:1, :2, :3)"));
    statement->bind(0, name.trimmed().toUpper());
    // nextValue() adds the increment before it returns, so the row starts one step back: start 100
    // with increment 10 stores 90, and the first NEXTVAL gives 100. A name already present
    // violates the primary key.
    statement->bind(1, start - increment);
    statement->bind(2, increment);
    statement->step();
}

QDateTime SqliteConnection::serverNow() const
{
    return QDateTime::currentDateTime().addSecs(m_clockOffset);
}

// Looks at the main schema's catalogue, so temporary tables are not found. The query runs afresh
// on each call and thus follows schema changes; any result but a row counts as absent.
bool SqliteConnection::objectExists(const QString& qualifiedName)
{
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE",
                       -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    SqliteValues::bind(raw, 1, qualifiedName);
    return sqlite3_step(raw) == SQLITE_ROW;
}

// Advances the sequence and reads the new number in one UPDATE with RETURNING, then remembers it
// for CURRVAL. Outside a transaction the update commits by itself.
QVariant SqliteConnection::nextValue(const QString& sequence)
{
    // Prepared at first use, since "SYS.SEQUENCES" need not exist when the connection opens. When
    // it is missing, preparing fails and the caller sees Oracle's unknown-sequence error.
    if (!m_nextval) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(m_db,
                                          "UPDATE \"SYS.SEQUENCES\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY"
                                          " WHERE NAME = ?1 RETURNING LAST_NUMBER",
                                          -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(raw);
            throw DatabaseError(QStringLiteral("ORA-02289: sequence does not exist: %1").arg(sequence), rc);
        }
        m_nextval.reset(raw);
    }
    if (!inTransaction())
        parkCursors();
    sqlite3_stmt* statement = m_nextval.get();
    SqliteValues::bind(statement, 1, sequence);
    // The engine makes the whole update before it returns the first row, so one step is enough.
    const int rc = sqlite3_step(statement);
    const QVariant value = rc == SQLITE_ROW ? SqliteValues::fromValue(sqlite3_column_value(statement, 0)) : QVariant();
    // Built even on success, because the reset below may replace the engine's message. The value
    // is likewise taken before the reset, which invalidates the column.
    const DatabaseError failure = engineError(m_db, rc, QString());
    sqlite3_reset(statement);
    if (rc == SQLITE_ROW) {
        m_currval.insert(sequence, value.toLongLong());
        return value;
    }
    // Done without a row means that no sequence has this name.
    if (rc == SQLITE_DONE)
        throw DatabaseError(QStringLiteral("ORA-02289: sequence does not exist: %1").arg(sequence), rc);
    throw failure;
}

// Answers from this connection's memory and not from the table, so numbers drawn by other
// connections do not show.
QVariant SqliteConnection::currentValue(const QString& sequence) const
{
    const auto it = m_currval.constFind(sequence);
    if (it == m_currval.constEnd())
        throw DatabaseError(QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session").arg(sequence));
    return *it;
}

// ---- engine functions -----------------------------------------------------------------------

namespace {

// Runs `body`, turning any exception into the statement's error with exactly its message (no
// exception may cross the engine's C frames).
template <typename Body>
void callGuarded(sqlite3_context* ctx, Body body)
{
    try {
        body();
    } catch (const DatabaseError& e) {
        // Setting the message also sets the code to the general SQLITE_ERROR, so the busy code has
        // to be put in after it.
        sqlite3_result_error(ctx, e.what(), -1);
        // A busy database stays busy for the statement that called (a sequence's NEXTVAL).
        if (e.busy())
            sqlite3_result_error_code(ctx, e.code());
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace

void SqliteConnection::sysdateFunction(sqlite3_context* ctx, int, sqlite3_value**)
{
    const auto* self = static_cast<SqliteConnection*>(sqlite3_user_data(ctx));
    const QByteArray text = SqliteDateText::format(self->serverNow());
    // The buffer dies with this call, so the engine is told to copy it.
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void SqliteConnection::nextvalFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    callGuarded(ctx, [&] {
        auto* self = static_cast<SqliteConnection*>(sqlite3_user_data(ctx));
        SqliteValues::setResult(ctx, self->nextValue(SqliteValues::fromValue(argv[0]).toString()));
    });
}

void SqliteConnection::currvalFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    callGuarded(ctx, [&] {
        const auto* self = static_cast<SqliteConnection*>(sqlite3_user_data(ctx));
        SqliteValues::setResult(ctx, self->currentValue(SqliteValues::fromValue(argv[0]).toString()));
    });
}

// Calls the registered routine with its arguments converted to QVariant and gives its result back
// to the engine.
void SqliteConnection::routineFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    callGuarded(ctx, [&] {
        const auto* binding = static_cast<RoutineBinding*>(sqlite3_user_data(ctx));
        const Routine& routine = *binding->routine;
        // The engine accepts any count here, so the limits are enforced by hand: with minArgs 1
        // and maxArgs 3, calls with 0 or 4 arguments are refused.
        if (argc < routine.minArgs || argc > routine.maxArgs)
            throw DatabaseError(QStringLiteral("ORA-06553: PLS-306: wrong number or types of arguments in call to '%1'")
                                    .arg(routine.name));
        QVariantList args;
        args.reserve(argc);
        for (int i = 0; i < argc; ++i)
            args.append(SqliteValues::fromValue(argv[i]));
        // The session map belongs to the connection, so what routines keep there lasts from one
        // statement to the next.
        RoutineContext context{*binding->connection, binding->connection->m_session};
        SqliteValues::setResult(ctx, routine.function(context, args));
    });
}

} // namespace vorne::db::sqlite
