/*
 * Builds a three-row COND table in a temporary directory from its constructor and chains
 * connection, database, query and source over it, so a test has an open dataset as soon as the
 * fixture exists. A test that inserts more rows through the connection closes and reopens the
 * query before reading them.
 */
#pragma once
// A scratch SQLite database "Data_Base" with a small payment-condition table and an editable
// cached-update query over it, for the data-aware controls.
#include "data/Database.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/sqlite/SqliteConnection.h"

#include <QTemporaryDir>
#include <memory>

namespace vorne::ui::test {

struct DataFixture {
    // Members are destroyed in reverse order, so the directory goes last, after the connection
    // that has ui.db open. The same order lets connection outlive database, which is handed only a
    // raw pointer to it.
    QTemporaryDir dir;
    db::ConnectionPtr connection;
    data::Database database;
    data::UpdateSql update;
    data::Query query;
    data::DataSource source;

    DataFixture()
    {
        connection = db::sqlite::SqliteConnection::open(dir.filePath("ui.db"),
                                                        std::make_shared<db::sqlite::RoutineRegistry>(), true);
        connection->exec("CREATE TABLE COND (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(30), PERC NUMBER(7,2), "
                         "TIPO VARCHAR2(1), PROG VARCHAR2(1), DATA DATE)");
        connection->exec("INSERT INTO COND VALUES (1, 'À vista', 100, 'V', '1', '2024-03-05 00:00:00')");
        connection->exec("INSERT INTO COND VALUES (2, '30 dias', 50, 'F', '0', NULL)");
        connection->exec("INSERT INTO COND VALUES (3, 'Período', NULL, 'D', NULL, NULL)");
        database.setDatabaseName("Data_Base");
        database.setHandle(connection.get());
        query.setDatabaseName("Data_Base");
        query.sql().add("SELECT * FROM COND ORDER BY ID");
        query.setCachedUpdates(true);
        update.modifySql = QStringList{"UPDATE COND SET NOME = :NOME, PERC = :PERC, TIPO = :TIPO, PROG = :PROG,",
                                       "DATA = :DATA WHERE ID = :OLD_ID"};
        query.setUpdateObject(&update);
        source.setDataSet(&query);
        query.open();
    }
};

} // namespace vorne::ui::test
