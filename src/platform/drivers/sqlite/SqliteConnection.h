#pragma once
// The embedded back end: one SQLite file that speaks the library's Oracle SQL.
//
// Layout the translator relies on (see OracleTranslator): objects of the schemas VORNE, VORNE_VEN,
// VORNE_FIN, VORNE_MAT, VORNE_FIS and SYS are tables/views named "SCHEMA.OBJECT" in upper case;
// DUAL is a real one-row table; sequences are rows of "SYS.SEQUENCES"(NAME, LAST_NUMBER,
// INCREMENT_BY), LAST_NUMBER being the last number handed out. NEXTVAL takes part in the current
// transaction: a rollback gives the numbers back (Oracle never does; harmless here, since the
// rows that used them are rolled back too).
//
// Values: dates are stored as text 'YYYY-MM-DD HH:MM:SS' (SqliteDateText). Binding a QDateTime or
// QDate writes that text; an empty QString binds NULL (Oracle has no empty string). Columns
// declared DATE come back as QDateTime; so does a column without declared type (an expression:
// SYSDATE, NVL(date, ...), TO_DATE(...)) whose text has exactly the stored date form. Routines
// receive their arguments by the same rule.
//
// Statements are translated once per SQL text and cached (a role statement, which holds a password,
// never is); the engine's prepared statements of a text are kept too when their statement ends,
// reset and unbound, and serve the next statement of that text. The engine runs with foreign keys on, LIKE case-sensitive (as Oracle's) and
// double-quoted strings refused (a "X" is always a name). A file database runs with the
// write-ahead log and synchronous FULL (see configureFile), waits up to kDefaultBusyTimeoutMs for
// another writer, and a file that is not a database, or whose schema cannot be read, is refused
// at open. Faults of the disk, the memory or the file come as Portuguese messages (SqliteErrors).
// Texts and numbers too large for their declared VARCHAR2/CHAR/NUMBER are refused as Oracle
// refuses them (SqliteColumnGuards), guarded again after every change of the schema.
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariantHash>
#include <memory>
#include <unordered_map>
#include <vector>

#include "drivers/Connection.h"
#include "drivers/sqlite/OracleTranslator.h"
#include "drivers/sqlite/SqliteRoutines.h"
#include "drivers/sqlite/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace vorne::db::sqlite {

class SqliteConnection final : public Connection, public std::enable_shared_from_this<SqliteConnection> {
public:
    // Opens the file (":memory:" for a private in-memory database). With `create`, a missing file
    // is created and DUAL and "SYS.SEQUENCES" are added when absent. A file that lacks one of
    // `requiredTables` (an empty file, another program's database) is refused as not a database,
    // before anything in it changes. Throws DatabaseError.
    static std::shared_ptr<SqliteConnection> open(const QString& path, RoutineRegistryPtr routines, bool create = false,
                                                  const QStringList& requiredTables = {});
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::unique_ptr<Statement> prepare(const QString& sql) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;
    QString driverName() const override { return QStringLiteral("sqlite"); }
    // Counts every statement the engine runs for a Statement (each statement of a BEGIN ... END;
    // block, and those routines run); not begin/commit/rollback.
    void failStatement(int nth) override { m_failCountdown = nth; }

    // How long a statement waits for another connection's write to end before failing.
    static constexpr int kDefaultBusyTimeoutMs = 5000;
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const { return m_busyTimeoutMs; }

    // DUAL and "SYS.SEQUENCES", when absent.
    void createDictionary();
    // Gives this connection its own copy of the table `oracleName` ("VORNE.VORNE_SESSION", columns
    // in the Oracle dialect), as an Oracle global temporary table: a temporary table of the same
    // name, which hides the file's own; what the connection writes there no other one sees, it needs
    // no lock of the file and it goes with the connection.
    void createSessionTable(const QString& oracleName, const QString& oracleColumns);
    // A sequence whose first NEXTVAL gives `start`. Name as the SQL writes it ("VORNE_VEN.SQ_X").
    void createSequence(const QString& name, qint64 start = 1, qint64 increment = 1);

    // SYSDATE is the workstation clock plus this offset.
    void setServerClockOffset(qint64 seconds) { m_clockOffset = seconds; }
    qint64 serverClockOffset() const { return m_clockOffset; }
    QDateTime serverNow() const;

    // Per-connection state of the routines (company context, enabled role...).
    QVariantHash& session() { return m_session; }
    const RoutineRegistry& routines() const { return *m_routines; }

    // For benchmarks and tools that need the bare engine.
    sqlite3* nativeHandle() const { return m_db; }

    // Used by SqliteStatement.
    std::shared_ptr<const Translation> translation(const QString& sql);
    void countStatement(const QString& shownSql); // throws when failStatement() chose this one
    void keepPrepared(const QString& sql, SqliteStatement::Prepared prepared) noexcept;
    // A query standing inside its result holds a read snapshot of the file, and a write of this
    // connection on a snapshot older than another connection's commit fails as busy at once. So
    // before this connection writes outside a transaction (or begins one), it parks every such
    // query except those running the write: see SqliteStatement::park.
    void cursorOpened(SqliteStatement* statement);
    void cursorClosed(SqliteStatement* statement) noexcept;
    void parkCursors();
    // Waits, as a write does, until no other connection is writing, and takes nothing: for a
    // statement that writes from inside a read (a sequence's NEXTVAL in a SELECT), where the engine
    // cannot wait. Throws the busy error past the wait.
    void waitForWriteLock();

private:
    struct RoutineBinding {
        SqliteConnection* connection;
        const Routine* routine;
    };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };

    SqliteConnection(sqlite3* db, RoutineRegistryPtr routines);
    void configure();
    void configureFile(const QStringList& requiredTables);
    void execute(const char* sql);
    // The column guards for the schema as it stands; outside a transaction, so that a rollback
    // cannot take them away unnoticed.
    void guardColumns();
    bool objectExists(const QString& qualifiedName);
    QVariant nextValue(const QString& sequence);
    QVariant currentValue(const QString& sequence) const;

    static void sysdateFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
    static void nextvalFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
    static void currvalFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
    static void routineFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);

    sqlite3* m_db;
    std::vector<SqliteStatement*> m_cursors;
    RoutineRegistryPtr m_routines;
    OracleTranslator m_translator;
    QHash<QString, std::shared_ptr<const Translation>> m_translations;
    std::unordered_multimap<QString, SqliteStatement::Prepared> m_prepared;
    std::vector<std::unique_ptr<RoutineBinding>> m_bindings;
    std::unique_ptr<sqlite3_stmt, StatementDeleter> m_nextval;
    std::unique_ptr<sqlite3_stmt, StatementDeleter> m_schemaVersion;
    int m_guardedSchemaVersion = -1;
    QHash<QString, qint64> m_currval;
    QVariantHash m_session;
    qint64 m_clockOffset = 0;
    int m_failCountdown = 0;
    int m_busyTimeoutMs = kDefaultBusyTimeoutMs;
};

} // namespace vorne::db::sqlite
