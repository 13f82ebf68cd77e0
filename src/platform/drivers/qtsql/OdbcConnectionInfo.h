#pragma once
// Where an ODBC data source is: `odbc://DSN`, the name of a data source of the system's ODBC
// configuration (odbc.ini). The address names the data source only: the login and password come
// from the data source itself or from the installation settings (never from the address, which
// command lines and logs would show).
#include <QString>

namespace vorne::db::qtsql {

struct OdbcConnectionInfo {
    QString dataSource;
    QString user;      // empty: the data source's own
    QString password;  // in memory only; never shown

    static bool isUrl(const QString& text);
    // Throws vorne::Exception with a Portuguese message for a malformed address or one holding a
    // user or password.
    static OdbcConnectionInfo fromUrl(const QString& url);
    QString displayText() const { return QStringLiteral("odbc://") + dataSource; }
};

} // namespace vorne::db::qtsql
