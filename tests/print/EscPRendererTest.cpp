#include "print/DotMatrixPrinter.h"
#include "print/EscPRenderer.h"
#include "print/Pc860.h"

#include <gtest/gtest.h>

using namespace vorne::print;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Two pages of a 4-line, 20-column form at 17 cpi, with pitch switches and accents.
PrintDocument smallJob()
{
    DotMatrixPrinter printer;
    printer.setTamanhoQteLinhas(4);
    printer.setTamanhoQteColunas(20);
    printer.setFonteTamanhoPadrao(Pitch::S17cpp);
    printer.setOutput(OutputKind::None);
    printer.openJob();
    printer.printAt(1, 1, QStringLiteral("Ação"));
    printer.printAt(1, 11, QStringLiteral("X"), 16);
    printer.printAt(3, 5, QStringLiteral("1,5"), 64);
    printer.newPage();
    printer.printAt(2, 2, QStringLiteral("É"));
    printer.closeJob();
    return printer.lastJob();
}

const QByteArray Init = bytes({0x1B, '@',                          // initialise
                               0x1B, '(', 't', 3, 0, 1, 7, 0,      // code page 860 as table 1
                               0x1B, 't', 1,                       // select table 1
                               0x1B, '6',                          // upper codes printable
                               0x1B, '2',                          // 1/6-inch lines
                               0x1B, 'C', 4,                       // page of 4 lines
                               0x1B, 'x', 0});                     // draft: ESC \ in 1/120 inch

// The start of a job on a form of that many lines.
QByteArray withLines(int lines)
{
    QByteArray init = Init;
    init[init.size() - 4] = char(lines);
    return init;
}

} // namespace

TEST(EscPRenderer, SmallJob)
{
    struct Case {
        const char* name;
        EscPOptions options;
        QByteArray pages;
    };
    EscPOptions absolute;
    absolute.move = HorizontalMove::Absolute;
    const Case cases[] = {
        {"relative moves", {},
         bytes({0x1B, 'P', 0x0F, 'A', 0x87, 0x84, 'o',        // 17 cpi, "Ação" at column 1
                0x1B, '\\', 42, 0, 0x12, 'X',                 // to column 11 (70 dots), 10 cpi
                '\r', '\n', '\n', 0x1B, '\\', 28, 0, 0x0F, '1', ',', '5', // line 3, column 5, 17 cpi
                '\f',
                '\r', '\n', 0x1B, '\\', 7, 0, 0x90,           // page 2: line 2, column 2, "É"
                '\f'})},
        {"absolute position", absolute,
         bytes({0x1B, 'P', 0x0F, 'A', 0x87, 0x84, 'o',
                0x1B, '$', 35, 0, 0x12, 'X',                  // 70 dots = 35/60 inch
                '\r', '\n', '\n', 0x1B, '$', 14, 0, 0x0F, '1', ',', '5',
                '\f',
                '\r', '\n', 0x1B, '$', 3, 0, 0x1B, '\\', 1, 0, 0x90, // 7 dots = 3/60 + 1/120 inch
                '\f'})},
    };
    const PrintDocument job = smallJob();
    for (const Case& c : cases)
        EXPECT_EQ(EscPRenderer::render(job, c.options).toHex(' '), (Init + c.pages).toHex(' ')) << c.name;
}

TEST(EscPRenderer, OffsetsAndCopies)
{
    PrintDocument job;
    job.lines = 2;
    job.columns = 10;
    job.defaultPitch = Pitch::S10cpp;
    job.pages = {PrintPage{{PrintItem{1, 12, "A", Pitch::S10cpp}}}};
    EscPOptions options;
    options.leftOffsetDots = 5;
    options.topOffset216 = 300;
    options.copies = 2;
    const QByteArray page = bytes({0x1B, 'J', 255, 0x1B, 'J', 45, // 300/216 inch down in two steps
                                   0x1B, '\\', 17, 0});           // column 2 plus 5 dots
    const QByteArray expected = withLines(2)
        + page + bytes({0x1B, 'P', 0x12, 'A', '\f'}) + page + bytes({'A', '\f'});
    EXPECT_EQ(EscPRenderer::render(job, options).toHex(' '), expected.toHex(' '));
}

// The head goes down the page and across each line whatever order the texts were printed in;
// two texts at the same place keep their order.
TEST(EscPRenderer, TextsReachThePaperTopToBottomAndLeftToRight)
{
    PrintDocument job;
    job.lines = 3;
    job.columns = 10;
    job.defaultPitch = Pitch::S10cpp;
    job.pages = {PrintPage{{PrintItem{3, 0, "C", Pitch::S10cpp}, PrintItem{1, 24, "B", Pitch::S10cpp},
                            PrintItem{1, 0, "A", Pitch::S10cpp}, PrintItem{1, 24, "b", Pitch::S10cpp}}}};
    const QByteArray expected = withLines(3)
        + bytes({0x1B, 'P', 0x12, 'A', 0x1B, '\\', 12, 0, 'B',  // line 1: column 1, then column 3
                 '\r', 0x1B, '\\', 24, 0, 'b',                  // back to column 3 for the second text there
                 '\r', '\n', '\n', 'C', '\f'});
    EXPECT_EQ(EscPRenderer::render(job).toHex(' '), expected.toHex(' '));
}

TEST(EscPRenderer, OffsetSettingsInMillimetres)
{
    DotMatrixPrinter printer;
    printer.setOffsets(2.54, 2.54); // 1/10 inch
    printer.setCopies(3);
    const EscPOptions options = printer.escPOptions();
    EXPECT_EQ(options.leftOffsetDots, 12);
    EXPECT_EQ(options.topOffset216, 22);
    EXPECT_EQ(options.copies, 3);
}

TEST(Pc860, ConvertsPortugueseText)
{
    struct Case {
        QString text;
        QByteArray expected;
    };
    const Case cases[] = {
        {"Plain ASCII 0-9", "Plain ASCII 0-9"},
        {"ÇçÃãÕõ", bytes({0x80, 0x87, 0x8E, 0x84, 0x99, 0x94})},
        {"ÁÉÍÓÚáéíóú", bytes({0x86, 0x90, 0x8B, 0x9F, 0x96, 0xA0, 0x82, 0xA1, 0xA2, 0xA3})},
        {"ÂÊÔâêôÀàÜü", bytes({0x8F, 0x89, 0x8C, 0x83, 0x88, 0x93, 0x91, 0x85, 0x9A, 0x81})},
        {"nº ª °", bytes({'n', 0xA7, ' ', 0xA6, ' ', 0xF8})},
        {"Ŕ ł €", "R ? ?"},           // not in the table: base letter, else '?'
        {"a\tb\x1b", "a b "},          // control characters never reach the printer
    };
    for (const Case& c : cases)
        EXPECT_EQ(toPc860(c.text).toHex(' '), c.expected.toHex(' ')) << c.text.toStdString();
}
