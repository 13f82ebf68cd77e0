#pragma once
// Writes a job to a PDF file: one PDF page per page of the job, each the size of the form
// (highest column x lines per page at the job's pitch and spacing), texts at their true pitch. A job without pages gives one blank page.
#include "print/PrintDocument.h"

#include <QString>

namespace vorne::print {

class PdfRenderer {
public:
    // Throws with the file name when the file cannot be written.
    static void render(const PrintDocument& document, const QString& fileName);
};

} // namespace vorne::print
