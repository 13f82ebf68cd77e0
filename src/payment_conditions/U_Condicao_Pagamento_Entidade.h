#pragma once
// Dialog of one entity type allowed to use a condition: the user types the type's code or picks
// it through the shared lookup (button or F3); leaving the code box shows the type's
// description. The row's identity of the type is filled when the row is posted. Opened only by
// the condition editor on its entity query.
#include "core/GlobalRef.h"
#include "framework/TF_DetailGrid2.h"

namespace vorne::data {
class DataSource;
}
namespace vorne::ui {
class DBEdit;
class DBText;
class Label;
} // namespace vorne::ui

class TF_Condicao_Pagamento_Entidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Condicao_Pagamento_Entidade(vorne::ui::Form& owner, vorne::data::DataSource& DS_TipoEntidade);
    ~TF_Condicao_Pagamento_Entidade() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento_Entidade"); }

    vorne::ui::Label* Label2;
    vorne::ui::DBEdit* DBEdit1;
    vorne::ui::SpeedButton* b_entidade;
    vorne::ui::DBText* DBText1;

    void DBEdit1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBEdit1Exit(QObject* Sender);
    void b_entidadeClick(QObject* Sender);

protected:
    void FormShow(QObject* Sender) override;
};

extern vorne::GlobalRef<TF_Condicao_Pagamento_Entidade> F_Condicao_Pagamento_Entidade;
