/*
 * Turns a grid into a report: the constructor adds a header band and a detail band, and
 * CriaRelatorio then fills both with one entry per visible column.
 */
#include "framework/TF_Listagem.h"

#include "framework/ColunasListagem.h"

#include "ui/DBGrid.h"

using namespace vorne::report;

TF_Listagem::TF_Listagem()
{
    ColumnHeaderBand1 = &QuickRep().addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 18);
    ColumnHeaderBand1->setColor(QColor(192, 192, 192));
    DetailBand1 = &QuickRep().addBand(BandType::Detail, QStringLiteral("DetailBand1"), 14);
    DetailBand1->setColor(Qt::white);
    QRShape1->setEnabled(false);
    QRShape2->setEnabled(false);
}

void TF_Listagem::CriaRelatorio(vorne::ui::DBGrid* Grid)
{
    vorne::data::DataSet* dataSet = Grid ? Grid->dataSet() : nullptr;
    // Set even when null, so the report holds no earlier dataset after the return below.
    setDataSet(dataSet);
    if (!dataSet)
        return;
    ColunasListagem colunas(*this, *ColumnHeaderBand1, *DetailBand1);
    for (const vorne::ui::Column* column : Grid->columns()) {
        if (!column->visible())
            continue;
        // The mask drops the vertical bits: AlignRight with AlignVCenter is passed on as
        // AlignRight.
        colunas.adiciona({column->titleCaption(), column->fieldName(), column->width(),
                          column->titleAlignment() & Qt::AlignHorizontal_Mask,
                          column->alignment() & Qt::AlignHorizontal_Mask});
    }
}
