#pragma once
// The filter dialog of the list screens. The user composes a selection criterion (SQL, typed or
// built with the operator buttons) and an ordering over the columns of the list's query; OK checks
// the resulting statement against the database with a test that fetches nothing and keeps the
// dialog open with the database's message when it fails. Filtro hands back the full SQL text.
//
// One dialog per use: the caller creates it, sets SQL_MAINTABLE, CONDICAO_EXTRA, the criterion
// (MemoWhere) and the previous ordering (setOrdemCommaText), calls Filtro, reads ParametersCount,
// ParametersValues, the criterion and ordemCommaText(), and frees it. While it lives it is the
// global F_FiltroGlobal.
#include "core/GlobalRef.h"
#include "ui/Form.h"

#include "data/Param.h"

#include <QHash>
#include <QListWidgetItem>
#include <QPointer>
#include <QVariant>
#include <vector>

namespace vorne::data {
class Query;
}
namespace vorne::ui {
class CheckBox;
class GroupBox;
class Label;
class ListBox;
class Memo;
class PageControl;
class SpeedButton;
class TabSheet;
} // namespace vorne::ui

class TF_FiltroGlobal : public vorne::ui::Form {
    Q_OBJECT
public:
    // One parameter of the filtered query, to be bound again by name on the caller's query.
    struct ParameterValue {
        QVariant value;
        QString name;
        vorne::data::ParamType dataType = vorne::data::ParamType::Unknown;
    };

    explicit TF_FiltroGlobal(vorne::ui::Application& application);
    ~TF_FiltroGlobal() override;
    QString className() const override { return QStringLiteral("TF_FiltroGlobal"); }

    // Shows the dialog (or, with Oculto, runs OK at once) and returns the new SQL text; on cancel
    // the query's current text. Hidden, a statement the database refuses shows the message and
    // ends in a silent Abort.
    QString Filtro(vorne::data::Query& MainTable, bool Oculto);

    // Fragments appended by the comparison buttons; empty when nothing is to be appended.
    QString Expressao(const char* titulo, const QString& operador);
    QString ExpressaoLike(int opcao);

    // The chosen ordering as comma text (what the list screen remembers between calls).
    QString ordemCommaText() const;
    void setOrdemCommaText(const QString& text);

    vorne::data::Query* MTable = nullptr;
    QString StrWhere;
    QString ResultCommand;
    std::vector<ParameterValue> ParametersValues;
    int ParametersCount = 0;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    // The titles the list shows for its columns, by field name (set by the caller): both pages
    // then offer those columns by these titles; without them (or when none is a column of the
    // query), every column by its display label.
    QHash<QString, QString> TitulosColunas;

    vorne::ui::SpeedButton* B_OK;
    vorne::ui::SpeedButton* B_Cancela;
    vorne::ui::PageControl* PageControl1;
    vorne::ui::TabSheet* TabCriterio;
    vorne::ui::TabSheet* TabClassificacao;
    vorne::ui::ListBox* ListFieldWhere;
    vorne::ui::GroupBox* GroupBox1;
    vorne::ui::SpeedButton* SpeedButton1; // Limpar
    vorne::ui::SpeedButton* SpeedButton2; // Restaurar
    vorne::ui::Memo* MemoWhere;
    vorne::ui::ListBox* ListFieldOrder;
    vorne::ui::ListBox* ListFieldOrderSelect;
    vorne::ui::SpeedButton* B_adiciona;
    vorne::ui::SpeedButton* B_Remove;
    vorne::ui::CheckBox* ckDesc;
    vorne::data::Query* Query1;

    // Operator buttons SpeedButton3..SpeedButton16 by name.
    vorne::ui::SpeedButton* operatorButton(const QString& name) const;

    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void B_adicionaClick(QObject* sender);
    void B_RemoveClick(QObject* sender);

private:
    void buildCriterioPage();
    void buildClassificacaoPage();
    // The three lists show each column by its title (TitulosColunas, else its display label, with
    // " desc" for a descending ordering) and keep its name (with " desc") as the item's data.
    QString tituloColuna(const QString& campo) const;
    // The list's title of `campo` (names compared without letter case); null when not shown.
    QString tituloDaLista(const QString& campo) const;
    void adicionaItem(vorne::ui::ListBox& lista, const QString& campo) const;
    // Fills `lista` with `campos`, sorted by title when `ordena`.
    void preencheLista(vorne::ui::ListBox& lista, const QStringList& campos, bool ordena) const;
    static QStringList camposDaLista(const vorne::ui::ListBox& lista);
    static QString campoDoItem(const QListWidgetItem& item);
    // The name of the column selected in ListFieldWhere; empty when none.
    QString campoSelecionado() const;
    // The literal of a typed value for the selected column; an invalid date shows the message and
    // stops the button's action silently.
    QString literal(const QString& campo, const QString& valor);
    QString periodo();
    void appendToCriterio(const QString& fragment);
};

// The dialog while it lives (one at a time).
extern vorne::GlobalRef<TF_FiltroGlobal> F_FiltroGlobal;
