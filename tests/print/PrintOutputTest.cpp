/*
 * Checks what becomes of a composed print job at its destination and in the preview. The tests
 * compose pages on a DotMatrixPrinter, often through composeBills, after choosing an output;
 * closing the job delivers it, except that a device receives finished pages earlier. The job stays
 * readable through lastJob() afterwards, so the written bytes are compared with what the renderers
 * make of that same job, and the preview dialog is opened on it. Real hardware is replaced by
 * plain files, shell scripts playing the spool program, and /dev/full for a failing device.
 */
#include "core/Exception.h"
#include "print/DotMatrixPrinter.h"
#include "print/EscPRenderer.h"
#include "print/PdfRenderer.h"
#include "print/PrintPreviewDialog.h"
#include "print/RawPrintOutput.h"
#include "print/TextGridRenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vorne::print;

namespace {

// Returns an empty array for a file that cannot be opened as well as for an empty one, so an
// emptiness check does not tell the two apart.
QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A freight-bill-sized job: 48 lines, 140 columns, 6 lines per inch, 17 cpi.
void composeBills(DotMatrixPrinter& printer, int bills)
{
    // The form is set up before openJob(), and callers choose the output before calling this
    // function. A delivery failure, for instance in closeJob(), leaves it as an exception.
    printer.setTamanhoQteLinhas(48);
    printer.setTamanhoQteColunas(140);
    printer.setTamanhoQteLPP(LinesPerInch::Seis);
    printer.setFonteTamanhoPadrao(Pitch::S17cpp);
    printer.openJob();
    for (int b = 1; b <= bills; ++b) {
        // An opened job already starts on its first page, so 3 bills take 2 page changes and give
        // 3 pages.
        if (b > 1)
            printer.newPage();
        printer.printAt(6, 86, QStringLiteral("5.353"), 16);
        printer.printAt(10, 11, QStringLiteral("FRIGORÍFICO SÃO JOÃO LTDA %1").arg(b), 16);
        printer.printAt(28, 1, QStringLiteral("CARNE BOVINA CONGELADA"), 64);
        printer.printRight(32, 94, QStringLiteral("1500,00"), 16);
        printer.printRight(32, 140, QStringLiteral("fim"));
        printer.printAt(48, 1, QStringLiteral("última linha"));
    }
    printer.closeJob();
}

QString pdfInfo(const QString& file)
{
    // Needs the pdfinfo program on the PATH. If it cannot be started the output is empty, and the
    // expectations on the text fail.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
}

} // namespace

TEST(PrintOutput, PdfHasOnePagePerFormPageOfTheFormSize)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bills.pdf"));
    DotMatrixPrinter printer;
    printer.setOutput(OutputKind::Pdf, file);
    composeBills(printer, 3);
    const QString info = pdfInfo(file);
    // The line break after the 3 keeps a count such as 30 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    // 140 columns x 7/120 inch = 8.1667 inch = 588 pt wide; 48 lines at 1/6 inch = 576 pt long.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+588 x 576 pts"))))
        << info.toStdString();
}

