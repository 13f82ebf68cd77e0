#pragma once
// What Qt's ODBC driver leaves out of its errors: the SQLSTATE of the failed call, which is the
// server's own code (psqlODBC passes PostgreSQL's on: 23505, 55P03...). Qt keeps only the driver's
// native code, the same 1 for nearly every failure.
#include <QString>

class QSqlDatabase;
class QSqlQuery;

namespace vorne::db::qtsql {

// The SQLSTATE of the first diagnostic record the query's statement handle keeps from its last
// call; empty when the query is not an ODBC one or keeps none.
QString odbcSqlState(const QSqlQuery& query);
// The same for the connection handle (begin, commit, rollback).
QString odbcSqlState(const QSqlDatabase& db);

} // namespace vorne::db::qtsql
