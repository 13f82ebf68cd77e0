#pragma once
// Renders a job as ESC/P bytes for Epson-compatible dot-matrix printers.
//
// Per job: initialise (ESC @), code page 860 assigned to table 1 and selected (ESC ( t, ESC t),
// upper codes printable (ESC 6), line spacing 1/6 or 1/8 inch (ESC 2 / ESC 0), page length in
// lines (ESC C), then what the model's horizontal units rely on: draft mode (ESC x 0) on 9- and
// 24-pin ESC/P printers, where ESC \ counts 1/120 inch only in draft (24-pin printers start in
// letter quality and count 1/180 there), and on ESC/P2 printers the unit itself, 1/120 inch
// (ESC ( U), for both ESC \ and ESC $, keeping letter quality. Per page: an optional top offset (ESC J, 1/216 inch), then line feeds down to
// each printed line, pitch switches only when the pitch changes (ESC P / ESC M for 10 / 12 cpi,
// SI / DC2 for condensed on / off, giving 17 and 20 cpi), and a form feed at the end of every
// page so the next job starts on a fresh form. Horizontal positions are exact on the 1/120-inch
// grid: relative moves (ESC \, present on every model) or, when chosen, the absolute command
// (ESC $: on ESC/P 1/60 inch, plus one relative 1/120 step for odd positions). The top offset
// moves the paper in 1/216 inch on 9-pin printers and in 1/180 on the others.
#include "print/PrintDocument.h"

#include <QByteArray>

#include <initializer_list>
#include <optional>

namespace vorne::print {

enum class HorizontalMove { Relative, Absolute };

// The printer's command set as far as positions are concerned.
enum class PrinterModel { Pins9, Pins24, EscP2 };

struct EscPOptions {
    HorizontalMove move = HorizontalMove::Relative;
    PrinterModel model = PrinterModel::Pins9;
    int leftOffsetDots = 0;  // 1/120 inch; a position left of the paper's edge prints at the edge
    int topOffset216 = 0;    // 1/216 inch; the paper cannot move back, so below zero means zero
    int copies = 1;          // the whole job is repeated
};

// Writes a job's bytes piece by piece, for outputs that take the pages as the job goes: the
// job's start once, then each page; the bytes pile up until taken. The printer's state (pitch)
// carries from one page to the next as in a whole job.
class EscPWriter {
public:
    // `document` gives the job's settings (lines, spacing); its pages are not read.
    EscPWriter(const PrintDocument& document, const EscPOptions& options);
    void reserve(qsizetype bytes) { m_out.reserve(bytes); }
    void begin();
    void page(const PrintPage& page);
    QByteArray take();

private:
    void command(std::initializer_list<char> bytes);
    void relative(int dots);
    void moveTo(int x);
    void selectPitch(Pitch pitch);

    EscPOptions m_options;
    int m_lines;
    LinesPerInch m_spacing;
    QByteArray m_out;
    int m_head = 0;
    // The printer's pitch after initialising is its panel setting: unknown until we set it.
    std::optional<bool> m_elite;
    std::optional<bool> m_condensed;
};

class EscPRenderer {
public:
    static QByteArray render(const PrintDocument& document, const EscPOptions& options = {});
};

} // namespace vorne::print
