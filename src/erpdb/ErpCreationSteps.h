#pragma once
// Steps of creating an ERP database shared by both back ends.
#include <QString>

#include "drivers/Connection.h"

namespace vorne::db::sqlite {
class SqliteConnection;
}

namespace vorne::erpdb {

// A script of the module's resources ("schema.sql", "pg/routines.sql").
QString erpScript(const QString& name);

// The statements of the ERP's tables, views and indexes: schema.sql, written once in the Oracle
// dialect, for each back end's translator.
QStringList schemaStatements();

// The embedded engine's objects and base rows, with the demo data (logos included) on request.
// Used for the embedded file and as the source of PostgreSQL's demo rows.
void fillEmbeddedDatabase(db::sqlite::SqliteConnection& connection, bool demoData);

// The hand-over table, private to each connection as Oracle's global temporary table is: made as
// the connection opens, so that hosts sharing a database never read or delete each other's
// parameters, and writing it needs no lock another writer may hold. (The file's own table of that
// name, of the schema, stays for older programs and is no longer used.)
inline const QString kSessionTable = QStringLiteral("VORNE.VORNE_SESSION");
inline const QString kSessionTableColumns = QStringLiteral("NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), N_VALUE NUMBER(10)");

// The role whose password is the installation setting "role_password".
inline const QString kRoleName = QStringLiteral("VORNE_USER");

// The configured role password; throws vorne::Exception saying how to configure it when unset.
QString configuredRolePassword();

// Stores the salted hash of `password` for the role in SYS.ROLES.
void createRole(db::Connection& connection, const QString& password);

// Draws and stores the demo companies' logos.
void storeLogos(db::Connection& connection);

// The five sequences and the key each one follows.
struct SequenceSource {
    const char* name;
    const char* table;
    const char* key;
};
extern const SequenceSource kSequences[5];

// The first number of `sequence`: one past the highest key stored.
qint64 sequenceStart(db::Connection& connection, const SequenceSource& sequence);

} // namespace vorne::erpdb
