#pragma once
// The first-generation lookup dialog. The caller fills Query's SQL itself (and its parameters),
// sets ResultField and WordSearch and calls Open, which returns the value of column ResultField
// of the chosen row, or null when the user cancelled. With WordSearch the search box feeds the
// string parameter WordSearch of the caller's SQL ("%text%", "text%" or "%text", the text
// upper-cased). Title clicks sort through OrdenaPorTitulo, toggling the direction. After a
// confirmed Open every column of the chosen row stays available through GetResults.
#include "core/GlobalRef.h"
#include "TF_PesquisaBase.h"

#include <QVariant>
#include <vector>

namespace vorne::ui {
class Column;
class Edit;
class Label;
class RadioButton;
} // namespace vorne::ui

class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(vorne::ui::Application& application);
    ~TF_PesquisaGlobal() override;
    QString className() const override { return QStringLiteral("TF_PesquisaGlobal"); }

    QVariant Open();
    // Column `index` (1-based) of the row chosen by the last confirmed Open; null outside the
    // columns or before any confirmed Open.
    QVariant GetResults(int index) const;

    int ResultField = 1;
    bool WordSearch = false;

    vorne::ui::Label* Label1;
    vorne::ui::RadioButton* RadioButton1;
    vorne::ui::RadioButton* RadioButton2;
    vorne::ui::RadioButton* RadioButton3;
    vorne::ui::Edit* Word_Search;
    vorne::ui::SpeedButton* B_Pesquisa;
    vorne::ui::DBGrid* DBGrid1;
    vorne::ui::PopupMenu* PopupMenu2;
    vorne::ui::MenuItem* Pesquisar2;

    void B_PesquisaClick(QObject* Sender);

private:
    void FormShow(QObject* Sender);
    void defineParametro();

    std::vector<QVariant> Results;
};

// Title-click sort of a grid over a query: rewrites the whole statement, keeping the caller's
// WHERE and parameters, to order by the column, ascending or (clicked again) descending. A
// statement the database refuses shows "Erro no filtro!", puts the previous one back and stops
// silently.
void OrdenaPorTitulo(vorne::ui::DBGrid* Grid, vorne::ui::Column* Column);

extern vorne::GlobalRef<TF_PesquisaGlobal> F_PesquisaGlobal;
