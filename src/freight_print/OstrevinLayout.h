#pragma once
// The Ostrevin form: 36 lines by 140 columns, everything in the job's default font (17 cpi).
// Prints the bill number and the consignee, and marks the freight-payment box after the kind of
// payment of the receivables raised by the freight's own invoice.
#include "freight_print/FreightLayout.h"

namespace vorne::freight_print {

class OstrevinLayout : public FreightLayout {
public:
    int formLines() const override { return 36; }
    FormPage composePage(const BillRow& bill) const override;

    // TIPO of the charge kind of the invoice's receivables (the first the database returns), or
    // "AV" (cash) when the invoice raised none. One temporary query on "Data_Base" per call.
    static QString tipoPagamento(double sequencialNotaFrete);
    // Its statement (parameter SEQUENCIAL_NOTA_FRETE), by name, so that the statement tests of every
    // back end run the very text sent.
    static QStringList sqlTipoPagamento();
};

} // namespace vorne::freight_print
