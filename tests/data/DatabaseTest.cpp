/*
 * Checks how databases are found by name, how they adopt a host's connection or log in by
 * themselves, how queries handle SQL text and parameters, and how transactions nest. Queries reach
 * a Database through its name, compared without regard to case, and can make it log in when they
 * open. A database that was given a handle does not own it, so closing the database shuts its
 * queries and leaves the connection usable.
 */
#include <gtest/gtest.h>

#include "TestDb.h"
#include "core/Exception.h"

using namespace vorne;
using namespace vorne::data;
using vorne::data::test::TestDb;

TEST(Database, FoundByNameWithoutRegardToCase)
{
    TestDb t;
    EXPECT_EQ(Database::find("DATA_BASE"), &t.database);
    EXPECT_EQ(Database::find("nothing"), nullptr);
    Query q;
    q.setDatabaseName("nothing");
    q.sql().add("SELECT 1 FROM DUAL");
    EXPECT_THROW(q.open(), Exception);
}

TEST(Database, AdoptedHandleIsSharedAndSurvivesDetachAndClose)
{
    TestDb t;
    Query q;
    q.setDatabaseName("Data_Base");
    q.sql().add("SELECT * FROM ITEM");
    q.open();
    EXPECT_EQ(t.database.dataSets().size(), 1);
    t.database.close(); // closes the datasets, leaves the host's connection alone
    EXPECT_FALSE(q.active());
    EXPECT_FALSE(t.database.connected());
    EXPECT_EQ(t.count(), 3);
    t.database.setHandle(t.connection.get());
    // A null handle detaches; the connection still answers count() because TestDb owns it.
    t.database.setHandle(nullptr);
    EXPECT_EQ(t.count(), 3);
}

TEST(Database, LogsInByItselfFromItsParametersAndRunsAfterConnect)
{
    TestDb t;
    Database own;
    own.setDatabaseName("Proprio");
    own.setParams({"SERVER NAME=x", "DEFAULT COMPANY=7"});
    QStringList seen;
    // The connector is shared by all databases and captures locals of this test, so it is taken
    // out again at the end.
    Database::setConnector([&](const QStringList& params) {
        seen = params;
        return t.connection;
    });
    int afterConnect = 0;
    own.afterConnect = [&](Database& db) {
        ++afterConnect;
        EXPECT_EQ(db.paramValue("default company"), "7");
    };
    Query q;
    q.setDatabaseName("proprio");
    q.sql().add("SELECT COUNT(*) N FROM ITEM");
    // Nothing connects own explicitly: opening the query makes it call the connector and then
    // afterConnect.
    q.open();
    EXPECT_EQ(afterConnect, 1);
    EXPECT_EQ(seen, own.params());
    q.close();
    q.open();
    EXPECT_EQ(afterConnect, 1); // once per login

    // Adopting a handle never runs the handler.
    Database adopted;
    adopted.afterConnect = [&](Database&) { ++afterConnect; };
    adopted.setHandle(t.connection.get());
    EXPECT_EQ(afterConnect, 1);
    Database::setConnector({});
}

TEST(Database, ParameterList)
{
    Database db;
    db.setParams({"USER NAME=ana", "LANGUAGE=3"});
    EXPECT_EQ(db.paramValue("language"), "3");
    EXPECT_TRUE(db.paramValue("DEFAULT COMPANY").isEmpty());
    EXPECT_FALSE(db.hasParam("DEFAULT COMPANY"));
    db.setParamValue("LANGUAGE", "1");
    EXPECT_EQ(db.params(), (QStringList{"USER NAME=ana", "LANGUAGE=1"}));
}

TEST(Query, SqlLinesParametersAndReopen)
{
    TestDb t;
    Query q;
    q.setDatabaseName("Data_Base");
    q.sql().add("SELECT NAME FROM ITEM");
    q.sql().add("WHERE ID = :Id OR NAME = ':not' OR ID = :ID -- :comment");
    EXPECT_EQ(q.sql().text(), "SELECT NAME FROM ITEM\r\nWHERE ID = :Id OR NAME = ':not' OR ID = :ID -- :comment\r\n");
    // :Id and :ID are one parameter; the colons inside the quoted text and the comment are not
    // parameters, which leaves a count of 1.
    ASSERT_EQ(q.params().count(), 1);
    EXPECT_THROW(q.open(), Exception); // no value given
    q.paramByName("id").setAsInteger(2);
    q.open();
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Beta");

    // Changing the text closes the query and keeps values of names still used.
    q.sql().set(1, "WHERE ID = :ID + 1");
    EXPECT_FALSE(q.active());
    q.open();
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Ção");
}

