// kill -9 during multi-row saves: a writer process saves without pause and is killed at random
// moments; after each kill the file must be sound and every finished save whole.
// VORNE_CRASH_KILLS sets the number of kills (a short run by default, for the ordinary suite).
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "SaveWorkload.h"
#include "erpdb/ErpDatabase.h"

namespace vorne::test {
namespace {

constexpr char kWriterVariable[] = "VORNE_CRASH_WRITER";

// The writer: runs only when the kill loop starts this executable for it. Saves until killed.
TEST(KillLoop, Writer)
{
    const QString path = qEnvironmentVariable(kWriterVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "started by KillLoop.SavesSurviveKillNine";
    auto connection = erpdb::openErpConnection(path);
    uint32_t seed = QRandomGenerator::global()->generate();
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    for (;;)
        saveOnce(*connection, seed++);
}

TEST(KillLoop, SavesSurviveKillNine)
{
    const int kills = qEnvironmentVariableIsSet("VORNE_CRASH_KILLS") ? qEnvironmentVariableIntValue("VORNE_CRASH_KILLS") : 25;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    createEmptyErp(path);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWriterVariable), path);

    int survived = 0;
    qint64 lastConditions = 0, grew = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KillLoop.Writer")});
        ASSERT_TRUE(writer.waitForStarted(10000));
        QByteArray output;
        while (!output.contains("pronto")) {
            ASSERT_TRUE(writer.waitForReadyRead(20000)) << "o gravador não começou";
            output += writer.readAllStandardOutput();
        }
        QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();

        const QString damage = damageOf(path);
        ASSERT_TRUE(damage.isEmpty()) << "depois do kill " << i + 1 << ":\n" << damage.toStdString();
        auto connection = erpdb::openErpConnection(path);
        const qint64 conditions = stateOf(*connection).conditions;
        grew += conditions != lastConditions;
        lastConditions = conditions;
        ++survived;
    }
    std::printf("kill -9 durante gravações: %d mortes, %d sobrevividas sem dano, %lld vezes com gravações novas\n", kills, survived,
                static_cast<long long>(grew));
    EXPECT_GT(grew, 0) << "nenhuma gravação chegou a ser feita entre as mortes";
}

} // namespace
} // namespace vorne::test
