// vorne-host run from the command line on the demo database, as a script or a person runs it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

#include "HostFixture.h"

using namespace vorne::host::test;

namespace {

// Google Test builds this fixture anew for every test, so each one has its own demo database and
// output folder. The host process is given the database by its path, while the test reads the same
// data through its own connection to learn what the output should say.
class HostCommandLine : public ::testing::Test {
protected:
    vorne::erpdb::test::ErpTestDatabase erp; // demo data
    // Declared after erp because it is opened from it; members are destroyed in reverse order, so
    // this handle is given up before the database object goes.
    vorne::db::ConnectionPtr connection = erp.open();
    // QTemporaryDir deletes its folder with the fixture, which lets several tests use the same
    // file names.
    QTemporaryDir out;

    // Only joins the path and creates nothing, so a test may check afterwards whether the host
    // made the file.
    QString outFile(const QString& name) const { return out.filePath(name); }
};

// Captures number, date, sender, receiver and situation, in that order. The two names are matched
// lazily up to a run of at least two blanks, so the single blanks inside a name stay part of it.
const QRegularExpression kListLine(QStringLiteral("^(\\d+)  (\\d\\d/\\d\\d/\\d{4})  (.+?) {2,}(.+?) {2,}(Pendente|Impresso|Cancelado)$"));

// A file that cannot be opened reads as an empty string. textPages turns that into one page
// without lines, so a missing print fails the tests' count of two pages.
QString readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns standard output only. A program that is not installed or does not start gives an empty
// string, which then fails the caller's text checks.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(HostCommandLine, ListBillsGivesNumberDateSenderReceiverAndSituationPerLine)
{
    const HostRun all = runHost({QStringLiteral("--list-bills"), erp.path()});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    // The line end after the last bill would otherwise leave an empty part and count as one line
    // more.
    const QStringList lines = all.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 50);
    // Starting at 0 with a strict comparison rejects repeated numbers as well as wrong order. That
    // also makes the lookup by number alone enough to identify each listed bill.
    int previous = 0;
    for (const QString& line : lines) {
        const auto m = kListLine.match(line);
        // Stops the test here, because the captures read below would be empty without a match.
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int numero = m.captured(1).toInt();
        EXPECT_GT(numero, previous); // number order
        previous = numero;
        const BillFacts facts = billFacts(*connection, numero);
        EXPECT_EQ(m.captured(2), facts.emissao.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(m.captured(3), facts.remetente);
        EXPECT_EQ(m.captured(4), facts.destinatario);
    }

    const HostRun company = runHost({QStringLiteral("--list-bills"), QStringLiteral("--company"), QStringLiteral("2"), erp.path()});
    ASSERT_EQ(company.exitCode, 0) << company.err.toStdString();
    const QStringList companyLines = company.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(companyLines.size(), 17);
    // The number is the text before the first blank. billFacts gives company 0 for a number it
    // does not find, so an unknown bill cannot pass as one of company 2.
    for (const QString& line : companyLines)
        EXPECT_EQ(billFacts(*connection, line.section(u' ', 0, 0).toInt()).empresa, 2) << line.toStdString();
}

// The bills come out in the list's order whatever order they were named in, one form per bill,
// with the values where the layout puts them.
TEST_F(HostCommandLine, PrintToTextPutsEachBillOnItsForm)
{
    // One value expected on a form. Line and column count from 1, as on paper, and value works out
    // the expected text from the bill's database facts or its number.
    struct Place {
        int line, column;
        std::function<QString(const BillFacts&, int numero)> value;
        bool spread; // 10 cpi on the 17-cpi grid
    };
    // The returned lambda keeps only the pointer to the format. That holds because the callers
    // pass string literals, which live as long as the program.
    const auto date = [](const char* format) {
        return [format](const BillFacts& f, int) { return f.emissao.toString(QLatin1String(format)); };
    };
    const struct {
        const char* layout;
        int lines;
        QList<Place> places;
    } cases[] = {
        {"quelmar", 48,
         {{8, 83, date("dd"), true},
          {8, 90, date("MM"), true},
          {8, 97, date("yyyy"), true},
          {10, 11, [](const BillFacts& f, int) { return f.remetente; }, true},
          {17, 11, [](const BillFacts& f, int) { return f.destinatario; }, true},
          {28, 1, [](const BillFacts& f, int) { return f.natureza; }, false}}},
        {"ostrevin", 36,
         {{3, 120, [](const BillFacts&, int n) { return QStringLiteral("%1").arg(n, 6, 10, QChar(u'0')); }, false},
          {4, 120, date("dd/MM/yyyy"), false},
          {8, 12, [](const BillFacts& f, int) { return f.remetente; }, false},
          {8, 81, [](const BillFacts& f, int) { return f.destinatario; }, false}}},
    };
    for (const auto& c : cases) {
        const QString file = outFile(QStringLiteral("%1.txt").arg(QLatin1String(c.layout)));
        // The bills are named as 1004,1001 on purpose, while the pages are compared below in the
        // order 1001, 1004.
        const HostRun r = runHost({QStringLiteral("--print"), QLatin1String(c.layout), QStringLiteral("--bills"),
                                   QStringLiteral("1004,1001"), QStringLiteral("--out"), file, erp.path()});
        ASSERT_EQ(r.exitCode, 0) << c.layout << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("2 página(s) impressa(s) em ") + file)) << r.out.toStdString();
        const QList<QStringList> pages = textPages(readAll(file));
        ASSERT_EQ(pages.size(), 2) << c.layout;
        const int numeros[] = {1001, 1004};
        for (int p = 0; p < 2; ++p) {
            // Must stop the test on a mismatch, since at() below needs the line to exist.
            ASSERT_EQ(pages[p].size(), c.lines) << c.layout;
            const BillFacts facts = billFacts(*connection, numeros[p]);
            for (const Place& place : c.places) {
                const QString expected = place.value(facts, numeros[p]);
                const QString at = pages[p].at(place.line - 1).mid(place.column - 1);
                // Blanks are taken out of both sides for spread text, so 2 0 2 4 would match 2024.
                // Only the start is compared, because other values may follow on the line: the day
                // at column 83 has the month and year after it.
                if (place.spread)
                    EXPECT_TRUE(squeezed(at).startsWith(squeezed(expected)))
                        << c.layout << " bill " << numeros[p] << " line " << place.line << ": " << at.toStdString();
                else
                    EXPECT_EQ(at.left(expected.size()), expected) << c.layout << " bill " << numeros[p] << " line " << place.line;
            }
        }
    }
}

