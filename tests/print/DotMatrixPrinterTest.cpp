/*
 * Drives a DotMatrixPrinter through whole print jobs and checks the document each one leaves
 * behind, without needing a printer. A test sets the form, opens a job, places texts by line and
 * column, closes the job and then reads the pages, refused texts and cut texts from lastJob().
 * Form settings come before openJob(), because an open job keeps the ones it started with.
 * Positions are compared in dots of 1/120 inch, so a column of the 17-cpi default pitch is 7 dots
 * wide.
 */
#include "core/Exception.h"
#include "print/DotMatrixPrinter.h"
#include "print/TextGridRenderer.h"

#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <gtest/gtest.h>
#include <functional>

using namespace vorne::print;

namespace {

// The freight-bill form: 48 lines, 140 columns, 6 lines per inch, 17 cpi.
void setUpForm(DotMatrixPrinter& printer)
{
    printer.setTamanhoQteLinhas(48);
    printer.setTamanhoQteColunas(140);
    printer.setTamanhoQteLPP(LinesPerInch::Seis);
    // The default pitch sets the column grid for the whole form, also for texts in another font:
    // 140 columns of 7 dots make a form 980 dots wide.
    printer.setFonteTamanhoPadrao(Pitch::S17cpp);
    // Tests that need another output, such as the preview, must set it after calling this
    // function.
    printer.setOutput(OutputKind::None);
}

// Returns the message of the vorne::Exception the action throws, or an empty string when it throws
// nothing. Other exception types pass through and fail the test.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vorne::Exception& e) {
        return e.message();
    }
    return {};
}

} // namespace

// Misuse of the job and impossible positions throw with the exact Portuguese text. Lines are
// limited at both ends (0 and 49 on a 48-line form), but for columns only the lower end throws; a
// column past the last one is handled by the next test.
TEST(DotMatrixPrinter, ReportsErrorsInItsOwnWords)
{
    struct Case {
        const char* name;
        // The action opens the job itself where it needs one, so the cases without a job can share
        // the same loop.
        std::function<void(DotMatrixPrinter&)> action;
        QString message;
    };
    const QString notOpen = QStringLiteral("Não há trabalho de impressão aberto.");
    const Case cases[] = {
        {"close without job", [](DotMatrixPrinter& p) { p.closeJob(); }, notOpen},
        {"new page without job", [](DotMatrixPrinter& p) { p.newPage(); }, notOpen},
        {"print without job", [](DotMatrixPrinter& p) { p.printAt(1, 1, "A"); }, notOpen},
        {"right-aligned without job", [](DotMatrixPrinter& p) { p.printRight(1, 9, "A"); }, notOpen},
        {"open twice", [](DotMatrixPrinter& p) { p.openJob(); p.openJob(); },
         QStringLiteral("O trabalho de impressão já está aberto.")},
        {"line 0", [](DotMatrixPrinter& p) { p.openJob(); p.printAt(0, 5, "A"); },
         QStringLiteral("Posição fora da página: linha 0, coluna 5.")},
        {"line past the form", [](DotMatrixPrinter& p) { p.openJob(); p.printAt(49, 1, "A", 16); },
         QStringLiteral("Posição fora da página: linha 49, coluna 1.")},
        {"column 0", [](DotMatrixPrinter& p) { p.openJob(); p.printRight(3, 0, "A"); },
         QStringLiteral("Posição fora da página: linha 3, coluna 0.")},
        {"unknown font", [](DotMatrixPrinter& p) { p.openJob(); p.printAt(3, 1, "A", 32); },
         QStringLiteral("Fonte de impressão inválida: 32.")},
    };
    for (const Case& c : cases) {
        // A new printer for each case, because several actions throw with their job still open and
        // the next openJob() would then fail.
        DotMatrixPrinter printer;
        setUpForm(printer);
        EXPECT_EQ(errorOf([&] { c.action(printer); }), c.message) << c.name;
    }
}

// A start column beyond the form is no exception: the text is left out, signalled and listed in
// the job's refused texts, and the following prints go on as usual.
TEST(DotMatrixPrinter, RefusesAPrintPastTheHighestColumnAndGoesOn)
{
    DotMatrixPrinter printer;
    setUpForm(printer);
    // The checks inside the slot prove nothing if the signal is not sent, so the calls are counted
    // as well.
    int signalled = 0;
    QObject::connect(&printer, &DotMatrixPrinter::printRefused, [&](int line, int column, const QString&) {
        EXPECT_EQ(line, 5);
        EXPECT_EQ(column, 141);
        ++signalled;
    });
    printer.openJob();
    printer.printAt(5, 141, QStringLiteral("fora"), 16);
    // Column 140 is the last one on the form and still valid for a right-aligned text, which ends
    // there.
    printer.printRight(5, 140, QStringLiteral("dentro"));
    printer.closeJob();

    const PrintDocument& job = printer.lastJob();
    EXPECT_EQ(signalled, 1);
    ASSERT_EQ(job.refused.size(), 1);
    EXPECT_EQ(job.refused.at(0).text, QStringLiteral("fora"));
    ASSERT_EQ(job.pages.size(), 1);
    ASSERT_EQ(job.pages.at(0).items.size(), 1);
    EXPECT_EQ(job.pages.at(0).items.at(0).text, QStringLiteral("dentro"));
}

