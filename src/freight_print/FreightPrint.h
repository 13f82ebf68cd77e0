#pragma once
// The two freight-bill print routines the library exports. Each takes the address of the host's
// variable that refers to its freight-bill screen and prints the bills selected there; questions
// to the user go through `dialogs`.
#include "FreightBillScreen.h"
#include "ui/Dialogs.h"

namespace vorne::freight {

// Quelmar form, 48 lines.
void ImprimeFreteQuelmar(FreightBillScreen** tela, ui::Dialogs& dialogs);
// Ostrevin form, 36 lines.
void ImprimeFreteOstrevin(FreightBillScreen** tela, ui::Dialogs& dialogs);

} // namespace vorne::freight