TEST(PrintOutput, FilesDeviceAndQueueReceiveTheRenderedJob)
{
    QTemporaryDir dir;
    // A stand-in spooler that records its arguments and what it was fed.
    const QString spool = dir.filePath(QStringLiteral("lp"));
    {
        // The inner block ends the QFile's life before the script is run: that flushes and closes
        // it, and Linux refuses to execute a file still open for writing.
        QFile script(spool);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its arguments one per line to `args` and copies its standard input to
        // `spooled`. The single arg() call replaces both %1.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\ncat > '%1/spooled'\n")
                         .arg(dir.path()).toUtf8());
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    // The device path has to exist beforehand: a missing device is an error, as the lp9 case
    // further down expects, while the output files are created by the job.
    QFile device(dir.filePath("device"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    device.close();
    struct Case {
        OutputKind kind;
        QString target;
        // Where the bytes end up: the target itself, or for a queue the file saved by the script.
        QString written;
        bool text;
    };
    const Case cases[] = {
        {OutputKind::Text, dir.filePath("grid.txt"), dir.filePath("grid.txt"), true},
        {OutputKind::EscPFile, dir.filePath("bills.prn"), dir.filePath("bills.prn"), false},
        {OutputKind::EscPDevice, dir.filePath("device"), dir.filePath("device"), false},
        {OutputKind::EscPQueue, QStringLiteral("fila; rm -rf x"), dir.filePath("spooled"), false},
    };
    for (const Case& c : cases) {
        DotMatrixPrinter printer;
        printer.setSpoolProgram(spool);
        printer.setOutput(c.kind, c.target);
        composeBills(printer, 2);
        // The expectation is made from the job the printer kept, so this checks the delivery and
        // not the composition of the bills.
        const QByteArray expected = c.text ? TextGridRenderer::render(printer.lastJob()).toUtf8()
                                           : EscPRenderer::render(printer.lastJob(), printer.escPOptions());
        EXPECT_EQ(readFile(c.written), expected) << c.written.toStdString();
    }
    // The queue name reaches the spooler as one argument, never through a shell.
    EXPECT_EQ(readFile(dir.filePath("args")), QByteArray("-o\nraw\n-d\nfila; rm -rf x\n"));
}

// A printer's device prints while the run goes on: each page leaves once the next one starts, so
// a run stopped half way has sent the pages it composed; the bytes are those of the whole job.
TEST(PrintOutput, DeviceTakesEachPageAsTheJobGoes)
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("lp0"));
    // The temporary creates the empty file and closes it at the end of the statement.
    QFile(device).open(QIODevice::WriteOnly);
    DotMatrixPrinter printer;
    printer.setOutput(OutputKind::EscPDevice, device);
    // Set before openJob(), so the comparison at the end also holds for a job of more than one
    // copy.
    printer.setCopies(2);
    printer.openJob();
    printer.printAt(1, 1, QStringLiteral("primeira"));
    EXPECT_TRUE(readFile(device).isEmpty()); // opened with the first page done, not before
    printer.newPage();
    // newPage() has sent the finished page including its closing form feed, while the second page
    // is held back until closeJob().
    const QByteArray firstPage = readFile(device);
    EXPECT_TRUE(firstPage.contains("primeira"));
    EXPECT_TRUE(firstPage.endsWith('\f'));
    printer.printAt(1, 1, QStringLiteral("segunda"));
    EXPECT_FALSE(readFile(device).contains("segunda"));
    printer.closeJob();
    EXPECT_EQ(readFile(device), EscPRenderer::render(printer.lastJob(), printer.escPOptions()));

    // A device that fails half way stops the run with its reason; closing sends nothing more.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        // On Linux /dev/full can be opened but refuses writes for lack of space, which gives a
        // device that fails only once a page is sent.
        DotMatrixPrinter full;
        full.setOutput(OutputKind::EscPDevice, QStringLiteral("/dev/full"));
        full.openJob();
        full.printAt(1, 1, QStringLiteral("x"));
        try {
            // The first page is sent here and not by printAt(), so this is the call that throws.
            full.newPage();
            ADD_FAILURE() << "a full device took the page";
        } catch (const vorne::Exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
                QStringLiteral("Não foi possível enviar a impressão ao dispositivo \"/dev/full\": ")))
                << e.what();
        }
        // The failure is reported once: later text must not throw, and closeJob() still has to end
        // the job.
        full.printAt(1, 1, QStringLiteral("y"));
        EXPECT_NO_THROW(full.closeJob());
        EXPECT_FALSE(full.isJobOpen());
    }
}