// A default Debian workstation (C.UTF-8, as runHost sets) names no locale: both forms print every
// amount with the Brazilian decimal comma, never "85.00" beside a fixed "0,00".
TEST_F(HostCommandLine, BothFormsPrintAmountsWithTheDecimalCommaOnACLocale)
{
    // Finds a whole number with a point and exactly two decimals. In 1.234,56 the point is
    // followed by three digits, so a thousands separator is not taken for a decimal point.
    const QRegularExpression pointAmount(QStringLiteral("(?<![\\d.,])\\d+\\.\\d{2}(?![\\d,])"));
    // Requiring at least one comma amount keeps an empty file, or a form without amounts, from
    // passing the check for point amounts.
    const QRegularExpression commaAmount(QStringLiteral("\\d,\\d{2}(?!\\d)"));
    for (const char* layout : {"quelmar", "ostrevin"}) {
        const QString file = outFile(QStringLiteral("c-%1.txt").arg(QLatin1String(layout)));
        const HostRun r = runHost({QStringLiteral("--print"), QLatin1String(layout), QStringLiteral("--bills"),
                                   QStringLiteral("1001,1004"), QStringLiteral("--out"), file, erp.path()});
        ASSERT_EQ(r.exitCode, 0) << layout << ": " << r.err.toStdString();
        const QString text = readAll(file);
        EXPECT_TRUE(text.contains(commaAmount)) << layout;
        const QRegularExpressionMatch wrong = pointAmount.match(text);
        EXPECT_FALSE(wrong.hasMatch()) << layout << ": " << wrong.captured().toStdString();
    }
}

