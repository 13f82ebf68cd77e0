#pragma once
// A plain tabular listing built at run time from the visible columns of a data grid, on the
// TF_Relatorio_Default template. The list screens print through it.
#include "framework/TF_Relatorio_Default.h"

namespace vorne::ui {
class DBGrid;
}

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();
    QString className() const override { return QStringLiteral("TF_Listagem"); }

    // Prints the grid's dataset with its visible columns, titles and alignments as the grid has
    // them. Without a dataset behind the grid nothing is built.
    void CriaRelatorio(vorne::ui::DBGrid* Grid);

    vorne::report::ReportBand* ColumnHeaderBand1;
    vorne::report::ReportBand* DetailBand1;
};
