#pragma once
// A plain tabular listing built at run time from a grid, on the TF_Relatorio_Default5 template.
// Three ways in: a data grid (every column, numbers to the right), a table view (every column;
// texts, numbers and dates to the right) and a banded table view (visible columns, as the table
// view). Without a dataset behind the grid nothing is built.
#include "framework/TF_Relatorio_Default5.h"

namespace vorne::ui {
class DBGrid;
}
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    QString className() const override { return QStringLiteral("TF_Listagem5"); }

    void CriaRelatorio(vorne::ui::DBGrid* Grid);
    void CriaRelatorio(TcxGridDBTableView* cxGridTV);
    void CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV);

    vorne::report::ReportBand* ColumnHeaderBand1;
    vorne::report::ReportBand* DetailBand1;

private:
    enum class Regra { Grade, Visao };
    void criaColunas(vorne::ui::DBGrid* grade, bool somenteVisiveis, Regra regra);
};
