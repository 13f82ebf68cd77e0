/*
 * Checks the plain-text picture of a print job, in which a page is a grid of lines and columns.
 * Each case composes a small job through its own function and compares the rendered text as a
 * whole.
 */
#include "print/DotMatrixPrinter.h"
#include "print/TextGridRenderer.h"

#include <gtest/gtest.h>
#include <functional>

using namespace vorne::print;

TEST(TextGridRenderer, KeepsEveryTextTogetherAtItsColumn)
{
    struct Case {
        const char* name;
        Pitch defaultPitch;
        std::function<void(DotMatrixPrinter&)> run;
        QString grid;
    };
    // In the overlap case "abcdef" fills columns 1 to 6, so "X Y", meant for column 2, follows a »
    // in column 7 and ends in column 10. "Z", meant for column 9, then lands in column 12 after
    // another ».
    const Case cases[] = {
        {"default pitch, one cell per character", Pitch::S17cpp,
         [](DotMatrixPrinter& p) { p.printAt(1, 1, "AB"); p.printRight(3, 20, "fim"); },
         "AB\n\n                 fim\n"},
        {"10-cpi text kept together from its column", Pitch::S17cpp,
         [](DotMatrixPrinter& p) { p.printAt(2, 1, "João Carlos", 16); },
         "\nJoão Carlos\n\n"},
        {"10-cpi right-aligned text ends at its column", Pitch::S17cpp,
         [](DotMatrixPrinter& p) { p.printRight(1, 20, "12,0", 16); },
         "                12,0\n\n\n"},
        {"condensed text on a 10-cpi job keeps every character", Pitch::S10cpp,
         [](DotMatrixPrinter& p) { p.printAt(1, 2, "abc", 64); },
         " abc\n\n\n"},
        {"a text over another goes after it, marked", Pitch::S17cpp,
         [](DotMatrixPrinter& p) { p.printAt(1, 1, "abcdef"); p.printAt(1, 2, "X Y"); p.printAt(1, 9, "Z"); },
         "abcdef»X Y»Z\n\n\n"},
        {"pages separated by a form feed, each of exactly its lines", Pitch::S17cpp,
         [](DotMatrixPrinter& p) { p.printAt(1, 1, "1"); p.newPage(); p.newPage(); p.printAt(3, 1, "3"); },
         "1\n\n\n\f\n\n\n\f\n\n3\n"},
        {"no page", Pitch::S17cpp, [](DotMatrixPrinter&) {}, ""},
    };
    for (const Case& c : cases) {
        DotMatrixPrinter printer;
        // A form of 3 lines and 20 columns: a page always gives three line breaks, blank lines
        // included, and lines are not padded to the full width.
        printer.setTamanhoQteLinhas(3);
        printer.setTamanhoQteColunas(20);
        printer.setFonteTamanhoPadrao(c.defaultPitch);
        printer.setOutput(OutputKind::None);
        printer.openJob();
        c.run(printer);
        printer.closeJob();
        EXPECT_EQ(TextGridRenderer::render(printer.lastJob()), c.grid) << c.name;
    }
}
