#pragma once
// A throw-away PostgreSQL server for the tests: started once per run from the server binaries of
// the Debian package `postgresql` (/usr/lib/postgresql/<version>/bin) on a free local port with a
// temporary data directory (run as `nobody` when the tests run as root, since initdb refuses root),
// stopped at the end. Without the binaries every test is skipped, saying so.
// ERP databases are copies of a template created once through createErpDatabase.
#include <QString>
#include <gtest/gtest.h>

#include "drivers/Connection.h"

namespace vorne::erpdb::test {

class PgTestServer {
public:
    // The running server, or null (skipReason() says why).
    static PgTestServer* instance();
    static QString skipReason();

    // Address of database `name` on the server (superuser "vorne", no password needed).
    QString url(const QString& name) const;
    // A new database copied from the ERP template (demo data or none); its name (`name` when
    // given, else one of its own).
    QString copyErpDatabase(bool demo, const QString& name = {});
    void dropDatabase(const QString& name);
    // What the server wrote to its log so far.
    QString logText() const;
    // Runs PostgreSQL statements on the maintenance database.
    void runOnServer(const QString& sql);

    struct State;

private:
    explicit PgTestServer(State* state) : m_state(state) {}
    State* m_state;
};

// A fresh ERP database on the test server, dropped at the end of the test.
class PgTestDatabase {
public:
    explicit PgTestDatabase(bool demo = true, const QString& name = {});
    ~PgTestDatabase();
    PgTestDatabase(const PgTestDatabase&) = delete;
    PgTestDatabase& operator=(const PgTestDatabase&) = delete;

    QString url() const;
    db::ConnectionPtr open(qint64 clockOffset = 0) const;

private:
    QString m_name;
};

// Skips the test when there is no server.
#define VORNE_REQUIRE_POSTGRES()                                                                   \
    if (!::vorne::erpdb::test::PgTestServer::instance())                                           \
    GTEST_SKIP() << ::vorne::erpdb::test::PgTestServer::skipReason().toStdString()

} // namespace vorne::erpdb::test
