/*
 * Sets one report template's texts, fonts and positions in a constant for RelatorioBase and ties
 * the logo loading to the report's before-print event.
 */
#include "framework/TF_Relatorio_Default.h"

namespace {

const RelatorioBase::Desenho kDesenho{
    QStringLiteral("Título do Relatório"),
    {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
    34,
    QStringLiteral("VORNE - Sistemas Corporativos"),
    false,
    QStringLiteral("QRShape2"),
    425,
    485,
    120,
    640,
    688,
    false,
};

} // namespace

TF_Relatorio_Default::TF_Relatorio_Default() : RelatorioBase(kDesenho), QRShape2(linhaRodape())
{
    // The handler keeps a pointer to this object, which must outlive the report's printing.
    QuickRep().beforePrint = [this](vorne::report::Report&) { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint()
{
    CarregaLogotipo();
}
