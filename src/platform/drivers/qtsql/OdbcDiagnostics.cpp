#include "drivers/qtsql/OdbcDiagnostics.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <sqlext.h>

namespace vorne::db::qtsql {

namespace {

// Reading a diagnostic record leaves the handle's records in place for Qt and for the next read.
QString sqlState(const QVariant& handle, SQLSMALLINT handleType)
{
    // Qt's ODBC driver hands its handles out as SQLHANDLE (void*); other drivers' have other types.
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return {};
    const SQLHANDLE raw = *static_cast<const SQLHANDLE*>(handle.constData());
    if (!raw)
        return {};
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN result = SQLGetDiagRec(handleType, raw, 1, state, &native, nullptr, 0, &length);
    if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
        return {};
    return QString::fromLatin1(reinterpret_cast<const char*>(state));
}

} // namespace

QString odbcSqlState(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    return result ? sqlState(result->handle(), SQL_HANDLE_STMT) : QString();
}

QString odbcSqlState(const QSqlDatabase& db)
{
    return db.driver() ? sqlState(db.driver()->handle(), SQL_HANDLE_DBC) : QString();
}

} // namespace vorne::db::qtsql
