// Two writers on one file, and files that are not sound databases.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

#include "SaveWorkload.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/ErpRoutines.h"

namespace vorne::test {
namespace {

using db::sqlite::SqliteConnection;

// Members are built in this order and destroyed in reverse: the path needs the directory, and both
// connections let go of the file before the directory is removed.
struct TwoWriters : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("erp.db"));
    std::shared_ptr<SqliteConnection> first, second;

    void SetUp() override
    {
        // The file has to exist first, since both opens pass false and so do not create it.
        createEmptyErp(path);
        first = SqliteConnection::open(path, erpdb::erpRoutines(), false);
        second = SqliteConnection::open(path, erpdb::erpRoutines(), false);
    }
};

TEST_F(TwoWriters, TheSecondWaitsForItsTimeoutThenFailsClearly)
{
    // Seed 1 inserts a condition, which gives the UPDATE below a row to change and the final count
    // its 1.
    saveOnce(*second, 1);
    first->begin();
    // The UPDATE takes the write lock, and the open transaction holds it until the rollback.
    first->exec(QStringLiteral("UPDATE VORNE_VEN.CONDICAO_PAGAMENTO SET DESCRICAO = 'A' WHERE 1 = 1"));
    second->setBusyTimeout(300);
    QElapsedTimer waited;
    waited.start();
    try {
        saveOnce(*second, 2);
        ADD_FAILURE() << "two writers at once";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O banco de dados está em uso por outro usuário"))) << e.message().toStdString();
    }
    // The 300 ms timeout is checked against 250, which leaves room for coarse timers.
    EXPECT_GE(waited.elapsed(), 250);
    // saveOnce cleans up after its own failure, so the connection is free for the next save.
    EXPECT_FALSE(second->inTransaction());
    first->rollback();
    // Seed 2 would also have inserted, so a count of 1 shows that nothing of the refused save
    // stayed.
    EXPECT_EQ(stateOf(*second).conditions, 1);
}

TEST_F(TwoWriters, TheSecondGoesOnOnceTheFirstCommitsWithinTheTimeout)
{
    first->begin();
    first->exec(QStringLiteral("UPDATE VORNE.CONFIG_VORNE SET CALCULO_FATURAMENTO = CALCULO_FATURAMENTO"));
    // The commit needs its own thread because saveOnce blocks this one while it waits. The second
    // connection keeps the timeout it was opened with, which must outlast the 150 ms.
    std::thread committer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        first->commit();
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_NO_THROW(saveOnce(*second, 1));
    // Joined before the first connection is used again, as the thread is still working on it until
    // then.
    committer.join();
    EXPECT_GE(waited.elapsed(), 100);
    EXPECT_EQ(stateOf(*first).conditions, 1);
}

TEST(DamagedFile, IsRefusedClearlyAtOpen)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("texto.db"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("isto não é um banco de dados, é um texto qualquer\n").repeated(200));
    file.close();

    const QString damaged = dir.filePath(QStringLiteral("danificado.db"));
    createEmptyErp(damaged);
    QFile pages(damaged);
    ASSERT_TRUE(pages.open(QIODevice::ReadWrite));
    // The 100-byte header stays intact, so the file still looks like a database, and the damage
    // shows only when the schema is read.
    pages.seek(100); // the first page after the header holds the schema
    pages.write(QByteArray(3000, '\x5a'));
    pages.close();

    for (const QString& path : {text, damaged}) {
        try {
            erpdb::openErpConnection(path);
            ADD_FAILURE() << "abriu " << path.toStdString();
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O arquivo do banco de dados está danificado ou não é um banco de dados do VORNE. Arquivo: ") + path);
        }
    }
}

} // namespace
} // namespace vorne::test
