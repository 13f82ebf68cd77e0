#pragma once
// Where a PostgreSQL database is: parsed from `postgresql://user@host:port/dbname` (also
// `postgres://`). A password is never part of the address (command lines and logs would show it):
// the caller fills `password` from its settings, or leaves it empty for libpq's own sources
// (PGPASSWORD, ~/.pgpass). Query items allowed: sslmode, connect_timeout, application_name, with
// plain values only, since they are handed to libpq as connection options.
#include <QString>
#include <QStringList>

namespace vorne::db::qtsql {

struct PgConnectionInfo {
    QString host;          // empty: libpq's default (local socket)
    int port = -1;         // -1: libpq's default
    QString user;          // empty: libpq's default (PGUSER, the system user)
    QString databaseName;
    QString password;      // in memory only; never shown (see displayText)
    QStringList options;   // "key=value"

    static bool isUrl(const QString& text);
    // Throws vorne::Exception with a Portuguese message for a malformed address or one holding a
    // password.
    static PgConnectionInfo fromUrl(const QString& url);
    // The address without password, for messages.
    QString displayText() const;
};

} // namespace vorne::db::qtsql
