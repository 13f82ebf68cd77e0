#pragma once
// A freight-bill form layout: the form's length and what each bill puts on it.
#include "freight_print/BillRow.h"
#include "freight_print/FormPage.h"

namespace vorne::freight_print {

class FreightLayout {
public:
    virtual ~FreightLayout() = default;
    // Lines per page (the form's length at 6 lines per inch); every form is 140 columns at 17 cpi.
    virtual int formLines() const = 0;
    // Reads the bill list's current row (and runs the bill's queries) into its page.
    virtual FormPage composePage(const BillRow& bill) const = 0;
};

} // namespace vorne::freight_print
