/*
 * Composes a print job as positioned texts on pages and hands it to the chosen output. openJob
 * creates the document with its first page; printAt and printRight turn columns into dots and pass
 * through place, which checks, cuts and stores. closeJob moves the document to m_last and either
 * finishes the device stream or gives it to output. Only a job opened for a device has a stream,
 * and newPage feeds it the pages completed so far. The progress calls form a separate walk around
 * an open job, and endProgress must come before closeJob for a cancelled count to reach it.
 */
#include "print/DotMatrixPrinter.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "print/DeviceStream.h"
#include "print/PdfRenderer.h"
#include "print/PrintPreviewDialog.h"
#include "print/PrintProgressDialog.h"
#include "print/RawPrintOutput.h"
#include "print/TextGridRenderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vorne::print {
namespace {

constexpr double MmPerInch = 25.4;

[[noreturn]] void outsidePage(int line, int column)
{
    throw Exception(Catalogue::tr("Posição fora da página: linha %1, coluna %2.").arg(line).arg(column));
}

// Control characters in the data would break a line or act as printer commands.
QString printable(const QString& text)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text; // the usual case: shared, no copy
    QString out = text;
    // Each control character becomes exactly one space, so the text keeps its length and what
    // follows stays in its column: "A\tB" becomes "A B".
    std::replace_if(out.begin(), out.end(), control, QChar(u' '));
    return out;
}

} // namespace

// A walk in progress: its window appears after the delay; events are handled every few
// milliseconds so the screen repaints and Cancelar can be pressed.
struct DotMatrixPrinter::Progress {
    int total = 0;
    int done = 0;
    bool cancelled = false;
    QElapsedTimer started;
    QElapsedTimer sinceEvents;
    std::unique_ptr<InputBlock> block;
    std::unique_ptr<PrintProgressDialog> window;
};

DotMatrixPrinter::DotMatrixPrinter(QObject* parent) : QObject(parent) {}

DotMatrixPrinter::~DotMatrixPrinter() = default;

void DotMatrixPrinter::beginProgress(int total)
{
    // Replaces any walk still recorded. The presence of the input block later tells progress and
    // endProgress whether there are events and a window to look after.
    m_progress = std::make_unique<Progress>();
    m_progress->total = total;
    m_progress->started.start();
    m_progress->sinceEvents.start();
    // Without widgets (command line, tests on a core application) the walk just counts.
    if (m_showProgress && qobject_cast<QApplication*>(QCoreApplication::instance()))
        m_progress->block = std::make_unique<InputBlock>();
}

bool DotMatrixPrinter::progress(int done, const QString& text, const QString& detail)
{
    if (!m_progress)
        return true;
    Progress& p = *m_progress;
    // Stored before any early return, because endProgress computes the cancelled steps from it.
    p.done = done;
    if (!p.block)
        return true;
    constexpr int EventsEveryMs = 40;
    // Within 40 ms of the last look the events are left alone, so short steps are not slowed by
    // repainting. The call with done at 0 always goes through.
    if (p.sinceEvents.elapsed() < EventsEveryMs && done > 0)
        return !p.cancelled;
    p.sinceEvents.restart();
    if (!p.window && p.started.elapsed() >= m_progressDelayMs) {
        p.window = std::make_unique<PrintProgressDialog>(qobject_cast<QWidget*>(parent()));
        // The window must be exempted from the input block before it is shown, or its cancel
        // button would get no clicks.
        p.block->allow(p.window.get());
        p.window->show();
    }
    if (p.window)
        p.window->setStep(done, p.total, text, detail);
    QCoreApplication::processEvents();
    p.cancelled = p.window && p.window->cancelRequested();
    return !p.cancelled;
}

void DotMatrixPrinter::endProgress()
{
    if (!m_progress)
        return;
    if (m_progress->block)
        QCoreApplication::processEvents(); // input made since the last look is dropped, not kept
    // With 10 steps in total and 4 done, 6 are counted as cancelled. This writes to the open job,
    // so after closeJob the count would have nowhere to go.
    if (m_progress->cancelled && m_job)
        m_job->cancelled = std::max(0, m_progress->total - m_progress->done);
    m_progress.reset();
}

void DotMatrixPrinter::cancelProgress()
{
    if (m_progress)
        m_progress->cancelled = true;
}

void DotMatrixPrinter::skipSteps(int steps)
{
    job().skipped += steps;
}

QWidget* DotMatrixPrinter::progressWindow() const
{
    return m_progress ? m_progress->window.get() : nullptr;
}

