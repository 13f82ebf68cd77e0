#pragma once
// The ERP database on PostgreSQL, at an address postgresql://user@host:port/dbname, or through an
// ODBC data source odbc://DSN (PostgreSQL or Oracle).
//
// Objects: the dialect's (PgDialect, schema sys), the embedded database's sql/schema.sql translated
// by the driver, and those of sql/pg: routines.sql (the stored routines in PL/pgSQL), base.sql (the
// configuration row and message patterns for the server's wording), access.sql (the PostgreSQL role
// vorne_user behind SET ROLE VORNE_USER). Demo rows are the embedded database's, copied table by
// table, so both back ends hold the same demo.
//
// The login password is the installation setting "pg_password" when set, else libpq's own
// PGPASSWORD or ~/.pgpass; never part of the address, never logged.
#include <QString>

#include "erpdb/ErpDatabase.h"

namespace vorne::erpdb {

class PgErpDatabase {
public:
    // Creates the objects in the database of `url`. The database is created when absent (UTF-8,
    // binary collation as the embedded engine sorts, character type C.UTF-8 so that UPPER and LOWER
    // convert accented letters), which needs the CREATEDB right; an existing database must not hold
    // the schema VORNE yet. Creating the role vorne_user needs CREATEROLE (once per server). It all
    // runs as one transaction: a failure leaves nothing, and a database created for it is dropped.
    static void create(const QString& url, const ErpDatabaseOptions& options);

    // Connects; throws vorne::Exception when the database holds no ERP objects.
    static db::ConnectionPtr open(const QString& url, const ErpConnectionOptions& options);

    // Connects to the ODBC data source of `odbc://DSN` (PostgreSQL holding the ERP, or Oracle);
    // login and password from the data source or the installation settings "odbc_user" and
    // "odbc_password".
    static db::ConnectionPtr openOdbc(const QString& url, const ErpConnectionOptions& options);
};

} // namespace vorne::erpdb
