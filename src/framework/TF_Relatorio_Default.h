#pragma once
// The report template of the printed listings: page header with the company logo and the title
// (Tahoma), page footer with the system line, issue date and time and page number. Prints
// nothing when the dataset is empty.
#include "framework/RelatorioBase.h"

class TF_Relatorio_Default : public RelatorioBase {
public:
    TF_Relatorio_Default();
    QString className() const override { return QStringLiteral("TF_Relatorio_Default"); }

    // Report before-print: loads the logo.
    void F_Relatorio_DefaultBeforePrint();

    vorne::report::ReportShape* QRShape2; // the footer's top line
};
