#pragma once
// The two freight-bill print routines the library exports. Each takes the address of the host's
// variable that refers to its freight-bill screen and prints the bills selected there; questions
// to the user go through `dialogs`.
#include "framework/FreightBillScreen.h"
#include "ui/Dialogs.h"

namespace vorne::freight_print {

// Quelmar form, 48 lines.
void ImprimeFreteQuelmar(framework::FreightBillScreen** tela, ui::Dialogs& dialogs);
// Ostrevin form, 36 lines.
void ImprimeFreteOstrevin(framework::FreightBillScreen** tela, ui::Dialogs& dialogs);

} // namespace vorne::freight_print
