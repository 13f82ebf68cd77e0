#include "FreightPrint.h"

#include "FreightPrintRun.h"
#include "OstrevinLayout.h"
#include "QuelmarLayout.h"

namespace vorne::freight {

void ImprimeFreteQuelmar(FreightBillScreen** tela, ui::Dialogs& dialogs)
{
    executaImpressao(FreightBillScreenRef(tela), QuelmarLayout(), dialogs);
}

void ImprimeFreteOstrevin(FreightBillScreen** tela, ui::Dialogs& dialogs)
{
    executaImpressao(FreightBillScreenRef(tela), OstrevinLayout(), dialogs);
}

} // namespace vorne::freight
