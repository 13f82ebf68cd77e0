/*
 * Sets up a throwaway database file with three ITEM rows and hands out queries on it. The
 * constructor opens the connection, creates and fills the table, and lends the connection to the
 * Database under its name. Queries from editable() then find that Database by name, while count()
 * asks the connection directly, so it sees only what has been written to the table.
 */
#pragma once
// A scratch SQLite database named "Data_Base" with one table of every field class.
#include <QTemporaryDir>
#include <memory>

#include "data/Database.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/sqlite/SqliteConnection.h"

namespace vorne::data::test {

struct TestDb {
    // Members are destroyed in reverse order, so the directory goes last, after the Database that
    // borrows the connection and then the connection itself.
    QTemporaryDir dir;
    db::ConnectionPtr connection;
    Database database;

    TestDb()
    {
        connection = db::sqlite::SqliteConnection::open(dir.filePath("t.db"),
                                                         std::make_shared<db::sqlite::RoutineRegistry>(), true);
        connection->exec("CREATE TABLE ITEM (ID NUMBER(9) PRIMARY KEY, NAME VARCHAR2(30), PRICE NUMBER(12,2), "
                         "BORN DATE, PIC BLOB, NOTE CLOB)");
        connection->exec("INSERT INTO ITEM VALUES (1, 'Alfa', 10.5, '2024-03-05 00:00:00', NULL, NULL)");
        connection->exec("INSERT INTO ITEM VALUES (2, 'Beta', 20, '2024-12-31 10:30:00', NULL, 'nota')");
        connection->exec("INSERT INTO ITEM VALUES (3, 'Ção', NULL, NULL, NULL, NULL)");
        database.setDatabaseName("Data_Base");
        database.setHandle(connection.get());
    }

    int count(const QString& where = "1=1")
    {
        auto st = connection->prepare("SELECT COUNT(*) N FROM ITEM WHERE " + where);
        st->step();
        return st->value(0).toInt();
    }

    // A cached-update query over ITEM with its three update statements.
    std::unique_ptr<Query> editable(const QString& sql = "SELECT * FROM ITEM ORDER BY ID")
    {
        auto q = std::make_unique<Query>();
        q->setDatabaseName("data_base");
        q->sql().add(sql);
        q->setCachedUpdates(true);
        // NOTE is not listed, so these statements do not write an edit made to it.
        update.insertSql = QStringList{"INSERT INTO ITEM (ID, NAME, PRICE, BORN, PIC)", "VALUES (:ID, :NAME, :PRICE, :BORN, :PIC)"};
        update.modifySql = QStringList{"UPDATE ITEM SET ID = :ID, NAME = :NAME, PRICE = :PRICE, BORN = :BORN, PIC = :PIC",
                                       "WHERE ID = :OLD_ID"};
        update.deleteSql = QStringList{"DELETE FROM ITEM WHERE ID = :OLD_ID"};
        // The query points at the member update, shared with any other query made here, so it must
        // not outlive the TestDb.
        q->setUpdateObject(&update);
        return q;
    }

    UpdateSql update;
};

} // namespace vorne::data::test