// Also into a folder not made yet (it failed with Qt's "QPainter::begin(): Returned false").
TEST_F(HostCommandLine, PrintToPdfGivesOneFormSizedPagePerBill)
{
    const QString file = outFile(QStringLiteral("saida/ctrc.pdf"));
    // The blank after the comma in the bill list is deliberate: the host has to accept it within
    // the one argument.
    const HostRun r = runHost({QStringLiteral("--print"), QStringLiteral("ostrevin"), QStringLiteral("--bills"),
                               QStringLiteral("1001, 1007"), QStringLiteral("--out"), file, erp.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // pdfinfo and pdftotext must be installed where the tests run; without them the text is empty
    // and the checks fail.
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    // The line end after the 2 keeps a count such as 20 from matching. The height is fixed at 6 x
    // 72 = 432 points, while the width may be any number.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+\\d+(\\.\\d+)? x 432 pts")))) // 6 inches
        << info.toStdString();
    // The final dash makes pdftotext write to standard output, which is what run returns.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (int numero : {1001, 1007}) {
        EXPECT_TRUE(text.contains(QStringLiteral("%1").arg(numero, 6, 10, QChar(u'0')))) << numero;
        EXPECT_TRUE(text.contains(billFacts(*connection, numero).remetente)) << numero;
    }
}

TEST_F(HostCommandLine, PrintRefusesWhatItCannotDoWithAMessageAndNoFile)
{
    const struct {
        QStringList arguments; // before --out and the database
        // A null pointer leaves --out off the command line altogether, for the case that tests its
        // absence.
        const char* out;
        const char* message;
    } cases[] = {
        {{"--print", "quelmar", "--bills", "1001,99999"}, "a.txt", "Conhecimento(s) não encontrado(s): 99999"},
        {{"--print", "quelmar", "--bills", "1001,1002"}, "a.txt", "mais de uma empresa (1, 2): informe --company"},
        {{"--print", "quelmar", "--bills", "1001,abc"}, "a.txt", "Número de conhecimento inválido: abc"},
        {{"--print", "carta", "--bills", "1001"}, "a.txt", "Formulário desconhecido: carta"},
        {{"--print", "ostrevin", "--bills", "1001"}, "a.doc", "Tipo de arquivo de saída não reconhecido"},
        {{"--print", "ostrevin", "--bills", "1001"}, nullptr, "--print pede --bills e --out."},
        {{"--print", "ostrevin", "--bills", "1002", "--company", "1"}, "a.txt", "Conhecimento(s) não encontrado(s): 1002"},
        // Were taken in silence: Portuguese and "all companies".
        {{"--print", "ostrevin", "--bills", "1001", "--language", "4"}, "a.txt", "Idioma 4 inexistente: use 1 (português)"},
        {{"--print", "ostrevin", "--bills", "1001", "--company", "99"}, "a.txt", "A empresa 99 não existe neste banco de dados."},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        if (c.out)
            arguments << QStringLiteral("--out") << outFile(QLatin1String(c.out));
        arguments << erp.path();
        const HostRun r = runHost(arguments);
        // The checks do not stop the loop, so one wrong refusal still lets the remaining cases
        // run.
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        if (c.out) {
            EXPECT_FALSE(QFile::exists(outFile(QLatin1String(c.out)))) << c.message;
        }
    }
}

// A cancelled bill among the numbers put a question on a screen nobody could answer: the
// program waited for ever. The command line says it and leaves it out unless told otherwise.
TEST_F(HostCommandLine, CancelledBillIsSaidAndLeftOutUnlessIncluded)
{
    const struct {
        bool include;
        const char* said;
        bool printed; // the cancelled bill 1010 in the output
    } cases[] = {
        {false, "O conhecimento 1010 está cancelado. Não impresso(s); --include-cancelled os imprime também.", false},
        {true, "O conhecimento 1010 está cancelado. Impresso(s) também, como pedido por --include-cancelled.", true},
    };
    for (const auto& c : cases) {
        // Each run has its own file, so the second cannot be judged by what the first left behind.
        const QString file = outFile(c.include ? QStringLiteral("com.txt") : QStringLiteral("sem.txt"));
        QStringList arguments{QStringLiteral("--print"), QStringLiteral("quelmar"), QStringLiteral("--bills"),
                              QStringLiteral("1001,1010"), QStringLiteral("--company"), QStringLiteral("1"),
                              QStringLiteral("--out"), file, erp.path()};
        // Put in front so that the database path stays the last argument.
        if (c.include)
            arguments.prepend(QStringLiteral("--include-cancelled"));
        const HostRun r = runHost(arguments);
        // Leaving out a cancelled bill is not a failure: the exit code stays 0, the notice goes to
        // the error stream and the page count to standard output.
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said))) << r.err.toStdString();
        // One form a bill: 1001 alone, or 1001 and the cancelled 1010.
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("%1 página(s) impressa(s)").arg(c.printed ? 2 : 1))) << r.out.toStdString();
    }
}

