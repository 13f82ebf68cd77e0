#pragma once
// The grid views of the screens that were designed with a table view or a banded table view
// over a data source: on screen they are data grids; their class names tell the listings which
// printing rules apply (TF_Listagem5) and keep them out of the view-only locking of plain grids.
#include "ui/DBGrid.h"

class TcxGridDBTableView : public vorne::ui::DBGrid {
    Q_OBJECT
public:
    using DBGrid::DBGrid;
    QString className() const override { return QStringLiteral("TcxGridDBTableView"); }
};

class TcxGridDBBandedTableView : public vorne::ui::DBGrid {
    Q_OBJECT
public:
    using DBGrid::DBGrid;
    QString className() const override { return QStringLiteral("TcxGridDBBandedTableView"); }
};
