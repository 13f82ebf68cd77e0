#pragma once
// The lookup that picks one value, or several, as a parameter of a report. The caller fills
// parametrosPesquisa right before each Open (the record is reset after every Open, whatever its
// end); Open returns the chosen values as text, or nothing when the user cancelled.
//
// With utilizaMultiplasSelecao the caller's first column is SEL (0 or 1): the rows get check
// boxes and select-all / clear-all / invert buttons; the ticks live only in the dialog's cache and
// never reach the database. With a flag column (nomeCampoAtivo, or a column named ATIVO) the
// search filters active, inactive or both, and inactive rows are drawn in red. A search that finds
// exactly one row confirms it at once, also the search that runs when the dialog is shown.
// The grid has nine columns for the caller's fields; further fields can still be searched and
// returned, they are only not shown.
#include "core/GlobalRef.h"
#include "lookup/PainelPesquisa.h"
#include "lookup/TF_PesquisaBase.h"

#include <QColor>
#include <QVariant>
#include <functional>
#include <optional>

namespace vorne::data {
class UpdateSql;
}
namespace vorne::ui {
class CheckBox;
class Column;
class ComboBox;
class Edit;
class RadioButton;
class ToolButton;
} // namespace vorne::ui

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaBase {
    Q_OBJECT
public:
    // Colours of a grid row.
    struct CoresLinha {
        QColor fundo; // invalid: the grid's own
        QColor texto;
    };
    static constexpr int kColunas = 11;

    explicit TF_PesquisaGlobal5Report(vorne::ui::Application& application);
    ~TF_PesquisaGlobal5Report() override;
    QString className() const override { return QStringLiteral("TF_PesquisaGlobal5Report"); }

    std::optional<QStringList> Open();

    TParametrosPesquisa parametrosPesquisa;

    vorne::data::UpdateSql* UPD_Query;
    vorne::ui::ToolButton* ToolButton1;
    vorne::ui::SpeedButton* B_Localiza;
    vorne::ui::ComboBox* ComboBox1;
    vorne::ui::ComboBox* ComboBox2;
    vorne::ui::Edit* Word_Search;
    vorne::ui::RadioButton* RadioMaiuscula;
    vorne::ui::RadioButton* RadioMinuscula;
    vorne::ui::RadioButton* RadioIdentico;
    vorne::ui::Panel* pnlAtivo;
    vorne::ui::CheckBox* chkAtivos;
    vorne::ui::CheckBox* chkInativos;
    vorne::ui::Panel* cxGrid1;
    vorne::ui::DBGrid* cxGrid1DBTableView1;
    vorne::ui::Panel* pnlMultiplasSelecao;
    vorne::ui::SpeedButton* b_SelecionarTodos;
    vorne::ui::SpeedButton* b_DesmarcarTodos;
    vorne::ui::SpeedButton* b_InverterSelecao;
    vorne::ui::PopupMenu* PopupMenu2;
    vorne::ui::MenuItem* Localizar1;

    // The grid's columns: 0 grdColunSelecionado (the ticks), 1 to 9 the caller's fields,
    // 10 grdAtivo (hidden, the flag).
    vorne::ui::Column* coluna(int indice) const;
    // The flag column the active/inactive filter uses; empty without one.
    QString campoAtivo() const { return m_campoAtivo; }

    void B_LocalizaClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    CoresLinha cxGrid1DBTableView1CustomDrawCell(int linha) const;
    // Whether row `linha` (0-based) is ticked.
    bool linhaMarcada(int linha) const;

private:
    void reiniciaParametros();
    void ligaColunas(const QStringList& nomes, bool multipla);
    void FormShow(QObject* Sender);
    // Sets SEL of every row to what `novo` makes of its value, then returns to the current row.
    void marcaTodos(const std::function<int(int)>& novo);
    void alternaSelecao();
    QStringList valoresEscolhidos() const;
    bool filtroAtivo() const;

    vorne::lookup::PainelPesquisa m_painel;
    QString m_campoAtivo;
    bool m_preparando = false;
};

extern vorne::GlobalRef<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
