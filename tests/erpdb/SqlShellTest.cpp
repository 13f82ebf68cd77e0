// vorne-sql's statement loop and result table.
#include <QBuffer>
#include <QProcess>
#include <QProcessEnvironment>
#include <initializer_list>
#include <utility>

#include "ErpTestDatabase.h"
#include "tools/ResultTable.h"
#include "tools/SqlShell.h"

namespace vorne::erpdb::test {
namespace {

// Each column is as wide as its longest cell or heading, with two spaces between columns: NOME
// takes 15 from "linha 1 linha 2", and DATA takes 19 from the date with its time.
TEST(ResultTable, AlignsNumbersRightAndTextLeft)
{
    tools::ResultTable table({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("DATA")});
    // A time of exactly midnight is left out, so this prints as the date alone.
    table.addRow({qlonglong(7), QStringLiteral("Suínos"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
    // A null prints as blanks up to the column width, which keeps the date after it in line.
    table.addRow({qlonglong(1234), QVariant(), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0))});
    // The line break, two characters here, becomes a single space so that a row stays on one line.
    // The null at the end leaves no trailing spaces.
    table.addRow({2.5, QStringLiteral("linha 1\r\nlinha 2"), QVariant()});
    EXPECT_EQ(table.text(), QStringLiteral("CODIGO  NOME             DATA\n"
                                           "------  ---------------  -------------------\n"
                                           "     7  Suínos           05/03/2024\n"
                                           "  1234                   05/03/2024 14:30:00\n"
                                           "   2.5  linha 1 linha 2\n"));
}

TEST(SqlShell, ReadsStatementsEndedBySemicolonAndKeepsGoingAfterErrors)
{
    ErpTestDatabase database;
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    tools::SqlShell shell(database.open(), out, err);
    // The block has a semicolon inside it, which must not end the statement early, and the last
    // SELECT has none at all.
    const QByteArray script = QStringLiteral(
        "SELECT CODIGO_FAMILIA, NOME\n  FROM VORNE_MAT.FAMILIA\n WHERE CODIGO_FAMILIA < 3\n ORDER BY 1;\n"
        "\n"
        "SELECT * FROM VORNE_MAT.NADA;\n"
        "BEGIN\n  VORNE.PKG_VORNE.SET_EMPRESA(1);\nEND;\n"
        "UPDATE VORNE_MAT.FAMILIA SET NOME = NOME WHERE CODIGO_FAMILIA <= 2;\n"
        "SELECT 1 FROM DUAL").toUtf8();
    // The data is set before opening because QBuffer ignores setData while it is open.
    QBuffer in;
    in.setData(script);
    in.open(QIODevice::ReadOnly);
    // False reports that something failed, even though the statements after the failed one ran.
    EXPECT_FALSE(shell.runInteractive(in, false));
    // Neither the query on the missing table nor the unfinished SELECT leaves anything here; their
    // messages go to the error stream.
    EXPECT_EQ(outText, QStringLiteral("CODIGO_FAMILIA  NOME\n"
                                      "--------------  -------\n"
                                      "             1  Bovinos\n"
                                      "             2  Suínos\n"
                                      "(2 linha(s))\n"
                                      "Comando executado.\n"
                                      "2 linha(s) afetada(s).\n"));
    EXPECT_TRUE(errText.contains(QStringLiteral("NADA")));
    EXPECT_TRUE(errText.contains(QStringLiteral("Comando incompleto")));
}

TEST(SqlShell, CsvDescribeAndErrorPosition)
{
    ErpTestDatabase database;
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    tools::SqlShell shell(database.open(), out, err);
    shell.setCsv(true);
    // The second \d has more text after the table name and must be refused whole, not described.
    // The SELECT after \q must never run, so its result is absent from the expected output.
    const QByteArray script = QStringLiteral(
        "SELECT CODIGO_FAMILIA, NOME || ', ' || 'x\"y' N FROM VORNE_MAT.FAMILIA WHERE ROWNUM <= 1;\n"
        "\\d VORNE_MAT.GRUPO\n"
        "SELECT NOME\n  FROM VORNE_MAT.FAMILIA\n WHERE VORNE.PKG_X.Y(1) = 1;\n"
        "\\d VORNE_MAT.FAMILIA; DROP TABLE X\n"
        "\\q\n"
        "SELECT 1 FROM DUAL;\n").toUtf8();
    QBuffer in;
    in.setData(script);
    in.open(QIODevice::ReadOnly);
    EXPECT_FALSE(shell.runInteractive(in, false));
    // In CSV a field with a comma or a quote is quoted and its inner quotes doubled, so Bovinos,
    // x"y has three quotes around the y side. The \d listing stays an aligned table even in CSV
    // mode.
    EXPECT_EQ(outText, QStringLiteral("CODIGO_FAMILIA,N\n"
                                      "1,\"Bovinos, x\"\"y\"\n"
                                      "COLUNA          TIPO\n"
                                      "--------------  ------------\n"
                                      "CODIGO_FAMILIA  NUMBER(5)\n"
                                      "CODIGO_GRUPO    NUMBER(5)\n"
                                      "NOME            VARCHAR2(60)\n"
                                      "(3 coluna(s))\n"));
    // Lines and columns count from 1: in the third line a space, WHERE and another space fill
    // columns 1 to 7, so VORNE starts at 8 and the caret follows seven spaces.
    EXPECT_TRUE(errText.contains(QStringLiteral("Posição do erro: linha 3, coluna 8\n WHERE VORNE.PKG_X.Y(1) = 1\n       ^\n")))
        << errText.toStdString();
    EXPECT_TRUE(errText.contains(QStringLiteral("Uso: \\d TABELA"))) << errText.toStdString();
}

TEST(SqlShell, StatementText)
{
    EXPECT_EQ(tools::SqlShell::statementText(QStringLiteral(" SELECT 1 FROM DUAL ; \n")), QStringLiteral("SELECT 1 FROM DUAL"));
    // The final semicolon is part of a block and is kept, while a plain statement loses it;
    // lower-case begin counts as a block too.
    EXPECT_EQ(tools::SqlShell::statementText(QStringLiteral("begin x; end;\n")), QStringLiteral("begin x; end;"));
    // The semicolon after X only ends a statement inside the block; the text is complete once END;
    // arrives.
    EXPECT_FALSE(tools::SqlShell::isComplete(QStringLiteral("BEGIN\n  X;\n")));
    EXPECT_TRUE(tools::SqlShell::isComplete(QStringLiteral("BEGIN\n  X;\nEND;\n")));
}

// vorne-sql speaks the workstation's language (LC_ALL, LC_MESSAGES, LANG): Portuguese where none is
// named, Spanish and English when named, in its usage text, its errors and its results.
TEST(VorneSql, SpeaksTheWorkstationLanguage)
{
    ErpTestDatabase database;
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> environment;
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {{{"LC_ALL", "C.UTF-8"}}, {}, "uso: vorne-sql [--csv]"},
        {{{"LC_ALL", "pt_BR.UTF-8"}}, {QStringLiteral("/nao/existe.db")}, "Banco de dados não encontrado: \"/nao/existe.db\"."},
        {{{"LANG", "es_ES.UTF-8"}}, {}, "Sin comando, lee comandos de la entrada"},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, {QStringLiteral("/nao/existe.db")},
         "Database not found: \"/nao/existe.db\"."},
        {{{"LC_ALL", "en_US.UTF-8"}}, {database.path(), QStringLiteral("SELECT 1 X FROM DUAL")}, "(1 row(s))"},
        {{{"LC_ALL", "es_ES.UTF-8"}}, {database.path(), QStringLiteral("SELECT 1 X FROM DUAL")}, "(1 fila(s))"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Cleared first so that the locale of the machine running the tests cannot decide. In the
        // fourth case LC_MESSAGES says English and LANG Portuguese, and LC_MESSAGES must win.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QLatin1String(name));
        for (const auto& [name, value] : c.environment)
            env.insert(QLatin1String(name), QLatin1String(value));
        QProcess sql;
        sql.setProcessEnvironment(env);
        sql.start(QStringLiteral(VORNE_SQL_PATH), c.arguments);
        ASSERT_TRUE(sql.waitForFinished(30000));
        // Both streams are joined because the expected text may be usage, an error or a result.
        const QString said = QString::fromUtf8(sql.readAllStandardOutput() + sql.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.expected))) << c.expected << "\n" << said.toStdString();
    }
}

} // namespace
} // namespace vorne::erpdb::test
