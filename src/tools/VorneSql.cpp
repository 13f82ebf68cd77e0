// vorne-sql [--create|--demo] <file> ["statement"]
// An SQL shell on the ERP database: runs Oracle-dialect statements and prints their results.
// --create makes a new empty database, --demo one with demo data (the file must not exist).
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

#include "ErpDatabase.h"
#include "SqlShell.h"

namespace {

int usage(QTextStream& err)
{
    err << "uso: vorne-sql [--create|--demo] <arquivo> [\"comando\"]\n"
           "  --create  cria um banco de dados vazio\n"
           "  --demo    cria um banco de dados com dados de demonstração\n"
           "Sem comando, lê comandos da entrada, cada um terminado por ';'.\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    bool create = false;
    bool demo = false;
    if (!args.isEmpty() && (args.first() == QLatin1String("--create") || args.first() == QLatin1String("--demo"))) {
        create = true;
        demo = args.takeFirst() == QLatin1String("--demo");
    }
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith(QLatin1String("--")))
        return usage(err);

    const QString path = args.first();
    try {
        if (create) {
            vorne::erpdb::createErpDatabase(path, {demo});
            out << QStringLiteral("Banco de dados criado: %1\n").arg(path);
            out.flush();
            if (args.size() == 1)
                return 0;
        }
        vorne::tools::SqlShell shell(vorne::erpdb::openErpConnection(path), out, err);
        if (args.size() == 2)
            return shell.run(vorne::tools::SqlShell::statementText(args[1])) ? 0 : 1;
        QTextStream in(stdin);
        return shell.runInteractive(in, isatty(fileno(stdin))) ? 0 : 1;
    } catch (const vorne::Exception& e) {
        err << e.message() << '\n';
        return 1;
    }
}