TEST(PrintOutput, OutputFailuresNameTheTargetAndCloseTheJob)
{
    QTemporaryDir dir;
    const QString failing = dir.filePath(QStringLiteral("failing-lp"));
    {
        QFile script(failing);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script reads all its input before it fails, so the error comes from its exit code
        // and its message rather than from a broken pipe.
        script.write("#!/bin/sh\ncat > /dev/null\necho 'lp: fila inexistente' >&2\nexit 1\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    struct Case {
        OutputKind kind;
        QString target;
        QString message;
        QString spool = {}; // empty: the failing spool program
    };
    // An empty queue name is reported as "padrão". In the lp9 text both %1 take the same path from
    // one arg() call.
    const Case cases[] = {
        {OutputKind::EscPFile, dir.filePath("no/such/dir/x.prn"),
         QStringLiteral("Não foi possível gravar o arquivo de impressão \"%1\"").arg(dir.filePath("no/such/dir/x.prn"))},
        {OutputKind::EscPDevice, dir.filePath("lp9"),
         QStringLiteral("Não foi possível enviar a impressão ao dispositivo \"%1\": o dispositivo %1 não existe")
             .arg(dir.filePath("lp9"))},
        {OutputKind::EscPQueue, QStringLiteral("matricial"),
         QStringLiteral("Não foi possível enviar a impressão à fila \"matricial\": lp: fila inexistente")},
        {OutputKind::EscPQueue, QString(),
         QStringLiteral("Não foi possível enviar a impressão à fila \"padrão\": o programa de impressão %1 não está "
                        "instalado (pacote cups-client)").arg(dir.filePath("no-lp")),
         dir.filePath("no-lp")},
    };
    for (const Case& c : cases) {
        DotMatrixPrinter printer;
        printer.setSpoolProgram(c.spool.isEmpty() ? failing : c.spool);
        printer.setOutput(c.kind, c.target);
        // Stays empty when nothing is thrown. An empty text does not start with the expected
        // message, so a missing exception fails the case.
        QString message;
        try {
            composeBills(printer, 1);
        } catch (const vorne::Exception& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        EXPECT_FALSE(printer.isJobOpen());
        // The composed page is still there after the failed delivery.
        EXPECT_EQ(printer.lastJob().pages.size(), 1);
    }
}

// A device the user may not write to names the group that may (not as root: root writes anywhere).
TEST(PrintOutput, DeviceWithoutWritePermissionNamesTheGroup)
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("lp0"));
    {
        QFile file(device);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Owner and group may read and nobody may write, so the file exists and only the
        // permission is the problem.
        file.setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    }
    // Checked before the skip below, as this answer does not depend on who runs the test.
    EXPECT_TRUE(RawPrintOutput::deviceProblem(dir.path()).contains(QStringLiteral("é uma pasta")));
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to any file";
    // The comparison stops before the group's name, which differs between systems.
    EXPECT_TRUE(RawPrintOutput::deviceProblem(device).startsWith(
        QStringLiteral("sem permissão de escrita em %1: o usuário precisa pertencer ao grupo ").arg(device)));
}

TEST(PrintPreview, NavigatesPagesAndRendersThemOffscreen)
{
    DotMatrixPrinter printer;
    // Nothing is delivered, yet the closed job is kept for the preview.
    printer.setOutput(OutputKind::None);
    composeBills(printer, 3);
    PrintPreviewDialog preview(printer.lastJob());
    EXPECT_EQ(preview.pageLabelText(), QStringLiteral("Página 1 de 3"));
    // Page indexes start at 0 while the label counts from 1: index 7 is clamped to 2, shown as
    // page 3, and -1 to 0.
    preview.setCurrentPage(7);
    EXPECT_EQ(preview.pageLabelText(), QStringLiteral("Página 3 de 3"));
    preview.setCurrentPage(-1);
    EXPECT_EQ(preview.currentPage(), 0);

    // At 100 % a 1/120-inch dot is 0.8 pixel: the page is 588 x 576 points = 784 x 768 pixels.
    const QImage page = preview.pageImage(1, 1.0);
    EXPECT_EQ(page.size(), QSize(784, 768));
    // QRect's bottom() and right() are the last pixels inside the area, hence the <=. The area
    // must lie within the image, because pixel() is not valid outside it.
    const auto inked = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // Line 10 spans y 144..160 (1/6 inch = 16 px); column 11 starts at x 56 (7 dots = 5.6 px).
    EXPECT_TRUE(inked(QRect(QPoint(56, 144), QPoint(200, 159))));
    EXPECT_FALSE(inked(QRect(QPoint(0, 160), QPoint(783, 300)))); // lines 11 to 18 are blank
    EXPECT_EQ(preview.pageImage(1, 2.0).size(), QSize(1568, 1536));
}

// The preview opens at the page's width, measured once the window has its size: a bill reads at
// about its actual size, never as a thumbnail.
TEST(PrintPreview, OpensAtTheWidthOfItsWindow)
{
    DotMatrixPrinter printer;
    printer.setOutput(OutputKind::None);
    composeBills(printer, 1);
    PrintPreviewDialog preview(printer.lastJob());
    preview.show();
    // The zoom depends on the window's real size, so the events raised by show() have to run
    // before the image is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.zoomMode(), PrintPreviewDialog::ZoomMode::PageWidth);
    // Above 900 the page is larger than its 784 pixels at 100 %, and the next check keeps it
    // inside the window.
    EXPECT_GT(preview.pageImage().width(), 900);
    EXPECT_LT(preview.pageImage().width(), preview.width());
    // Page-width mode has to follow a resize: the image shrinks to between 600 and 700 pixels
    // without the mode being set again.
    preview.resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(preview.pageImage().width(), 600);
    EXPECT_LT(preview.pageImage().width(), 700);
}
