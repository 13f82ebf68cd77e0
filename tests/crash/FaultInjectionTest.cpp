// Disk full, I/O errors and lack of memory at each I/O step of a save: every one leaves the file
// as it was before the save, sound, with a Portuguese message saying what happened.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FaultVfs.h"
#include "SaveWorkload.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "drivers/sqlite/SqliteErrors.h"
#include "erpdb/ErpRoutines.h"

namespace vorne::test {
namespace {

using db::sqlite::SqliteConnection;

// One kind of failure: the calls it may hit, the result SQLite gets from them, and how the message
// shown to the user must begin.
struct Fault {
    const char* name;
    unsigned kinds;
    int rc;
    const char* message; // the start of the user's message
};

const Fault kFaults[] = {
    {"disco cheio", FaultWrite | FaultTruncate, SQLITE_FULL, "Disco cheio"},
    {"erro de gravação", FaultWrite, SQLITE_IOERR_WRITE, "Erro de leitura ou gravação"},
    {"erro de sincronização", FaultSync, SQLITE_IOERR_FSYNC, "Erro de leitura ou gravação"},
    {"erro de leitura", FaultRead, SQLITE_IOERR_READ, "Erro de leitura ou gravação"},
    {"falta de memória", FaultAny, SQLITE_NOMEM, "Memória insuficiente"},
};

// Opens an existing file through the fault VFS, named in the URI. Opens by plain path, as in
// damageOf, use the default VFS and are never hit.
std::shared_ptr<SqliteConnection> openWithFaults(const QString& path)
{
    return SqliteConnection::open(QStringLiteral("file:") + path + QStringLiteral("?vfs=vorne_fault"), erpdb::erpRoutines(), false);
}

// For each fault the save is repeated on a fresh copy with the 1st, 2nd, 3rd matching call
// failing, until a save ends before its fault comes due.
TEST(FaultInjection, EveryStepOfASaveFailsCleanly)
{
    // SQLite looks the VFS up by name at open, so it is registered before any URI names it.
    FaultVfs::install();
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.db"));
    createEmptyErp(original);
    {
        // The block closes this connection before the copies are made: they take the main file
        // alone, so nothing may be left in a -wal.
        auto connection = SqliteConnection::open(original, erpdb::erpRoutines(), false);
        for (uint32_t seed = 0; seed < 6; ++seed)
            saveOnce(*connection, seed * 4 + 1); // a few conditions already there
    }
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    int injected = 0;
    for (const Fault& f : kFaults) {
        for (int nth = 1;; ++nth) {
            // QFile::copy does not overwrite, and a -wal left from the last round would be read as
            // part of the new copy.
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(path + QLatin1String(suffix));
            ASSERT_TRUE(QFile::copy(original, path));
            ErpState before;
            bool fired = false;
            {
                auto connection = openWithFaults(path);
                // Read before arming, so that its own reads do not use up the countdown.
                before = stateOf(*connection);
                FaultVfs::arm(f.kinds, nth, f.rc);
                try {
                    // The seed changes with the step, so both sorts of save are hit: nth 1 gives
                    // 1001, an insertion, and nth 3 gives 1003, a deletion.
                    saveOnce(*connection, 1000 + nth);
                } catch (const db::DatabaseError& e) {
                    EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(f.message)))
                        << f.name << " no passo " << nth << ": " << e.message().toStdString();
                }
                // Asked before disarm(), which resets the flag.
                fired = FaultVfs::fired();
                FaultVfs::disarm();
                // A save that met no fault has changed the state, so the comparison holds only
                // after a fault.
                if (fired) {
                    EXPECT_EQ(stateOf(*connection), before) << f.name << " no passo " << nth << " (mesma conexão)";
                }
            }
            if (!fired)
                break; // the save had fewer steps of this kind: every one was tried
            ++injected;
            const QString damage = damageOf(path);
            ASSERT_TRUE(damage.isEmpty()) << f.name << " no passo " << nth << ":\n" << damage.toStdString();
            // A new connection on the default VFS shows what reached the file, not what the failed
            // connection kept in memory.
            auto reopened = SqliteConnection::open(path, erpdb::erpRoutines(), false);
            EXPECT_EQ(stateOf(*reopened), before) << f.name << " no passo " << nth;
        }
    }
    std::printf("falhas injetadas nos passos de uma gravação: %d\n", injected);
    // Guards against an empty run: if the database bypassed the fault VFS, each inner loop would
    // end at its first step with nothing injected.
    EXPECT_GT(injected, 10);
}

} // namespace
} // namespace vorne::test