// A left-aligned text starts at (column - 1) x 7 dots whatever its own font, so column 86 gives
// 595. A right-aligned one ends at column x 7, and its start is found by taking off its width in
// its own font: 71 x 7 - 7 x 12 = 413.
TEST(DotMatrixPrinter, PlacesTextsOnTheDefaultPitchColumns)
{
    // x in 1/120 inch; a 17-cpi column is 7 dots, a 10-cpi character 12.
    struct Case {
        const char* name;
        bool right;
        int column;
        QString text;
        // 0 takes the form's default pitch, 16 is 10 cpi and 64 is 17 cpi.
        int font;
        // In the last row the sum would be 3 x 7 - 6 x 12 = -51, which is held at 0.
        int x;
        Pitch pitch;
    };
    const Case cases[] = {
        {"left, default font", false, 1, "A", 0, 0, Pitch::S17cpp},
        {"left, 10 cpi", false, 86, "5.353", 16, 85 * 7, Pitch::S10cpp},
        {"left, 17 cpi", false, 82, "obs", 64, 81 * 7, Pitch::S17cpp},
        {"left, column 8", false, 8, "abc", 0, 7 * 7, Pitch::S17cpp},
        {"right, default font", true, 10, "abc", 0, 10 * 7 - 3 * 7, Pitch::S17cpp},
        {"right, 10 cpi is wider", true, 71, "1234,50", 16, 71 * 7 - 7 * 12, Pitch::S10cpp},
        {"right, never before column 1", true, 3, "123456", 16, 0, Pitch::S10cpp},
    };
    for (const Case& c : cases) {
        DotMatrixPrinter printer;
        setUpForm(printer);
        printer.openJob();
        c.right ? printer.printRight(2, c.column, c.text, c.font) : printer.printAt(2, c.column, c.text, c.font);
        printer.closeJob();
        const PrintItem& item = printer.lastJob().pages.at(0).items.at(0);
        EXPECT_EQ(item.x, c.x) << c.name;
        EXPECT_EQ(item.pitch, c.pitch) << c.name;
        EXPECT_EQ(item.line, 2) << c.name;
    }
}

// A page exists only once some text is on it, so a job without text, or with empty texts only, has
// none.
TEST(DotMatrixPrinter, CountsPagesAsTheRunMakesThem)
{
    struct Case {
        const char* name;
        std::function<void(DotMatrixPrinter&)> run;
        qsizetype pages;
    };
    const Case cases[] = {
        {"nothing printed: no page", [](DotMatrixPrinter&) {}, 0},
        {"empty texts only: no page", [](DotMatrixPrinter& p) { p.printAt(1, 1, QString()); }, 0},
        {"one bill", [](DotMatrixPrinter& p) { p.printAt(1, 1, "1"); }, 1},
        {"three bills, a new page before the second and third",
         [](DotMatrixPrinter& p) {
             p.printAt(1, 1, "1");
             p.newPage();
             p.printAt(1, 1, "2");
             p.newPage();
             p.printAt(1, 1, "3");
         },
         3},
    };
    for (const Case& c : cases) {
        DotMatrixPrinter printer;
        setUpForm(printer);
        int previews = 0;
        // Replaces the None set by setUpForm, so that closing the job calls the preview handler.
        printer.setOutput(OutputKind::Preview);
        printer.setPreviewHandler([&](const PrintDocument&) { ++previews; });
        printer.openJob();
        c.run(printer);
        printer.closeJob();
        EXPECT_EQ(printer.lastJob().pages.size(), c.pages) << c.name;
        // An empty job must not open a preview; one with pages opens it once for the whole job,
        // not once a page.
        EXPECT_EQ(previews, c.pages > 0 ? 1 : 0) << c.name;
        EXPECT_FALSE(printer.isJobOpen()) << c.name;
    }
}

