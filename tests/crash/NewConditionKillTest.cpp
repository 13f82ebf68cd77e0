// kill -9 of the real host while a clerk makes a new payment condition (header, then two
// installments of 50 %, then Sair): whenever the host dies, the condition is either absent or
// whole, never a header without installments or with 50 % only.
// VORNE_CRASH_KILLS sets the number of kills (a short run by default, for the ordinary suite).
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "erpdb/ErpDatabase.h"

namespace vorne::test {
namespace {

const QString kCondicao = QStringLiteral("CODIGO_CONDICAO_PAGAMENTO = 'T45'");

QVariant scalar(db::Connection& connection, const QString& sql)
{
    auto st = connection.prepare(sql);
    return st->step() ? st->value(0) : QVariant();
}

struct Host {
    QTemporaryDir home;
    QString database = home.filePath(QStringLiteral("erp.db"));

    Host()
    {
        qputenv("VORNE_ROLE_PASSWORD", "Rcenario1");
        erpdb::createErpDatabase(database, {.demoData = true});
    }

    void start(QProcess& host) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        host.setProcessEnvironment(env);
        host.setWorkingDirectory(home.path());
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QStringLiteral(VORNE_HOST_EXECUTABLE),
                   {QStringLiteral("--scenario"), QStringLiteral(VORNE_SCENARIOS_DIR "/condicao_variavel.scn"), database});
    }

    // "absent", "whole" or what is wrong with the condition T45 as another connection sees it.
    QString condition() const
    {
        auto connection = erpdb::openErpConnection(database);
        if (scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE ") + kCondicao).toInt() == 0)
            return QStringLiteral("absent");
        const QString installments = QStringLiteral("FROM VORNE_VEN.PARCELA_CONDICAO P, VORNE_VEN.CONDICAO_PAGAMENTO C WHERE "
                                                    "P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO AND C.");
        const int count = scalar(*connection, QStringLiteral("SELECT COUNT(*) ") + installments + kCondicao).toInt();
        const double total = scalar(*connection, QStringLiteral("SELECT NVL(SUM(P.PERCENTUAL), 0) ") + installments + kCondicao).toDouble();
        if (count == 2 && total == 100)
            return QStringLiteral("whole");
        return QStringLiteral("%1 parcela(s), %2 %").arg(count).arg(total);
    }

    void removeCondition() const
    {
        auto connection = erpdb::openErpConnection(database);
        connection->exec(QStringLiteral("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO IN "
                                        "(SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE ")
                         + kCondicao + u')');
        connection->exec(QStringLiteral("DELETE FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE ") + kCondicao);
    }
};

TEST(KillLoop, NewConditionIsWholeOrAbsent)
{
    const int kills = qEnvironmentVariableIsSet("VORNE_CRASH_KILLS") ? qEnvironmentVariableIntValue("VORNE_CRASH_KILLS") : 12;
    Host host;

    // One run to its end: how long the clerk's work takes, and that it is saved whole.
    QElapsedTimer clock;
    clock.start();
    {
        QProcess run;
        host.start(run);
        ASSERT_TRUE(run.waitForFinished(120000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
    }
    const int duration = int(clock.elapsed());
    ASSERT_EQ(host.condition(), QStringLiteral("whole"));
    host.removeCondition();

    int absent = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess run;
        host.start(run);
        ASSERT_TRUE(run.waitForStarted(10000));
        // Within the clerk's work: after the start-up, before the end.
        QThread::msleep(QRandomGenerator::global()->bounded(duration / 4, duration));
        run.kill(); // SIGKILL
        ASSERT_TRUE(run.waitForFinished(10000));
        const QString state = host.condition();
        ASSERT_TRUE(state == QLatin1String("absent") || state == QLatin1String("whole"))
            << "depois do kill " << i + 1 << ": T45 com " << state.toStdString();
        absent += state == QLatin1String("absent");
        host.removeCondition();
    }
    std::printf("kill -9 durante uma condição nova: %d mortes, %d antes de gravada, nenhuma pela metade\n", kills, absent);
    EXPECT_GT(absent, 0) << "nenhuma morte caiu durante a edição";
}

} // namespace
} // namespace vorne::test
