#pragma once
// The page model a print job records: pages of texts placed by line and horizontal position.
// Geometry is kept in dots of 1/120 inch, the unit a dot-matrix head moves in: every pitch the
// component offers is a whole number of dots per character (10 cpi = 12, 12 cpi = 10,
// condensed 17 cpi = 7, condensed 20 cpi = 6), so positions on the form's column grid are exact.
// Renderers (ESC/P, text grid, PDF, preview) read a finished document and never change it.
#include <QList>
#include <QObject>
#include <QString>

namespace vorne::print {
Q_NAMESPACE

// Line spacing of the form: `Seis` = 6 lines per inch, `Oito` = 8.
enum class LinesPerInch { Seis, Oito };
Q_ENUM_NS(LinesPerInch)

// Character pitch: the job's default one, and the one of each printed text.
enum class Pitch { S10cpp, S12cpp, S17cpp, S20cpp };
Q_ENUM_NS(Pitch)

// Font selectors of the print operations.
constexpr int FontDefault = 0; // the job's default pitch
constexpr int Font10cpi = 16;
constexpr int Font17cpi = 64;

constexpr int DotsPerInch = 120;

int dotsPerChar(Pitch pitch);
int dotsPerLine(LinesPerInch spacing);
// The pitch a font selector stands for; throws for a selector the component does not know.
Pitch pitchForFont(int font, Pitch defaultPitch);

struct PrintItem {
    int line = 1;  // 1-based line of the page
    int x = 0;     // dots from the form's left edge
    QString text;
    Pitch pitch = Pitch::S10cpp;
    bool alignRight = false; // printed right-aligned: the text ends where it was placed to end

    int widthDots() const { return int(text.size()) * dotsPerChar(pitch); }
};

struct PrintPage {
    QList<PrintItem> items; // in the order they were printed
};

// A refused print (its column lies past the form's highest column) or a cut one (its text would
// pass its box or the form's last column: `text` is what was left out), kept for the host to
// report.
struct RefusedPrint {
    int page = 1;
    int line = 1;
    int column = 1;
    QString text;
};

struct PrintDocument {
    int lines = 66;        // lines per page (the form's length)
    int columns = 80;      // highest column, in characters of the default pitch
    LinesPerInch spacing = LinesPerInch::Seis;
    Pitch defaultPitch = Pitch::S10cpp;
    QList<PrintPage> pages;
    QList<RefusedPrint> refused;
    QList<RefusedPrint> cut;
    int cancelled = 0;     // steps of the job's progress the user cancelled (not printed)
    int skipped = 0;       // steps the caller left out on purpose (not printed)

    int columnDots() const { return dotsPerChar(defaultPitch); }
    int lineDots() const { return dotsPerLine(spacing); }
    int formWidthDots() const { return columns * columnDots(); }
    int formLengthDots() const { return lines * lineDots(); }
};

} // namespace vorne::print
