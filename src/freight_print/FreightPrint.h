#pragma once
// The two freight-bill print routines the library exports. Each takes the address of the host's
// variable that refers to its freight-bill screen and prints the bills selected there.
#include "FreightBillScreen.h"

namespace vorne::freight {

// Quelmar form, 48 lines.
void ImprimeFreteQuelmar(FreightBillScreen** tela);
// Ostrevin form, 36 lines.
void ImprimeFreteOstrevin(FreightBillScreen** tela);

} // namespace vorne::freight
