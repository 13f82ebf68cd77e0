// A list read on demand on the embedded database: the dataset's contract over many blocks, and a
// list left half read while this and other connections write.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DataSetOnDemandCases.h"
#include "data/Database.h"
#include "drivers/sqlite/SqliteConnection.h"

using namespace vorne;
using namespace vorne::data;
using vorne::data::test::OnDemandList;

namespace {

class OnDemandSqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = openFile(true);
        database.setDatabaseName("Lista");
        database.setHandle(connection.get());
        list = std::make_unique<OnDemandList>(*connection, "Lista", "LISTA_GRANDE");
    }
    db::ConnectionPtr openFile(bool create)
    {
        return db::sqlite::SqliteConnection::open(dir.filePath("lista.db"), std::make_shared<db::sqlite::RoutineRegistry>(),
                                                  create);
    }

    QTemporaryDir dir;
    db::ConnectionPtr connection;
    Database database;
    std::unique_ptr<OnDemandList> list;
};

TEST_F(OnDemandSqlite, WalksEveryRowOnceAcrossBlocks) { list->walksEveryRowOnceAcrossBlocks(); }
TEST_F(OnDemandSqlite, MovesReachRowsNotReadYet) { list->movesReachRowsNotReadYet(); }
TEST_F(OnDemandSqlite, ListenersHearOfRowsRead) { list->listenersHearOfRowsRead(); }
TEST_F(OnDemandSqlite, WritesWhileHalfRead) { list->writesWhileHalfRead(); }
TEST_F(OnDemandSqlite, CachedUpdatesFarDown) { list->cachedUpdatesFarDown(); }

// A half-read list holds a snapshot of the file; once another clerk has written, a write of this
// connection on that snapshot would be refused as busy. The list gives it back first and reads on
// from where it stood.
TEST_F(OnDemandSqlite, HalfReadListLetsThisConnectionWriteAfterAnother)
{
    auto q = list->query();
    q->open();
    q->setRecNo(100);
    auto other = openFile(false);
    other->exec("UPDATE LISTA_GRANDE SET NAME = 'Outro' WHERE ID = 900");

    q->edit();
    q->fieldByName("NAME")->setAsString("Cem");
    q->post();
    EXPECT_EQ(list->nameInTable(100), "Cem");

    // A transaction of this connection, rolled back, while the list stands half read.
    q->next();
    other->exec("UPDATE LISTA_GRANDE SET NAME = 'Outro' WHERE ID = 902");
    connection->begin();
    connection->exec("UPDATE LISTA_GRANDE SET NAME = 'Cento e um' WHERE ID = 101");
    connection->rollback();
    q->first();
    q->setRecNo(100);

    int expected = 100;
    for (; !q->eof(); q->next()) {
        ASSERT_EQ(list->id(*q), expected);
        if (expected == 900 || expected == 902) {
            EXPECT_EQ(q->fieldByName("NAME")->asString(), "Outro");
        }
        ++expected;
    }
    EXPECT_EQ(expected, OnDemandList::kRows + 1);
}

} // namespace