TEST(Query, ExecAndRowsAffected)
{
    TestDb t;
    Query q;
    q.setDatabaseName("Data_Base");
    // A bare \n and a \r\n both end a line, giving 3 lines.
    q.sql().setText("UPDATE ITEM\nSET PRICE = :P\r\nWHERE ID < 3");
    EXPECT_EQ(q.sql().count(), 3);
    q.paramByName("P").setAsFloat(1.5);
    q.execSql();
    EXPECT_EQ(q.rowsAffected(), 2);
}

TEST(Transaction, FailedStatementInsideLeavesNoPartialRows)
{
    TestDb t;
    Query q;
    q.setDatabaseName("Data_Base");
    q.sql().add("INSERT INTO ITEM (ID, NAME) VALUES (:ID, 'lote')");
    try {
        // The guard is declared inside the try block, so when execSql throws at id 103 its
        // destructor runs without a commit and rolls back rows 100 to 102 before the checks below.
        TransactionGuard tx(t.database);
        for (int id = 100; id < 105; ++id) {
            if (id == 103)
                t.connection->failStatement(1);
            q.paramByName("ID").setAsInteger(id);
            q.execSql();
        }
        tx.commit();
        FAIL() << "the injected fault did not fire";
    } catch (const db::DatabaseError&) {
    }
    EXPECT_FALSE(t.database.inTransaction());
    EXPECT_EQ(t.count("NAME = 'lote'"), 0);
}

// A held transaction: each save is a savepoint of it (its rollback undoes only itself), another
// connection sees nothing until it is committed, and what is not committed is rolled back.
TEST(Transaction, HeldOverSeveralSavesIsSeenByOthersOnlyWhenCommitted)
{
    TestDb t;
    auto other = db::sqlite::SqliteConnection::open(t.dir.filePath("t.db"), nullptr);
    const auto seenByOther = [&] {
        auto st = other->prepare("SELECT COUNT(*) FROM ITEM WHERE NAME = 'novo'");
        st->step();
        return st->value(0).toInt();
    };
    const auto save = [&](int id, bool fail) {
        Query q;
        q.setDatabaseName("Data_Base");
        q.sql().add("INSERT INTO ITEM (ID, NAME) VALUES (:ID, 'novo')");
        q.paramByName("ID").setAsInteger(id);
        t.database.startTransaction();
        q.execSql();
        if (fail)
            t.database.rollback();
        else
            t.database.commit();
    };
    {
        HeldTransaction held(t.database);
        save(10, false);
        // Between saves inTransaction() is false although a transaction is held; transactionHeld()
        // reports the hold.
        EXPECT_FALSE(t.database.inTransaction());
        save(11, true);
        save(12, false);
        // Rows 10 and 12 remain; the rollback of 11 went back to its own savepoint and left 10
        // alone.
        EXPECT_EQ(t.count("NAME = 'novo'"), 2);
        EXPECT_EQ(seenByOther(), 0);
        held.commit();
        EXPECT_EQ(seenByOther(), 2);
        // commit() does not end the hold: row 13 is still held back, and it is rolled back when
        // held goes out of scope, so the totals stay at 2.
        save(13, false);
    }
    EXPECT_FALSE(t.database.transactionHeld());
    EXPECT_FALSE(t.connection->inTransaction());
    EXPECT_EQ(t.count("NAME = 'novo'"), 2);
    EXPECT_EQ(seenByOther(), 2);
}

TEST(Database, DestroyedWithOpenQueriesClosesThem)
{
    TestDb t;
    // Declared outside the block so that they outlive the database they are open on; its
    // destructor has to close them.
    Query a, b;
    {
        Database other;
        other.setDatabaseName("Outra");
        other.setHandle(t.connection.get());
        for (Query* q : {&a, &b}) {
            q->setDatabaseName("Outra");
            q->sql().add("SELECT * FROM ITEM");
            q->open();
        }
    }
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(b.active());
}
