#pragma once
// The Quelmar form: 48 lines by 140 columns. Most values at 10 cpi; the cargo description, the
// narrow charge boxes and the remarks condensed. The bill number is pre-printed on the form.
#include "freight_print/FreightLayout.h"

namespace vorne::freight_print {

class QuelmarLayout : public FreightLayout {
public:
    int formLines() const override { return 48; }
    FormPage composePage(const BillRow& bill) const override;
};

} // namespace vorne::freight_print
