#pragma once
// The second report template: as TF_Relatorio_Default with an Arial title "Visualização", the
// footer's top line `ShapeRodape`, the footer items placed a little differently, and printing
// even when the dataset is empty.
#include "framework/RelatorioBase.h"

class TF_Relatorio_Default5 : public RelatorioBase {
public:
    TF_Relatorio_Default5();
    QString className() const override { return QStringLiteral("TF_Relatorio_Default5"); }

    // Report and page-header before-print: both load the logo (once).
    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

    vorne::report::ReportShape* ShapeRodape;
};