TEST(DotMatrixPrinter, JobKeepsTheSettingsItOpenedWith)
{
    DotMatrixPrinter printer;
    setUpForm(printer);
    printer.openJob();
    printer.setTamanhoQteLinhas(36);
    printer.printAt(48, 1, QStringLiteral("última"));
    printer.closeJob();
    EXPECT_EQ(printer.lastJob().lines, 48);
    EXPECT_EQ(printer.property("TamanhoQteLinhas").toInt(), 36);
}

// Qt's setProperty() turns an unknown name into a dynamic property without an error. Reading back
// through the typed getters proves that each name reached the real setting.
TEST(DotMatrixPrinter, SettingsByPropertyName)
{
    DotMatrixPrinter printer;
    printer.setProperty("TamanhoQteLinhas", 36);
    printer.setProperty("TamanhoQteColunas", 140);
    // fromValue keeps the enum's own type in the variant, as the property expects.
    printer.setProperty("TamanhoQteLPP", QVariant::fromValue(LinesPerInch::Oito));
    printer.setProperty("FonteTamanhoPadrao", QVariant::fromValue(Pitch::S17cpp));
    EXPECT_EQ(printer.tamanhoQteLinhas(), 36);
    EXPECT_EQ(printer.tamanhoQteColunas(), 140);
    EXPECT_EQ(printer.tamanhoQteLPP(), LinesPerInch::Oito);
    EXPECT_EQ(printer.fonteTamanhoPadrao(), Pitch::S17cpp);
}

// Each control character becomes one blank and is not dropped, so the characters after it keep
// their columns: CR and LF give two blanks.
TEST(DotMatrixPrinter, ControlCharactersPrintAsBlanks)
{
    DotMatrixPrinter printer;
    setUpForm(printer);
    printer.openJob();
    // The literal is split before the C because C is a hex digit and would otherwise be read as
    // part of the \x1b escape.
    printer.printAt(1, 1, QStringLiteral("A\r\nB\x1b" "C"));
    printer.closeJob();
    EXPECT_EQ(printer.lastJob().pages.at(0).items.at(0).text, QStringLiteral("A  B C"));
}

TEST(DotMatrixPrinter, AlignmentPageMarksTheFieldsAndSaysHowToReadThem)
{
    DotMatrixPrinter printer;
    printer.setTamanhoQteLinhas(7);
    printer.setTamanhoQteColunas(140);
    printer.setFonteTamanhoPadrao(Pitch::S17cpp);
    printer.setOutput(OutputKind::None);
    printer.printAlignmentTest({{3, 11, 30, QStringLiteral("Remetente")}, {9, 1, 5, QStringLiteral("fora da página")}});
    ASSERT_EQ(printer.lastJob().pages.size(), 1);
    const QStringList lines = TextGridRenderer::pageLines(printer.lastJob(), printer.lastJob().pages.at(0));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("....+....1....+....2")));
    // The line number stands in column 1 and a bar in every tenth column, 14 bars over 140
    // columns.
    EXPECT_EQ(lines.at(1), QStringLiteral("2        |         |         |         |         |         |         |"
                                          "         |         |         |         |         |         |         |"));
    // The brackets stand on the field's first and last columns, 11 and 30, with the name between
    // them.
    EXPECT_EQ(lines.at(2), QStringLiteral("          [Remetente         ]"));
    // One column is 7/120 inch, or 1,48 mm; the line step of 4,23 mm below is 1/6 inch.
    EXPECT_EQ(lines.at(4), QStringLiteral("Se a marca saiu N colunas à direita, ajuste o deslocamento horizontal em "
                                          "-N colunas (N x 1,48 mm)."));
    EXPECT_EQ(lines.at(5), QStringLiteral("Se a marca saiu N linhas abaixo, ajuste o deslocamento vertical em -N linhas "
                                          "(N x 4,23 mm)."));
    EXPECT_EQ(lines.at(6), lines.at(0));
}

// Nothing prints past the form's last column: the text is cut there and the cut recorded.
TEST(DotMatrixPrinter, TextPassingTheLastColumnIsCut)
{
    DotMatrixPrinter printer;
    printer.setTamanhoQteLinhas(3);
    printer.setTamanhoQteColunas(20);
    printer.setFonteTamanhoPadrao(Pitch::S17cpp);
    printer.setOutput(OutputKind::None);
    printer.openJob();
    // Column 18 starts at 119 of the form's 140 dots, which leaves 21: three characters of 7 dots
    // stay and DEFG is cut.
    printer.printAt(1, 18, QStringLiteral("ABCDEFG"));
    printer.printAt(2, 15, QStringLiteral("123456"), Font10cpi); // 12 dots a character: 3 fit in 42
    printer.printAt(3, 1, QStringLiteral("inteiro"));
    printer.closeJob();
    const PrintDocument& job = printer.lastJob();
    const auto& items = job.pages.at(0).items;
    EXPECT_EQ(items.at(0).text, QStringLiteral("ABC"));
    EXPECT_EQ(items.at(1).text, QStringLiteral("123"));
    EXPECT_EQ(items.at(2).text, QStringLiteral("inteiro"));
    for (const PrintItem& item : items)
        EXPECT_LE(item.x + item.widthDots(), job.formWidthDots());
    // The text that fits leaves no entry, and the entries follow the order of printing.
    ASSERT_EQ(job.cut.size(), 2);
    EXPECT_EQ(job.cut.at(0).text, QStringLiteral("DEFG"));
    EXPECT_EQ(job.cut.at(1).line, 2);
}

