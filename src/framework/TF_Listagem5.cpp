/*
 * Lays out a report with one column per grid column, on a header and a detail band made by the
 * constructor. The three CriaRelatorio overloads differ just in the flags they hand to
 * criaColunas, which does the work.
 */
#include "framework/TF_Listagem5.h"

#include "framework/ColunasListagem.h"
#include "framework/TcxGridDBTableView.h"

#include "data/Field.h"

using namespace vorne::report;

TF_Listagem5::TF_Listagem5()
{
    ColumnHeaderBand1 = &QuickRep().addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    ColumnHeaderBand1->setColor(QColor(192, 192, 192));
    DetailBand1 = &QuickRep().addBand(BandType::Detail, QStringLiteral("DetailBand1"), 17);
    DetailBand1->setColor(Qt::white);
    QRShape1->setEnabled(false);
    ShapeRodape->setEnabled(false);
    QRBand4->setFrame(Qt::TopEdge);
}

void TF_Listagem5::CriaRelatorio(vorne::ui::DBGrid* Grid)
{
    criaColunas(Grid, false, Regra::Grade);
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* cxGridTV)
{
    // Chosen by the pointer's static type; through a ui::DBGrid pointer the same view would be
    // laid out under Regra::Grade.
    criaColunas(cxGridTV, false, Regra::Visao);
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV)
{
    criaColunas(cxGridBDTV, true, Regra::Visao);
}

void TF_Listagem5::criaColunas(vorne::ui::DBGrid* grade, bool somenteVisiveis, Regra regra)
{
    vorne::data::DataSet* dataSet = grade ? grade->dataSet() : nullptr;
    setDataSet(dataSet);
    if (!dataSet)
        return;
    ColunasListagem colunas(*this, *ColumnHeaderBand1, *DetailBand1);
    for (const vorne::ui::Column* column : grade->columns()) {
        if (somenteVisiveis && !column->visible())
            continue;
        // Both header and data follow the field's class: numbers (and for the views also texts
        // and dates) to the right, anything else to the left.
        const vorne::data::Field* field = column->field();
        // A column with no field goes to the left, and the null test also guards the calls after
        // it. A text field gives right under Regra::Visao and left under Regra::Grade.
        const bool direita = field
                             && (field->isNumeric()
                                 || (regra == Regra::Visao && (field->isString() || field->isDateTime())));
        const Qt::Alignment alinhamento = direita ? Qt::AlignRight : Qt::AlignLeft;
        colunas.adiciona({column->titleCaption(), column->fieldName(), column->width(), alinhamento, alinhamento});
    }
}
