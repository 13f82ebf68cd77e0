#include "print/DotMatrixPrinter.h"

#include "core/Exception.h"
#include "print/PdfRenderer.h"
#include "print/PrintPreviewDialog.h"
#include "print/RawPrintOutput.h"
#include "print/TextGridRenderer.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vorne::print {
namespace {

constexpr double MmPerInch = 25.4;

[[noreturn]] void outsidePage(int line, int column)
{
    throw Exception(QStringLiteral("Posição fora da página: linha %1, coluna %2.").arg(line).arg(column));
}

// Control characters in the data would break a line or act as printer commands.
QString printable(const QString& text)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text; // the usual case: shared, no copy
    QString out = text;
    std::replace_if(out.begin(), out.end(), control, QChar(u' '));
    return out;
}

} // namespace

DotMatrixPrinter::DotMatrixPrinter(QObject* parent) : QObject(parent) {}

DotMatrixPrinter::~DotMatrixPrinter() = default;

void DotMatrixPrinter::setTamanhoQteLinhas(int lines)
{
    if (lines < 1 || lines > 127)
        throw Exception(QStringLiteral("Quantidade de linhas da página inválida: %1.").arg(lines));
    m_lines = lines;
}

void DotMatrixPrinter::setTamanhoQteColunas(int columns)
{
    if (columns < 1)
        throw Exception(QStringLiteral("Quantidade de colunas da página inválida: %1.").arg(columns));
    m_columns = columns;
}

void DotMatrixPrinter::setOutput(OutputKind kind, const QString& target)
{
    const bool needsTarget = kind == OutputKind::Pdf || kind == OutputKind::Text
        || kind == OutputKind::EscPFile || kind == OutputKind::EscPDevice;
    if (needsTarget && target.isEmpty())
        throw Exception(QStringLiteral("Destino da impressão não informado."));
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
        throw Exception(QStringLiteral("Número de cópias inválido: %1.").arg(copies));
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
    options.leftOffsetDots = int(std::lround(m_leftOffsetMm * DotsPerInch / MmPerInch));
    options.topOffset216 = int(std::lround(m_topOffsetMm * 216 / MmPerInch));
    options.copies = m_copies;
    return options;
}

PrintDocument& DotMatrixPrinter::job()
{
    if (!m_job)
        throw Exception(QStringLiteral("Não há trabalho de impressão aberto."));
    return *m_job;
}

void DotMatrixPrinter::openJob()
{
    if (m_job)
        throw Exception(QStringLiteral("O trabalho de impressão já está aberto."));
    PrintDocument document;
    document.lines = m_lines;
    document.columns = m_columns;
    document.spacing = m_spacing;
    document.defaultPitch = m_pitch;
    document.pages.append(PrintPage{});
    m_job = std::move(document);
    m_pageTouched = false;
}

void DotMatrixPrinter::newPage()
{
    PrintDocument& document = job();
    // Pages of one job are usually the same form filled in again: room for as many texts.
    PrintPage page;
    page.items.reserve(document.pages.last().items.size());
    document.pages.append(std::move(page));
    m_pageTouched = true;
}

void DotMatrixPrinter::printAt(int line, int column, const QString& text, int font)
{
    PrintDocument& document = job();
    const Pitch pitch = pitchForFont(font, document.defaultPitch);
    if (text.isEmpty())
        return;
    place(line, column, (column - 1) * document.columnDots(), text, pitch);
}

void DotMatrixPrinter::printRight(int line, int column, const QString& text, int font)
{
    PrintDocument& document = job();
    const Pitch pitch = pitchForFont(font, document.defaultPitch);
    if (text.isEmpty())
        return;
    const int end = column * document.columnDots();
    place(line, column, std::max(0, end - int(text.size()) * dotsPerChar(pitch)), text, pitch);
}

void DotMatrixPrinter::place(int line, int column, int x, const QString& text, Pitch pitch)
{
    PrintDocument& document = *m_job;
    if (line < 1 || line > document.lines || column < 1)
        outsidePage(line, column);
    if (column > document.columns) {
        document.refused.append(RefusedPrint{int(document.pages.size()), line, column, text});
        emit printRefused(line, column, text);
        return;
    }
    document.pages.last().items.append(PrintItem{line, x, printable(text), pitch});
    m_pageTouched = true;
}

void DotMatrixPrinter::closeJob()
{
    PrintDocument document = std::move(job());
    m_job.reset();
    if (!m_pageTouched)
        document.pages.clear();
    m_last = std::move(document);
    if (!m_last.pages.isEmpty())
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
        RawPrintOutput::toFile(m_target, EscPRenderer::render(document, escPOptions()));
        return;
    case OutputKind::EscPDevice:
        RawPrintOutput::toDevice(m_target, EscPRenderer::render(document, escPOptions()));
        return;
    case OutputKind::EscPQueue:
        RawPrintOutput::toQueue(m_spoolProgram, m_target, EscPRenderer::render(document, escPOptions()));
        return;
    case OutputKind::None:
        return;
    }
}

void DotMatrixPrinter::printAlignmentTest()
{
    openJob();
    const int columns = m_job->columns;
    const int lines = m_job->lines;
    // Column ruler: a digit every ten columns (tens), "+" at the fives, "." elsewhere.
    QString ruler;
    for (int c = 1; c <= columns; ++c)
        ruler += c % 10 == 0 ? QChar(u'0' + (c / 10) % 10) : (c % 5 == 0 ? QChar(u'+') : QChar(u'.'));
    printAt(1, 1, ruler);
    for (int l = 2; l < lines; ++l) {
        printAt(l, 1, QString::number(l));
        for (int c = 10; c <= columns; c += 10)
            printAt(l, c, QStringLiteral("|"));
    }
    if (lines > 1)
        printAt(lines, 1, ruler);
    closeJob();
}

} // namespace vorne::print