// A print given its box is cut at the box as at the form's edge: left-aligned at the box's last
// column, right-aligned (too long for its room) from the box's first column to its own.
TEST(DotMatrixPrinter, TextPassingItsBoxIsCutAtTheBox)
{
    DotMatrixPrinter printer;
    setUpForm(printer);
    printer.openJob();
    // Columns 12 to 20 have room for nine characters. For printAt the last argument is the box's
    // last column; for printRight it is the first.
    printer.printAt(8, 12, QStringLiteral("Frigorífico Bom Corte"), FontDefault, 20);
    printer.printAt(8, 22, QStringLiteral("Canoas"), FontDefault, 40);
    printer.printAt(10, 11, QStringLiteral("ABCDEFGH"), Font10cpi, 20); // 70 dots: 5 characters of 12
    // Columns 25 to 29 hold five characters. The start of the text is kept and its end cut, so a
    // number too long for its box loses its last digits.
    printer.printRight(20, 29, QStringLiteral("183949,90"), FontDefault, 25);
    // This one fits its box and stays aligned to column 40; the box's first column does not move
    // it.
    printer.printRight(20, 40, QStringLiteral("12,50"), FontDefault, 30);
    printer.closeJob();
    const PrintDocument& job = printer.lastJob();
    const auto& items = job.pages.at(0).items;
    EXPECT_EQ(items.at(0).text, QString::fromUtf8("Frigorífi"));
    EXPECT_EQ(items.at(1).text, QStringLiteral("Canoas"));
    EXPECT_EQ(items.at(2).text, QStringLiteral("ABCDE"));
    EXPECT_EQ(items.at(3).text, QStringLiteral("18394"));
    EXPECT_EQ(items.at(3).x, 24 * 7);
    EXPECT_EQ(items.at(4).x, 40 * 7 - 5 * 7);
    ASSERT_EQ(job.cut.size(), 3);
    EXPECT_EQ(job.cut.at(0).text, QStringLiteral("co Bom Corte"));
    EXPECT_EQ(job.cut.at(1).text, QStringLiteral("FGH"));
    EXPECT_EQ(job.cut.at(2).text, QStringLiteral("9,90"));
}

// Cancelar in the progress window stops the walk after the page in hand; the steps not done
// are counted as cancelled in the job.
TEST(DotMatrixPrinter, CancelInTheProgressWindowStopsTheWalk)
{
    DotMatrixPrinter printer;
    setUpForm(printer);
    printer.setShowProgress(true);
    // Without a delay the window is there from the first step, which the check inside the loop and
    // the click both rely on.
    printer.setProgressDelay(0);
    printer.openJob();
    printer.beginProgress(10);
    int printed = 0;
    for (int i = 0; i < 10; ++i) {
        // progress() returns false once the user has cancelled. It is asked before the page is
        // made, so the loop leaves no half-made page.
        if (!printer.progress(i, QStringLiteral("Imprimindo %1 de 10").arg(i + 1)))
            break;
        ASSERT_NE(printer.progressWindow(), nullptr);
        // The timer only queues the click. This test runs no event loop, so the click waits until
        // the printer handles events in a later call; the fifth page is finished first and
        // progress(5) ends the loop.
        if (i == 4) // the user presses Cancelar while the fifth page is made
            QTimer::singleShot(0, printer.progressWindow(), [&printer] {
                printer.progressWindow()->findChild<QPushButton*>()->click();
            });
        // newPage() goes between pages only, as a bill run does it.
        if (i > 0)
            printer.newPage();
        printer.printAt(1, 1, QString::number(i + 1));
        ++printed;
        QThread::msleep(50); // events are looked at every few tens of milliseconds
    }
    printer.endProgress();
    printer.closeJob();
    EXPECT_EQ(printed, 5);
    EXPECT_EQ(printer.lastJob().pages.size(), 5);
    // Ten steps announced by beginProgress() less the five done.
    EXPECT_EQ(printer.lastJob().cancelled, 5);
    EXPECT_EQ(printer.progressWindow(), nullptr);
}
