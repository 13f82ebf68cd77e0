/*
 * Keeps every live database in a process-wide registry, where it is found by name, and ties its
 * connection, transactions and open datasets together. startTransaction and commit reach the
 * connection through connection(), which logs in on demand; rollback never does. While a
 * transaction is held, those three work on a savepoint inside it instead of on the transaction
 * itself. The guard classes at the end undo on scope exit what was not committed.
 */
#include "data/Database.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSet.h"

namespace vorne::data {

namespace {
// Never freed on purpose: a module may free its databases from its own shut-down at process
// exit, after the C++ runtime has destroyed the statics made since that module was loaded.
QList<Database*>& registry()
{
    static auto* databases = new QList<Database*>;
    return *databases;
}
Database::Connector& connector()
{
    static Database::Connector c;
    return c;
}
} // namespace

Database::Database(QObject* parent) : QObject(parent) { registry().append(this); }

Database::~Database()
{
    // Leaves the registry first, so find() can't return this database while its datasets are
    // closing.
    registry().removeAll(this);
    closeDataSets();
}

Database* Database::find(const QString& databaseName)
{
    // With two databases of the same name, the one created first is returned.
    for (Database* db : registry())
        if (db->databaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

void Database::setConnector(Connector c) { connector() = std::move(c); }

QString Database::paramValue(const QString& name) const
{
    for (const QString& line : m_params) {
        // Splits at the first '=' only: "A=b=c" has the name "A" and the value "b=c". A line
        // without '=' is skipped, and the value isn't trimmed.
        const int eq = line.indexOf('=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

bool Database::hasParam(const QString& name) const
{
    for (const QString& line : m_params) {
        const int eq = line.indexOf('=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Database::setParamValue(const QString& name, const QString& value)
{
    for (QString& line : m_params) {
        const int eq = line.indexOf('=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            line = name + '=' + value;
            return;
        }
    }
    m_params.append(name + '=' + value);
}

void Database::open()
{
    if (connected())
        return;
    if (!connector())
        throw Exception(Catalogue::tr("Não foi possível conectar ao banco de dados '%1': nenhum meio de conexão configurado").arg(m_databaseName));
    db::ConnectionPtr connection = connector()(m_params);
    if (!connection)
        throw Exception(Catalogue::tr("Não foi possível conectar ao banco de dados '%1'").arg(m_databaseName));
    // Set only once the connector has returned a connection, so a failed login leaves the database
    // closed.
    m_connection = std::move(connection);
    // A failing handler leaves the connection open, as the login itself succeeded.
    if (afterConnect)
        afterConnect(*this);
}

void Database::close()
{
    // The datasets close while the connection still exists.
    closeDataSets();
    m_connection.reset();
}

void Database::setHandle(db::Connection* connection)
{
    if (connection == m_connection.get())
        return;
    if (!connection) {
        m_connection.reset();
        return;
    }
    // Shared handle: the owner keeps it; we only hold a non-owning reference.
    m_connection = db::ConnectionPtr(connection, [](db::Connection*) {});
}

db::Connection& Database::connection()
{
    open();
    return *m_connection;
}

namespace {
const QString kSavepoint = QStringLiteral("vorne_gravacao");
} // namespace

void Database::startTransaction()
{
    db::Connection& c = connection();
    if (m_held) {
        // While held, m_savepoint marks the running save; saves don't nest, as they all use the
        // one savepoint name.
        if (m_savepoint)
            throw Exception(Catalogue::tr("Já existe uma transação ativa no banco de dados '%1'").arg(m_databaseName));
        // The first save begins the real transaction. Later ones find it open and only set their
        // savepoint.
        if (!c.inTransaction())
            c.begin();
        c.savepoint(kSavepoint);
        m_savepoint = true;
        return;
    }
    if (c.inTransaction())
        throw Exception(Catalogue::tr("Já existe uma transação ativa no banco de dados '%1'").arg(m_databaseName));
    c.begin();
}

void Database::commit()
{
    if (!m_held) {
        connection().commit();
        return;
    }
    // Releasing the savepoint leaves the rows pending in the outer transaction, which only
    // commitHeldTransaction makes permanent.
    if (m_savepoint) {
        connection().releaseSavepoint(kSavepoint);
        m_savepoint = false;
    }
}

void Database::rollback()
{
    if (!m_connection || !m_connection->inTransaction())
        return;
    if (!m_held) {
        m_connection->rollback();
        return;
    }
    if (m_savepoint) {
        // Cleared before the calls that may throw, so that a failure here doesn't make the next
        // startTransaction refuse.
        m_savepoint = false;
        m_connection->rollbackToSavepoint(kSavepoint);
        // Rolling back to a savepoint undoes its work but keeps the savepoint itself, hence the
        // release.
        m_connection->releaseSavepoint(kSavepoint);
    }
}

bool Database::inTransaction() const
{
    // While held, this tells whether a save is running, not whether the outer transaction is open.
    return m_held ? m_savepoint : m_connection && m_connection->inTransaction();
}

void Database::holdTransaction()
{
    if (m_held)
        throw Exception(Catalogue::tr("Já existe uma transação ativa no banco de dados '%1'").arg(m_databaseName));
    // Only sets the mode; nothing is sent to the connection until the first startTransaction.
    m_held = true;
    m_savepoint = false;
}

void Database::commitHeldTransaction()
{
    // m_held stays set: a save after this begins a new transaction, which needs its own commit or
    // is rolled back by endHeldTransaction.
    if (m_held && m_connection && m_connection->inTransaction())
        m_connection->commit();
}

void Database::endHeldTransaction()
{
    if (!m_held)
        return;
    m_held = false;
    m_savepoint = false;
    if (m_connection && m_connection->inTransaction())
        m_connection->rollback();
}

void Database::applyUpdates(const QList<DataSet*>& dataSets)
{
    TransactionGuard transaction(*this);
    for (DataSet* ds : dataSets)
        ds->applyUpdates();
    // The caches are marked as written only after the commit. If any applyUpdates or the commit
    // throws, the guard rolls back and no commitUpdates runs.
    transaction.commit();
    for (DataSet* ds : dataSets)
        ds->commitUpdates();
}

QList<DataSet*> Database::dataSets() const
{
    QList<DataSet*> out;
    for (const auto& ds : m_dataSets)
        if (ds && ds->active())
            out << ds.data();
    return out;
}

void Database::closeDataSets()
{
    // Loops over a copy, because a dataset that closes may detach itself and change m_dataSets.
    // The copied QPointers still turn null if a dataset is destroyed meanwhile.
    const auto all = m_dataSets;
    for (const auto& ds : all)
        if (ds)
            ds->close();
}

void Database::attachDataSet(DataSet* dataSet)
{
    // Drops the entries of datasets destroyed since, whose QPointers have turned null.
    m_dataSets.removeAll(nullptr);
    if (!m_dataSets.contains(dataSet))
        m_dataSets.append(dataSet);
}

void Database::detachDataSet(DataSet* dataSet) { m_dataSets.removeAll(dataSet); }

HeldTransaction::~HeldTransaction()
{
    try {
        m_database.endHeldTransaction();
    } catch (...) {
        // Leaving by an exception already: the first error is the one to report.
    }
}

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    try {
        m_database.rollback();
    } catch (...) {
        // Leaving by an exception already: the first error is the one to report.
    }
}

void TransactionGuard::commit()
{
    m_database.commit();
    // Set after the commit, so that a commit that throws is still rolled back by the destructor.
    m_done = true;
}

} // namespace vorne::data
