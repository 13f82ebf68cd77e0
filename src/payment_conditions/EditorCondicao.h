#pragma once
// What the rules of a payment condition's child rows (RegrasCondicaoPagamento.h) need of the
// screen that edits the condition. TF_Condicao_Pagamento_Detalhe implements it; so can a test,
// with a plain query and a few recorders.
#include <QString>

namespace vorne::data {
class DataSet;
}
namespace vorne::ui {
class Application;
}

namespace vorne::payment_conditions {

class EditorCondicao {
public:
    // Shows the rules' messages.
    virtual ui::Application& aplicacao() = 0;
    // The condition being edited: the list screen's Q_Condicao_Pagamento (the editor's MainTable).
    virtual data::DataSet& condicaoEditada() = 0;
    // TXT_Percentual and LBL_TotalPercentual: both visible or both hidden; when visible, the
    // label's text is `total` (already formatted, e.g. "100,00 %").
    virtual void mostraTotal(bool visivel, const QString& total) = 0;
    // The state line: "Situação: Completa" or what is missing (SituacaoCondicao.h).
    virtual void mostraSituacao(const QString& situacao) = 0;
    // After a refused group: clear F_GruposPermitidosDetalhes' DBEdit2 and DBEdit3, focus DBEdit2.
    virtual void grupoRecusado() = 0;

protected:
    ~EditorCondicao() = default;
};

} // namespace vorne::payment_conditions
