/*
 * Runs the host as a child process and supplies what the tests hold its output against. runHost
 * returns the exit code and both output streams. The expected values come straight from the
 * database through billFacts, while textPages and squeezed bring printed text into a form that can
 * be compared with them.
 */
#include "HostFixture.h"

#include <QProcess>
#include <QProcessEnvironment>

#include "drivers/Connection.h"

namespace vorne::host::test {

HostRun runHost(const QStringList& arguments)
{
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the host chooses offscreen by itself
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(VORNE_HOST_PATH), arguments);
    HostRun run;
    // On a timeout or failed start the exit code stays -1, so tests expecting 0 or 1 both fail.
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        run.err = QStringLiteral("vorne-host did not finish");
        return run;
    }
    run.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.out = QString::fromUtf8(host.readAllStandardOutput());
    run.err = QString::fromUtf8(host.readAllStandardError());
    return run;
}

BillFacts billFacts(db::Connection& connection, int numero)
{
    auto st = connection.prepare(QStringLiteral(
        "SELECT DESCRICAO_NATUREZA, NOME_REMETENTE, NOME_DESTINATARIO, DATA_EMISSAO, CODIGO_EMPRESA"
        "  FROM VORNE_FIS.V_CONHECIMENTO_FRETE WHERE NUMERO_CTRC = :n"));
    st->bind(0, numero);
    BillFacts facts;
    // An unknown number leaves the defaults: empty names, a null date and company 0.
    if (st->step())
        facts = {st->value(0).toString(), st->value(1).toString(), st->value(2).toString(),
                 st->value(3).toDateTime().date(), st->value(4).toInt()};
    return facts;
}

QList<QStringList> textPages(const QString& grid)
{
    QList<QStringList> pages;
    for (const QString& page : grid.split(u'\f')) {
        QStringList lines = page.split(u'\n');
        // Splitting 36 ended lines gives 37 parts, the last one empty.
        lines.removeLast(); // every line ends with a line end

        pages.append(lines);
    }
    return pages;
}

QString squeezed(const QString& text)
{
    QString result = text;
    result.remove(u' ');
    return result;
}

} // namespace vorne::host::test
