/*
 * Pairs each exported routine with its form layout and hands both to executaImpressao(), which
 * does the printing.
 */
#include "freight_print/FreightPrint.h"

#include "freight_print/FreightPrintRun.h"
#include "freight_print/OstrevinLayout.h"
#include "freight_print/QuelmarLayout.h"

namespace vorne::freight_print {

void ImprimeFreteQuelmar(framework::FreightBillScreen** tela, ui::Dialogs& dialogs)
{
    // The layout is a temporary that lives until the call returns, so the run must not keep a
    // reference to it.
    executaImpressao(framework::FreightBillScreenRef(tela), QuelmarLayout(), dialogs);
}

void ImprimeFreteOstrevin(framework::FreightBillScreen** tela, ui::Dialogs& dialogs)
{
    executaImpressao(framework::FreightBillScreenRef(tela), OstrevinLayout(), dialogs);
}

} // namespace vorne::freight_print
