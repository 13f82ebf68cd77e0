#pragma once
// What one bill puts on its form: texts by line and column, left-aligned (the text starts at the
// column) or right-aligned (it ends there), each with its font selector and the box of the form it
// belongs in. A text longer than its box is cut at the box by the print component, which counts it
// for the run's summary: a long name never covers its neighbour. A layout composes the whole page
// before anything is printed, so a failing query never leaves a half-printed form.
#include <QList>
#include <QString>

#include "print/DotMatrixPrinter.h"

namespace vorne::freight_print {

struct FormPrint {
    enum class Align { Left, Right };
    int line;
    int column;
    Align align;
    int font;
    QString text;
    int boxEdge; // left-aligned: the box's last column; right-aligned: its first column
};

class FormPage {
public:
    FormPage() { m_prints.reserve(64); } // a form carries a few dozen texts

    // The text starts at `column`; its box ends at `lastColumn`.
    void left(int line, int column, int lastColumn, int font, const QString& text)
    {
        m_prints.append({line, column, FormPrint::Align::Left, font, text, lastColumn});
    }
    // The text ends at `column`; its box starts at `firstColumn`.
    void right(int line, int firstColumn, int column, int font, const QString& text)
    {
        m_prints.append({line, column, FormPrint::Align::Right, font, text, firstColumn});
    }
    const QList<FormPrint>& prints() const { return m_prints; }

    // Prints on the current page of the open job, in the order composed.
    void printOn(print::DotMatrixPrinter& printer) const
    {
        for (const FormPrint& p : m_prints) {
            if (p.align == FormPrint::Align::Left)
                printer.printAt(p.line, p.column, p.text, p.font, p.boxEdge);
            else
                printer.printRight(p.line, p.column, p.text, p.font, p.boxEdge);
        }
    }

private:
    QList<FormPrint> m_prints;
};

} // namespace vorne::freight_print