void DotMatrixPrinter::setTamanhoQteLinhas(int lines)
{
    if (lines < 1 || lines > 127)
        throw Exception(Catalogue::tr("Quantidade de linhas da página inválida: %1.").arg(lines));
    m_lines = lines;
}

void DotMatrixPrinter::setTamanhoQteColunas(int columns)
{
    if (columns < 1)
        throw Exception(Catalogue::tr("Quantidade de colunas da página inválida: %1.").arg(columns));
    m_columns = columns;
}

void DotMatrixPrinter::setOutput(OutputKind kind, const QString& target)
{
    // A queue is not in this list, because an empty target there stands for the default queue. The
    // check comes before the assignments, so a refused call leaves the earlier output in place.
    const bool needsTarget = kind == OutputKind::Pdf || kind == OutputKind::Text
        || kind == OutputKind::EscPFile || kind == OutputKind::EscPDevice;
    if (needsTarget && target.isEmpty())
        throw Exception(Catalogue::tr("Destino da impressão não informado."));
    m_output = kind;
    m_target = target;
}

void DotMatrixPrinter::setOffsets(double leftMm, double topMm)
{
    m_leftOffsetMm = leftMm;
    m_topOffsetMm = topMm;
}

void DotMatrixPrinter::setCopies(int copies)
{
    if (copies < 1)
        throw Exception(Catalogue::tr("Número de cópias inválido: %1.").arg(copies));
    m_copies = copies;
}

void DotMatrixPrinter::setPreviewHandler(std::function<void(const PrintDocument&)> handler)
{
    m_preview = std::move(handler);
}

EscPOptions DotMatrixPrinter::escPOptions() const
{
    EscPOptions options;
    options.move = m_move;
    options.model = m_model;
    // Millimetres are turned into the horizontal dot unit here and into 1/216 inch below, each
    // rounded to the nearest unit. A top offset of 2 mm is 2 * 216 / 25.4 = 17.01, hence 17.
    options.leftOffsetDots = int(std::lround(m_leftOffsetMm * DotsPerInch / MmPerInch));
    options.topOffset216 = int(std::lround(m_topOffsetMm * 216 / MmPerInch));
    options.copies = m_copies;
    return options;
}

// The gate for calls that need an open job: it throws instead of letting them reach an empty
// optional. place reads m_job directly because its callers have come through here.
PrintDocument& DotMatrixPrinter::job()
{
    if (!m_job)
        throw Exception(Catalogue::tr("Não há trabalho de impressão aberto."));
    return *m_job;
}

void DotMatrixPrinter::openJob()
{
    if (m_job)
        throw Exception(Catalogue::tr("O trabalho de impressão já está aberto."));
    PrintDocument document;
    document.lines = m_lines;
    document.columns = m_columns;
    document.spacing = m_spacing;
    document.defaultPitch = m_pitch;
    // The first page exists from the start, so pages.last() is valid for every print. Whether it
    // counts is decided by m_pageTouched when the job closes.
    document.pages.append(PrintPage{});
    m_job = std::move(document);
    m_pageTouched = false;
    // A device prints while the job goes on; the other outputs take the job whole at its end.
    if (m_output == OutputKind::EscPDevice)
        m_stream = std::make_unique<DeviceStream>(m_target, *m_job, escPOptions());
}

void DotMatrixPrinter::newPage()
{
    PrintDocument& document = job();
    // Sent before the new page is appended, so the count covers just the finished pages and the
    // stream never gets one that is still being filled.
    if (m_stream)
        m_stream->send(document.pages, document.pages.size());
    // Pages of one job are usually the same form filled in again: room for as many texts.
    PrintPage page;
    page.items.reserve(document.pages.last().items.size());
    document.pages.append(std::move(page));
    // Even if nothing was printed on it, the page before this one now counts as a deliberate blank
    // page.
    m_pageTouched = true;
}

void DotMatrixPrinter::printAt(int line, int column, const QString& text, int font, int lastColumn)
{
    PrintDocument& document = job();
    const Pitch pitch = pitchForFont(font, document.defaultPitch);
    // An empty text ends here, before the position check: it raises no error for a bad line and
    // does not make the page count as used.
    if (text.isEmpty())
        return;
    // Columns start at 1, so the left edge is (column - 1) widths and the right edge lastColumn
    // widths. If a column were 12 dots, columns 11 to 20 would run from 120 to 240.
    const int endX = lastColumn > 0 ? lastColumn * document.columnDots() : document.formWidthDots();
    place(line, column, (column - 1) * document.columnDots(), endX, text, pitch, false);
}

