#pragma once
// The benchmarks' table: 100,000 rows of ten columns of every class, in a private in-memory
// database, built once per process.
#include <sqlite3.h>

#include "drivers/sqlite/SqliteConnection.h"

namespace vorne::bench {

constexpr int kMovementRows = 100000;
// As the library writes it, and as the bare engine names the table.
inline const char* const kMovementSelect = "SELECT * FROM VORNE_VEN.MOVIMENTO";
inline const char* const kMovementBareSelect = "SELECT * FROM \"VORNE_VEN.MOVIMENTO\"";
// The table and its rows in the bare engine's terms (for drivers other than ours).
inline const char* const kMovementBareCreate =
    "CREATE TABLE \"VORNE_VEN.MOVIMENTO\" (ID NUMBER(10) PRIMARY KEY, EMPRESA NUMBER(4), DESCRICAO VARCHAR2(60),"
    " VALOR NUMBER(12,2), DATA DATE, TIPO VARCHAR2(2), QUANTIDADE NUMBER(10,3), OBS VARCHAR2(100),"
    " VENCIMENTO DATE, SITUACAO NUMBER(1))";
inline const char* const kMovementBareFill =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
    " INSERT INTO \"VORNE_VEN.MOVIMENTO\" SELECT i, i % 7, 'Movimento número ' || i, i * 1.25,"
    " '2024-01-15 10:30:00', 'CO', i / 3.0, 'observação', '2024-02-15 00:00:00', i % 2 FROM n";

inline std::shared_ptr<db::sqlite::SqliteConnection> movementDatabase()
{
    static std::shared_ptr<db::sqlite::SqliteConnection> db = [] {
        auto c = db::sqlite::SqliteConnection::open(QStringLiteral(":memory:"), nullptr, true);
        c->exec(QStringLiteral(
            "CREATE TABLE VORNE_VEN.MOVIMENTO (ID NUMBER(10) PRIMARY KEY, EMPRESA NUMBER(4), DESCRICAO VARCHAR2(60),"
            " VALOR NUMBER(12,2), DATA DATE, TIPO VARCHAR2(2), QUANTIDADE NUMBER(10,3), OBS VARCHAR2(100),"
            " VENCIMENTO DATE, SITUACAO NUMBER(1))"));
        sqlite3_exec(c->nativeHandle(), kMovementBareFill, nullptr, nullptr, nullptr);
        return c;
    }();
    return db;
}

} // namespace vorne::bench
