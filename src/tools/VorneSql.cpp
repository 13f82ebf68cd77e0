// vorne-sql [--csv] [--create|--demo] <database> ["statement"]
// An SQL shell on the ERP database: runs Oracle-dialect statements and prints their results.
// --create makes a new empty database, --demo one with demo data (the file must not exist);
// --csv prints results as CSV. The database is a file, postgresql://... or odbc://DSN.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

#include "core/Catalogue.h"
#include "erpdb/ErpDatabase.h"
#include "lang/QtTranslations.h"
#include "tools/LineEditor.h"
#include "tools/SqlShell.h"

namespace {

int usage(QTextStream& err)
{
    err << vorne::Catalogue::tr("uso: vorne-sql [--csv] [--create|--demo] <banco> [\"comando\"]\n"
                                "  <banco>   arquivo, postgresql://usuario@servidor:porta/banco ou odbc://FONTE_DE_DADOS\n"
                                "  --csv     resultados em CSV\n"
                                "  --create  cria um banco de dados vazio\n"
                                "  --demo    cria um banco de dados com dados de demonstração\n"
                                "Sem comando, lê comandos da entrada, cada um terminado por ';'.\n"
                                "Comandos: \\d TABELA descreve as colunas de uma tabela; \\q sai.\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // No session here: the shell speaks the workstation's language.
    vorne::lang::QtTranslations::setLanguage(vorne::lang::QtTranslations::workstationLanguage());
    QTextStream out(stdout);
    QTextStream err(stderr);

    // As given: a statement is checked byte by byte (UTF-8) before it becomes text.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    bool create = false;
    bool demo = false;
    const bool csv = args.removeAll("--csv") > 0;
    if (!args.isEmpty() && (args.first() == "--create" || args.first() == "--demo")) {
        create = true;
        demo = args.takeFirst() == "--demo";
    }
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith("--"))
        return usage(err);

    const QString path = QFile::decodeName(args.first());
    try {
        if (create) {
            vorne::erpdb::createErpDatabase(path, {demo});
            out << vorne::Catalogue::tr("Banco de dados criado: %1\n").arg(path);
            out.flush();
            if (args.size() == 1)
                return 0;
        }
        vorne::tools::SqlShell shell(vorne::erpdb::openErpConnection(path), out, err);
        shell.setCsv(csv);
        if (args.size() == 2)
            return shell.runTyped(args[1]) ? 0 : 1;
        if (isatty(fileno(stdin))) {
            vorne::tools::LineEditor editor(&vorne::tools::SqlShell::holdsPassword);
            const bool ok = shell.runLines([&](const QString& prompt, QByteArray& line) { return editor.readLine(prompt, line); },
                                           [&](const QString& typed) { editor.remember(typed); });
            out << '\n';
            return ok ? 0 : 1;
        }
        QFile in;
        in.open(stdin, QIODevice::ReadOnly);
        return shell.runInteractive(in, false) ? 0 : 1;
    } catch (const vorne::Exception& e) {
        err << e.message() << '\n';
        return 1;
    }
}