void DotMatrixPrinter::printRight(int line, int column, const QString& text, int font, int firstColumn)
{
    PrintDocument& document = job();
    const Pitch pitch = pitchForFont(font, document.defaultPitch);
    if (text.isEmpty())
        return;
    const int end = column * document.columnDots();
    const int first = (std::max(firstColumn, 1) - 1) * document.columnDots();
    // Counted back from the right edge. With 12-dot columns and characters, 5 characters ending at
    // column 20 start at 240 - 60 = 180. With 25 characters the start would be -60, so the text
    // begins at 0, 20 characters fit and alignRight is false.
    const int start = end - int(text.size()) * dotsPerChar(pitch);
    // A text too long for its room starts at the room's first column: it no longer ends at the
    // column, and is cut there.
    place(line, column, std::max(first, start), end, text, pitch, start >= first);
}

void DotMatrixPrinter::place(int line, int column, int x, int endX, const QString& text, Pitch pitch, bool alignRight)
{
    PrintDocument& document = *m_job;
    // A bad line or a column below 1 throws before the refusal below is considered, so a print
    // that is wrong in both ways raises the error and is not recorded as refused.
    if (line < 1 || line > document.lines || column < 1)
        outsidePage(line, column);
    if (column > document.columns) {
        document.refused.append(RefusedPrint{int(document.pages.size()), line, column, text});
        emit printRefused(line, column, text);
        return;
    }
    QString shown = printable(text);
    // Whole characters only: 100 dots of room at 12 dots per character hold 8, and the remaining 4
    // dots stay blank. The max keeps the room at 0 when the start lies past the right edge.
    const int room = std::max(0, std::min(document.formWidthDots(), endX) - x) / dotsPerChar(pitch);
    if (shown.size() > room) {
        // The part left out is copied before truncate removes it.
        document.cut.append(RefusedPrint{int(document.pages.size()), line, column, shown.mid(room)});
        shown.truncate(room);
    }
    if (!shown.isEmpty())
        document.pages.last().items.append(PrintItem{line, x, std::move(shown), pitch, alignRight});
    // Reached even when the cut left nothing to show, so such a print still makes the page count.
    // A refused one returned earlier, and a job with only refused prints on its first page ends up
    // without pages.
    m_pageTouched = true;
}

void DotMatrixPrinter::closeJob()
{
    // Job and stream are moved into locals before any output starts, so the component is already
    // closed if rendering or writing throws.
    PrintDocument document = std::move(job());
    m_job.reset();
    const std::unique_ptr<DeviceStream> stream = std::move(m_stream);
    // Here the only page is the untouched first one. Its stream, if there is one, has been sent
    // nothing and never opened the device.
    if (!m_pageTouched)
        document.pages.clear();
    m_last = std::move(document);
    if (m_last.pages.isEmpty())
        return;
    // The choice depends on the stream made by openJob, not on the current kind. A job opened for
    // another output and switched to a device before closing is therefore sent whole through
    // output.
    if (stream)
        stream->finish(m_last.pages);
    else
        output(m_last);
}

void DotMatrixPrinter::output(const PrintDocument& document)
{
    switch (m_output) {
    case OutputKind::Preview:
        if (m_preview) {
            m_preview(document);
        } else {
            PrintPreviewDialog dialog(document, qobject_cast<QWidget*>(parent()));
            dialog.printHandler = [&] { sendToPrinter(document, m_previewPrinterKind, m_previewPrinterTarget); };
            dialog.saveHandler = [&] {
                const QString path = QFileDialog::getSaveFileName(&dialog, Catalogue::tr("Salvar como PDF"), QString(),
                                                                  QStringLiteral("PDF (*.pdf)"));
                // The path is empty when the user cancels the file dialog, and then nothing is
                // saved.
                if (!path.isEmpty())
                    PdfRenderer::render(document, path);
            };
            dialog.exec();
        }
        return;
    case OutputKind::Pdf:
        PdfRenderer::render(document, m_target);
        return;
    case OutputKind::Text:
        RawPrintOutput::toFile(m_target, TextGridRenderer::render(document).toUtf8());
        return;
    case OutputKind::EscPFile:
    case OutputKind::EscPDevice:
    case OutputKind::EscPQueue:
        sendToPrinter(document, m_output, m_target);
        return;
    case OutputKind::None:
        return;
    }
}

