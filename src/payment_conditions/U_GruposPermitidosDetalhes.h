#pragma once
// Dialog of one product group allowed for a condition, with its financial surcharge: family and
// group codes typed or picked through the shared lookup (buttons or F3; the group lookup lists
// only the groups of the family entered), their names shown when the boxes are left. The post
// refuses a group of another family. Opened only by the condition editor on its group query.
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

class TF_GruposPermitidosDetalhes : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_GruposPermitidosDetalhes(vorne::ui::Form& owner, vorne::data::DataSource& DS_GruposPermitidos);
    ~TF_GruposPermitidosDetalhes() override;
    QString className() const override { return QStringLiteral("TF_GruposPermitidosDetalhes"); }

    vorne::ui::Label* Label1;
    vorne::ui::DBEdit* DBEdit1;
    vorne::ui::SpeedButton* B_familia;
    vorne::ui::DBText* DBText1;
    vorne::ui::Label* Label3;
    vorne::ui::DBEdit* DBEdit2;
    vorne::ui::SpeedButton* B_Grupo;
    vorne::ui::DBText* DBText2;
    vorne::ui::Label* Label5;
    vorne::ui::DBEdit* DBEdit3;
    vorne::ui::Label* Label2;

    void DBEdit1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBEdit2KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void B_familiaClick(QObject* Sender);
    void B_GrupoClick(QObject* Sender);

protected:
    void FormShow(QObject* Sender) override;

private:
    bool editando() const;
};

extern vorne::GlobalRef<TF_GruposPermitidosDetalhes> F_GruposPermitidosDetalhes;