// The usage text, the bill list and the refusals speak the language of --language, Qt's own
// words included.
TEST_F(HostCommandLine, UsageAndRefusalsFollowTheLanguage)
{
    // Without --language the expected words are Portuguese. Both spellings of the option, with a
    // blank and with an equals sign, are covered.
    const struct {
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {{"--help"}, "Uso: "},
        {{"--help"}, "idioma: 1 português, 2 espanhol, 3 inglês"},
        {{"--help", "--language", "2"}, "idioma: 1 portugués, 2 español, 3 inglés"},
        {{"--help", "--language=3"}, "Usage: "},
        {{"--help", "--language", "3"}, "language: 1 Portuguese, 2 Spanish, 3 English"},
        {{"--language", "2", "--print", "carta", "--bills", "1001", "--out", "a.txt"},
         "Formulario desconocido: carta (use quelmar u ostrevin)."},
        {{"--language", "3", "--print", "quelmar", "--bills", "1001,abc", "--out", "a.txt"},
         "Invalid freight bill number: abc"},
        {{"--language", "3", "--print", "ostrevin"}, "--print needs --bills and --out."},
        {{"--print", "ostrevin"}, "--print pede --bills e --out."},
        {{"--language", "3", "--list-bills", "--company", "1"}, "Pending"},
        {{"--language", "2", "--list-bills", "--company", "1"}, "Pendiente"},
        // Without a display: an unknown option is still worded, and the main window is refused.
        {{"--opcao-inventada"}, "Opção desconhecida 'opcao-inventada'"},
        {{"--language", "3", "--opcao-inventada"}, "Unknown option"},
        {{}, "Não há tela para mostrar as janelas (DISPLAY não definido)."},
        {{"--language", "2"}, "No hay pantalla para mostrar las ventanas"},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        // Moves the file named after --out into the temporary folder, so a run that printed after
        // all would not write into the working directory. indexOf gives -1 for the cases without
        // --out.
        const qsizetype outAt = arguments.indexOf(QStringLiteral("--out"));
        if (outAt >= 0)
            arguments[outAt + 1] = outFile(arguments[outAt + 1]);
        // The database path is appended to the list itself, so the failure messages below show the
        // whole command. For the case with no arguments the path is all the host gets.
        const HostRun r = runHost(arguments << erp.path());
        // Usage and bill list are requests the host can fulfil, so only the other cases must end
        // with exit code 1.
        if (!arguments.contains(QStringLiteral("--help")) && !arguments.contains(QStringLiteral("--list-bills"))) {
            EXPECT_EQ(r.exitCode, 1) << arguments.join(u' ').toStdString();
        }
        // Usage text and refusals may come on different streams, so both are searched together.
        EXPECT_TRUE((r.out + r.err).contains(QString::fromUtf8(c.expected)))
            << arguments.join(u' ').toStdString() << "\n" << (r.out + r.err).toStdString();
    }
}

// A database address with a line break carried settings of its own into the hand-over (the
// plug-in came up in English while the host said Portuguese); an empty file was opened and made a
// database. Both are refused, the file left as it was.
TEST_F(HostCommandLine, RefusesAnAddressWithControlCharactersAndAFileThatIsNotAnErpDatabase)
{
    // A copy of the real demo database under a name with line breaks: its content is valid, which
    // leaves the name as the only ground for refusal.
    const QString injected = outFile(QStringLiteral("erp.db\r\nLANGUAGE=3\r\n"));
    ASSERT_TRUE(QFile::copy(erp.path(), injected));
    const QString empty = outFile(QStringLiteral("vazio.db"));
    // Opening for writing creates the file with no bytes, and the temporary QFile closes it at the
    // end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    const struct {
        QString database;
        const char* message;
    } cases[] = {
        {injected, "contém caracteres de controle"},
        {empty, "não é um banco de dados do VORNE"},
    };
    for (const auto& c : cases) {
        const auto bytes = [&c] {
            QFile f(c.database);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
        };
        // Has to be read before the host runs, or there would be nothing to compare a changed file
        // with.
        const QByteArray before = bytes();
        const HostRun r = runHost({QStringLiteral("--demo"), QStringLiteral("--language"), QStringLiteral("1"), c.database});
        EXPECT_EQ(r.exitCode, 1) << c.message << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_EQ(bytes(), before);
    }
}
