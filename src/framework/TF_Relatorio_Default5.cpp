/*
 * Sets the second template's texts, fonts and positions in a constant for RelatorioBase and ties
 * the logo loading to two before-print events, the report's and that of QRBand2.
 */
#include "framework/TF_Relatorio_Default5.h"

namespace {

const RelatorioBase::Desenho kDesenho{
    QStringLiteral("Visualização"),
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
    33,
    QStringLiteral(" VORNE - Sistemas Corporativos"),
    true,
    QStringLiteral("ShapeRodape"),
    388,
    448,
    68,
    640,
    688,
    true,
};

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5() : RelatorioBase(kDesenho), ShapeRodape(linhaRodape())
{
    QuickRep().beforePrint = [this](vorne::report::Report&) { QuickRepBeforePrint(); };
    // Both handlers call CarregaLogotipo(), so that call has to bear being repeated within one
    // print.
    QRBand2->beforePrint = [this](vorne::report::ReportBand&) { QRBand2BeforePrint(); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    CarregaLogotipo();
}
