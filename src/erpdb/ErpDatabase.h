#pragma once
// The ERP database: every object the library and the reference host rely on (schemas VORNE,
// VORNE_VEN, VORNE_FIN, VORNE_MAT, VORNE_FIS), optionally with demo data. Its location is either
// the path of the embedded SQLite file (the ERP's stored routines registered in the engine) or the
// address of a PostgreSQL database, postgresql://user@host:port/dbname, or of an ODBC data source,
// odbc://DSN (PgErpDatabase).
//
// The role VORNE_USER gets the password of the installation setting "role_password"
// (InstallationSettings.h); only its salted hash is stored.
#include <QString>

#include "drivers/Connection.h"

namespace vorne::erpdb {

struct ErpDatabaseOptions {
    bool demoData = false;
};

// Whether `location` is a PostgreSQL or ODBC address rather than a file path.
bool isErpDatabaseUrl(const QString& location);

// Creates the database file `path`, which must not exist yet (or the objects in the PostgreSQL
// database of that address, see PgErpDatabase::create). Throws vorne::Exception (the file exists,
// the role password is not configured) or db::DatabaseError; a failed creation leaves no file
// behind.
void createErpDatabase(const QString& path, const ErpDatabaseOptions& options = {});

struct ErpConnectionOptions {
    // The database user of the session (permissions of VORNE.PERMISSAO_USUARIO). On PostgreSQL
    // the session user is the login user of the address, and this is not used.
    QString user = QStringLiteral("VORNE");
    // Server clock minus workstation clock, in seconds (SYSDATE).
    qint64 serverClockOffsetSeconds = 0;
};

// Opens an existing ERP database (file or PostgreSQL address). Throws vorne::Exception when the
// file does not exist or the PostgreSQL database holds no ERP objects, db::DatabaseError when the
// server refuses the connection or the file is not an ERP database (an empty file, another
// program's database: refused as it is, never changed). An address holding a control character
// (a line break would add lines of its own to the session hand-over) is refused by both functions.
db::ConnectionPtr openErpConnection(const QString& path, const ErpConnectionOptions& options = {});

} // namespace vorne::erpdb