void DotMatrixPrinter::setPreviewPrinter(OutputKind kind, const QString& target)
{
    if (kind != OutputKind::EscPFile && kind != OutputKind::EscPDevice && kind != OutputKind::EscPQueue)
        throw Exception(Catalogue::tr("A visualização imprime somente na impressora matricial."));
    m_previewPrinterKind = kind;
    m_previewPrinterTarget = target;
}

void DotMatrixPrinter::sendToPrinter(const PrintDocument& document, OutputKind kind, const QString& target) const
{
    // The offsets, model and copies are those set at this moment, not at openJob, so a preview
    // printed after a change uses the new ones. The bytes are complete before the target is
    // touched.
    const QByteArray bytes = EscPRenderer::render(document, escPOptions());
    switch (kind) {
    case OutputKind::EscPFile:
        RawPrintOutput::toFile(target, bytes);
        return;
    case OutputKind::EscPDevice:
        RawPrintOutput::toDevice(target, bytes);
        return;
    case OutputKind::EscPQueue:
        RawPrintOutput::toQueue(m_spoolProgram, target, bytes);
        return;
    default:
        throw Exception(Catalogue::tr("Nenhuma impressora matricial configurada: escolha-a em Configurar impressão."));
    }
}

void DotMatrixPrinter::printAlignmentTest(const QList<AlignmentMark>& marks)
{
    openJob();
    const int columns = m_job->columns;
    const int lines = m_job->lines;
    // Column ruler: a digit every ten columns (tens), "+" at the fives, "." elsewhere.
    QString ruler;
    // Column 5 gives "+", column 10 "1", column 12 ".", column 20 "2", and column 100 "0", as only
    // the last digit of the tens is kept.
    for (int c = 1; c <= columns; ++c)
        ruler += c % 10 == 0 ? QChar(u'0' + (c / 10) % 10) : (c % 5 == 0 ? QChar(u'+') : QChar(u'.'));
    printAt(1, 1, ruler);
    // One element more than there are lines, so that it can be indexed by line number starting at
    // 1.
    QList<bool> marked(lines + 1, false);
    for (const AlignmentMark& mark : marks) {
        // The first and last lines belong to the rulers. The test also keeps the index into marked
        // within its range.
        if (mark.line <= 1 || mark.line >= lines)
            continue;
        marked[mark.line] = true;
        printAt(mark.line, mark.firstColumn, QStringLiteral("["));
        printAt(mark.line, mark.lastColumn, QStringLiteral("]"));
        // A field from column 10 to 20 leaves 9 characters, columns 11 to 19, between the
        // brackets. The max matters because QString::left returns the whole text for a negative
        // length.
        printAt(mark.line, mark.firstColumn + 1, mark.name.left(std::max(0, mark.lastColumn - mark.firstColumn - 1)));
    }
    // How to read the page, on the lowest lines free of marks.
    const QString column = QLocale(QLocale::Portuguese, QLocale::Brazil)
                               .toString(m_job->columnDots() * MmPerInch / DotsPerInch, 'f', 2);
    const QString line = QLocale(QLocale::Portuguese, QLocale::Brazil)
                             .toString(m_job->lineDots() * MmPerInch / DotsPerInch, 'f', 2);
    QStringList hints{
        Catalogue::tr("Se a marca saiu N colunas à direita, ajuste o deslocamento horizontal em -N colunas (N x %1 mm).")
            .arg(column),
        Catalogue::tr("Se a marca saiu N linhas abaixo, ajuste o deslocamento vertical em -N linhas (N x %1 mm).")
            .arg(line),
    };
    // Goes upwards from the line above the bottom ruler and takes the hints from the end of the
    // list, so they read in their listed order from top to bottom. Each line used is marked, which
    // keeps the numbering below off it.
    for (int l = lines - 1; l > 1 && !hints.isEmpty(); --l)
        if (!marked[l]) {
            marked[l] = true;
            printAt(l, 1, hints.takeLast());
        }
    for (int l = 2; l < lines; ++l) {
        if (marked[l])
            continue;
        printAt(l, 1, QString::number(l));
        for (int c = 10; c <= columns; c += 10)
            printAt(l, c, QStringLiteral("|"));
    }
    // On a one-line page the ruler at the top is already on the last line and would be printed
    // twice.
    if (lines > 1)
        printAt(lines, 1, ruler);
    closeJob();
}

} // namespace vorne::print
