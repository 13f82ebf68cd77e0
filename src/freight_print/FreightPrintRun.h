#pragma once
// The print run shared by both layouts: one page per selected bill on the host's print component,
// then the host's list is reopened.
//
// The bills print in the bill list's order whatever order the user selected them in. Each bill's
// page is composed (its queries run) before its new page starts, so a failure leaves no blank form
// behind. Whatever happens, the job is closed (its pages output as the host configured) and the
// list refreshed; then the first failure reaches the caller.
//
// A cancelled bill among the selected is named before anything prints, and the user chooses:
// print them too (Sim), leave them out (Não) or print nothing (Cancelar). The job counts the bills
// left out as skipped, and a run given up as cancelled, for the host's summary.
#include "framework/FreightBillScreen.h"
#include "freight_print/FreightLayout.h"
#include "ui/Dialogs.h"

namespace vorne::freight_print {

void executaImpressao(const framework::FreightBillScreenRef& screen, const FreightLayout& layout, ui::Dialogs& dialogs);

} // namespace vorne::freight_print
