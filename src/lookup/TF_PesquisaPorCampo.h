#pragma once
// The second and third lookup generations: the caller passes its SQL text, which the dialog wraps
// between the WHERE and ORDER BY markers; the search panel builds one WHERE line from a field, an
// operator, the search text and a letter-case option (each search replaces the previous line);
// a title click orders by that column, ascending. Open returns the value of column ResultField of
// the chosen row, or null when the user cancelled.
#include "lookup/PainelPesquisa.h"
#include "lookup/TF_PesquisaBase.h"

#include <QVariant>

namespace vorne::ui {
class Column;
class ComboBox;
class Edit;
class RadioButton;
} // namespace vorne::ui

class TF_PesquisaPorCampo : public TF_PesquisaBase {
    Q_OBJECT
public:
    // The search condition for `operador` and `valor` (see lookup::Predicado).
    QString Predicado(const QString& operador, const QString& valor) const;

    vorne::ui::ComboBox* ComboBox1;
    vorne::ui::ComboBox* ComboBox2;
    vorne::ui::Edit* Word_Search;
    vorne::ui::RadioButton* RadioMaiuscula;
    vorne::ui::RadioButton* RadioMinuscula;
    vorne::ui::RadioButton* RadioIdentico;
    vorne::ui::DBGrid* DBGrid1;
    vorne::ui::PopupMenu* PopupMenu2;
    vorne::ui::MenuItem* Localizar1;

    void DBGrid1TitleClick(vorne::ui::Column* Column);

protected:
    TF_PesquisaPorCampo(vorne::ui::Application& application, const QString& nome, const QStringList& operadores);

    QVariant abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);
    // Runs the search of the panel and opens the query under the hourglass.
    void pesquisa();
    // The button that runs the search (B_Pesquisa or B_Localiza); set by the dialog.
    vorne::ui::SpeedButton* botaoPesquisa = nullptr;

    vorne::lookup::PainelPesquisa& painel() { return m_painel; }

    // Hooks of the third generation.
    virtual void camposCarregados() {}
    virtual void pesquisaAberta() {}

private:
    vorne::lookup::PainelPesquisa m_painel;
};
