#pragma once
// The embedded ERP database: one SQLite file holding every object the library and the reference
// host rely on (schemas VORNE, VORNE_VEN, VORNE_FIN, VORNE_MAT, VORNE_FIS), optionally with
// demo data, and connections to it with the ERP's stored routines registered.
//
// The role VORNE_USER gets the password of the installation setting "role_password"
// (InstallationSettings.h); only its salted hash is stored.
#include <QString>

#include "drivers/Connection.h"

namespace vorne::erpdb {

struct ErpDatabaseOptions {
    bool demoData = false;
};

// Creates the database file `path`, which must not exist yet. Throws vorne::Exception (the file
// exists, the role password is not configured) or db::DatabaseError; a failed creation leaves
// no file behind.
void createErpDatabase(const QString& path, const ErpDatabaseOptions& options = {});

struct ErpConnectionOptions {
    // The database user of the session (permissions of VORNE.PERMISSAO_USUARIO).
    QString user = QStringLiteral("VORNE");
    // Server clock minus workstation clock, in seconds (SYSDATE).
    qint64 serverClockOffsetSeconds = 0;
};

// Opens an existing ERP database. Throws vorne::Exception when the file does not exist.
db::ConnectionPtr openErpConnection(const QString& path, const ErpConnectionOptions& options = {});

} // namespace vorne::erpdb
