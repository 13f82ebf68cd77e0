#pragma once
// Paints one page of a job as it will come out of the printer: a monospaced font stretched to the
// true pitch of each text, every character at its exact position. The painter's unit is one dot
// (1/120 inch); the caller scales it to its device.
#include "print/PrintDocument.h"

class QPainter;

namespace vorne::print {

class PagePainter {
public:
    static void paint(QPainter& painter, const PrintDocument& document, const PrintPage& page);
};

} // namespace vorne::print
