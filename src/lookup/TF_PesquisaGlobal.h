#pragma once
// The first-generation lookup dialog. The caller fills Query's SQL itself (and its parameters),
// sets ResultField and WordSearch and calls Open, which returns the value of column ResultField
// of the chosen row, or null when the user cancelled. With WordSearch the search box feeds the
// string parameter WordSearch of the caller's SQL ("%text%", "text%" or "%text", the text
// upper-cased). Title clicks sort through OrdenaPorTitulo, toggling the direction. After a
// confirmed Open every column of the chosen row stays available through GetResults.
//
// The search box is there in both modes and the rows narrow as the user types (a key typed in
// the grid goes to the box). Without WordSearch the caller's SQL has no parameter for it: the
// statement is wrapped and the grid's current column compared with the typed text, bound as the
// parameter PESQUISA_DIGITADA; sorting then works on the caller's statement inside the wrapping.
// Open gives the query back the caller's statement (as sorted) when it ends.
#include "core/GlobalRef.h"
#include "lookup/TF_PesquisaBase.h"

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
    void FormKeyPress(QObject* Sender, QChar& Key);
    void DBGrid1TitleClick(vorne::ui::Column* Column);
    void defineParametro();
    // Runs the caller's statement narrowed by the typed text on the current column (or as it is
    // when the box is empty).
    void Estreita();
    int modoPesquisa() const;
    void mostraColunaPesquisada();

    std::vector<QVariant> Results;
    QString m_sqlChamador;    // the caller's statement, as title clicks sorted it
    QString m_campoEstreito;  // the column the rows are narrowed by; empty when not narrowed
    bool m_campoEstreitoTexto = true;
};

// Title-click sort of a grid over a query: rewrites the whole statement, keeping the caller's
// WHERE and parameters, to order by the column, ascending or (clicked again) descending. A
// statement the database refuses shows "Erro no filtro!", puts the previous one back and stops
// silently.
void OrdenaPorTitulo(vorne::ui::DBGrid* Grid, vorne::ui::Column* Column);

extern vorne::GlobalRef<TF_PesquisaGlobal> F_PesquisaGlobal;
