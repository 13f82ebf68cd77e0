#pragma once
// The host's side of the hand-over: its open ERP connection and the connection parameters it
// leaves in vorne.vorne_session for the plug-in, one row per parameter in line order.
#include <QString>
#include <QStringList>

#include "data/Database.h"
#include "drivers/Connection.h"

namespace vorne::host {

// What the host shows of a hand-over done: the company the shared connection works on and the
// language handed over.
struct HandOverStatus {
    QString companyName;
    int language = 0;
};

struct SessionSettings {
    QString database;        // file of the embedded database
    int language = 1;        // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
    QString user = QStringLiteral("VORNE");
};

// The host's own database component over its connection; its screens' queries name it.
inline const QString kHostDatabase = QStringLiteral("Host_Base");

// Whether the company :1 exists (a count).
extern const QString kSQLEmpresaExiste;

class HostSession {
public:
    // Opens the database; throws with a Portuguese message when it cannot.
    explicit HostSession(SessionSettings settings);

    db::Connection& connection() { return *m_connection; }
    data::Database& database() { return m_database; }
    const SessionSettings& settings() const { return m_settings; }
    void setLanguage(int language) { m_settings.language = language; }
    void setCompany(int company) { m_settings.company = company; }

    // The parameter lines handed over (no password: the plug-in adopts the open connection).
    QStringList parameterLines() const;
    // Makes the settings' company current on the host's connection.
    void applyCompany();
    // Writes them to the session table, replacing earlier rows of this hand-over.
    void writeSessionParameters();

    // Read on the host's own connection, never through the plug-in's objects.
    HandOverStatus handOverStatus();

    static QString languageName(int language);

private:
    // Refuses a company the database does not have (it would run as "all companies").
    void checkCompany();

    SessionSettings m_settings;
    db::ConnectionPtr m_connection;
    data::Database m_database; // adopts m_connection; released before it
};


} // namespace vorne::host
