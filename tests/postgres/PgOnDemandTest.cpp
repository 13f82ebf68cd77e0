// A list read on demand on PostgreSQL: the dataset's contract over many blocks through a cursor the
// server holds, which blocks no other writer and outlives the rollback of its transaction.
#include "DataSetOnDemandCases.h"
#include "PgTestServer.h"
#include "data/Database.h"
#include "drivers/qtsql/QtSqlConnection.h"

namespace vorne::erpdb::test {
namespace {

using data::test::OnDemandList;

class PgOnDemand : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNE_REQUIRE_POSTGRES();
        server = std::make_unique<PgTestDatabase>(false);
        connection = server->open();
        database.setDatabaseName("Lista");
        database.setHandle(connection.get());
        // Statements of a connection are prepared, and PostgreSQL prepares no DDL: a script makes it.
        dynamic_cast<db::qtsql::QtSqlConnection&>(*connection)
            .runScript("CREATE TABLE lista_grande (id NUMERIC(9) PRIMARY KEY, name VARCHAR(30))");
        list = std::make_unique<OnDemandList>(*connection, "Lista", "LISTA_GRANDE", false);
    }
    void TearDown() override
    {
        list.reset();
        database.setHandle(nullptr);
        connection.reset();
        server.reset();
    }
    int serverCursors()
    {
        auto st = connection->prepare("SELECT COUNT(*) FROM pg_cursors");
        st->step();
        return st->value(0).toInt();
    }

    std::unique_ptr<PgTestDatabase> server;
    db::ConnectionPtr connection;
    data::Database database;
    std::unique_ptr<OnDemandList> list;
};

TEST_F(PgOnDemand, WalksEveryRowOnceAcrossBlocks) { list->walksEveryRowOnceAcrossBlocks(); }
TEST_F(PgOnDemand, MovesReachRowsNotReadYet) { list->movesReachRowsNotReadYet(); }
TEST_F(PgOnDemand, ListenersHearOfRowsRead) { list->listenersHearOfRowsRead(); }
TEST_F(PgOnDemand, WritesWhileHalfRead) { list->writesWhileHalfRead(); }
TEST_F(PgOnDemand, CachedUpdatesFarDown) { list->cachedUpdatesFarDown(); }

// The result waits on the server, not in the workstation, only while the list is half read; it is
// the rows as they were at open, and another clerk writes them meanwhile without waiting.
TEST_F(PgOnDemand, HalfReadListWaitsOnTheServerAndBlocksNoWriter)
{
    auto q = list->query();
    q->open();
    EXPECT_EQ(serverCursors(), 1);

    auto other = server->open();
    other->exec("UPDATE LISTA_GRANDE SET NAME = 'Outro' WHERE ID = 500");
    other->exec("DELETE FROM LISTA_GRANDE WHERE ID = 501");

    int expected = 1;
    for (; !q->eof(); q->next())
        ASSERT_EQ(list->id(*q), expected++);
    EXPECT_EQ(expected, OnDemandList::kRows + 1);
    q->setRecNo(500);
    EXPECT_EQ(q->fieldByName("NAME")->asString(), "N500");
    EXPECT_EQ(serverCursors(), 0);

    q->close();
    q->open();
    EXPECT_EQ(serverCursors(), 1);
    q->close();
    EXPECT_EQ(serverCursors(), 0);
}

// A list opened inside a transaction that is then rolled back reads on, each row once.
TEST_F(PgOnDemand, ListOutlivesTheRollbackOfItsTransaction)
{
    connection->begin();
    auto q = list->query();
    q->open();
    q->setRecNo(OnDemandList::kBlock + 10);
    connection->rollback();
    connection->begin(); // the next block is read inside another transaction, which goes on
    int expected = OnDemandList::kBlock + 10;
    for (; !q->eof(); q->next())
        ASSERT_EQ(list->id(*q), expected++);
    EXPECT_EQ(expected, OnDemandList::kRows + 1);
    connection->exec("UPDATE LISTA_GRANDE SET NAME = 'Depois' WHERE ID = 1");
    connection->commit();
    EXPECT_EQ(list->nameInTable(1), "Depois");

    // Closed after such a rollback, inside another transaction: that transaction goes on.
    connection->begin();
    auto r = list->query();
    r->open();
    connection->rollback();
    connection->begin();
    r->close();
    connection->exec("UPDATE LISTA_GRANDE SET NAME = 'Fechada' WHERE ID = 2");
    connection->commit();
    EXPECT_EQ(list->nameInTable(2), "Fechada");
}

} // namespace
} // namespace vorne::erpdb::test
