/*
 * Turns the page model into one ESC/P byte stream by tracking where the head stands and which
 * pitch is set, and sending only the differences. render() reserves the buffer, calls begin()
 * once, then page() for each page of each copy, and take() hands over the bytes. Code that drives
 * the writer itself needs the same order, since pages rely on the setup begin() sends. The tracked
 * head position restarts with each page, while the pitch state lasts through the whole job.
 */
#include "print/EscPRenderer.h"

#include "print/Pc860.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vorne::print {
namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;  // condensed on
constexpr char DC2 = 0x12; // condensed off
// Character table id of code page 860 in ESC ( t.
constexpr char Pc860TableId[2] = {7, 0};

qsizetype estimatedSize(const PrintDocument& document, const EscPOptions& options)
{
    // Text bytes plus a few command bytes per text and a line feed per line: one allocation for
    // the whole job in the usual case.
    qsizetype size = 64;
    for (const PrintPage& page : document.pages) {
        size += document.lines + 8;
        for (const PrintItem& item : page.items)
            size += item.text.size() + 8;
    }
    return size * std::max(1, options.copies);
}

} // namespace

EscPWriter::EscPWriter(const PrintDocument& document, const EscPOptions& options)
    : m_options(options), m_lines(document.lines), m_spacing(document.spacing)
{
}

QByteArray EscPWriter::take()
{
    return std::exchange(m_out, QByteArray());
}

void EscPWriter::command(std::initializer_list<char> bytes)
{
    m_out.append(bytes.begin(), qsizetype(bytes.size()));
}

void EscPWriter::begin()
{
    command({ESC, '@'});
    command({ESC, '(', 't', 3, 0, 1, Pc860TableId[0], Pc860TableId[1]});
    command({ESC, 't', 1});
    command({ESC, '6'});
    command({ESC, m_spacing == LinesPerInch::Oito ? '0' : '2'});
    // The length travels in one byte and is held to 1..127: 66 goes out as is, 0 becomes 1.
    command({ESC, 'C', char(std::clamp(m_lines, 1, 127))});
    // 3600 / 120 gives 30, and 30/3600 inch is one dot, so ESC/P2 moves take dots unconverted.
    if (m_options.model == PrinterModel::EscP2)
        command({ESC, '(', 'U', 1, 0, 3600 / DotsPerInch});
    else
        command({ESC, 'x', 0});
}

void EscPWriter::page(const PrintPage& page)
{
    // An offset of 36 stays 36 on 9 pins and becomes 30 on the others (36 * 180 / 216): the same
    // 1/6 inch.
    const int feedUnits = m_options.model == PrinterModel::Pins9
        ? m_options.topOffset216
        : int(std::lround(m_options.topOffset216 * 180.0 / 216));
    // ESC J takes a single byte, so a long feed is split: 600 goes out as 255, 255 and 90.
    for (int rest = std::max(0, feedUnits); rest > 0; rest -= 255)
        command({ESC, 'J', char(std::min(rest, 255))});
    // The head goes down the page and across each line, whatever order the texts came in.
    QVarLengthArray<const PrintItem*, 64> items;
    for (const PrintItem& item : page.items)
        items.append(&item);
    // The sort is stable so that texts sharing a line and position overprint in the order they
    // were printed.
    std::stable_sort(items.begin(), items.end(), [](const PrintItem* a, const PrintItem* b) {
        return a->line != b->line ? a->line < b->line : a->x < b->x;
    });
    int line = 1;
    m_head = 0;
    for (const PrintItem* item : items) {
        if (item->line > line) {
            m_out.append('\r');
            m_out.append(item->line - line, '\n');
            line = item->line;
            m_head = 0;
        }
        moveTo(std::max(0, item->x + m_options.leftOffsetDots));
        selectPitch(item->pitch);
        appendPc860(m_out, item->text);
        // The conversion gives one byte per UTF-16 unit, so the width counted from the text's size
        // matches what the head travels.
        m_head += item->widthDots();
    }
    m_out.append('\f');
}

void EscPWriter::relative(int dots)
{
    command({ESC, '\\', char(dots & 0xFF), char((dots >> 8) & 0xFF)});
}

void EscPWriter::moveTo(int x)
{
    if (x == m_head)
        return;
    if (m_options.move == HorizontalMove::Absolute) {
        // ESC/P2 counts in the unit chosen at the start; ESC/P always in 1/60 inch.
        const bool defined = m_options.model == PrinterModel::EscP2;
        // On ESC/P an odd position needs two steps: 37 sends 18 (36 dots), then one relative dot.
        const int units = defined ? x : x / 2;
        command({ESC, '$', char(units & 0xFF), char((units >> 8) & 0xFF)});
        if (!defined && x % 2)
            relative(1);
    } else {
        // Going back restarts from the left edge: from 300 to 120 this sends a carriage return,
        // then a move of 120.
        if (x < m_head) {
            m_out.append('\r');
            m_head = 0;
        }
        if (x > m_head)
            relative(x - m_head);
    }
    m_head = x;
}

void EscPWriter::selectPitch(Pitch pitch)
{
    const bool elite = pitch == Pitch::S12cpp || pitch == Pitch::S20cpp;
    const bool condensed = pitch == Pitch::S17cpp || pitch == Pitch::S20cpp;
    // An unset state differs from both values, so the job's first text sends both commands; after
    // that, going from 10 to 17 cpi sends only SI.
    if (!m_elite || *m_elite != elite)
        command({ESC, elite ? 'M' : 'P'});
    if (!m_condensed || *m_condensed != condensed)
        m_out.append(condensed ? SI : DC2);
    m_elite = elite;
    m_condensed = condensed;
}

QByteArray EscPRenderer::render(const PrintDocument& document, const EscPOptions& options)
{
    EscPWriter writer(document, options);
    writer.reserve(estimatedSize(document, options));
    writer.begin();
    for (int copy = 0; copy < std::max(1, options.copies); ++copy)
        for (const PrintPage& page : document.pages)
            writer.page(page);
    return writer.take();
}

} // namespace vorne::print
