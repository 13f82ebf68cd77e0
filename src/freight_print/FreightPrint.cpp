#include "FreightPrint.h"

#include "FreightPrintRun.h"
#include "OstrevinLayout.h"
#include "QuelmarLayout.h"

namespace vorne::freight {

void ImprimeFreteQuelmar(FreightBillScreen** tela)
{
    executaImpressao(FreightBillScreenRef(tela), QuelmarLayout());
}

void ImprimeFreteOstrevin(FreightBillScreen** tela)
{
    executaImpressao(FreightBillScreenRef(tela), OstrevinLayout());
}

} // namespace vorne::freight
