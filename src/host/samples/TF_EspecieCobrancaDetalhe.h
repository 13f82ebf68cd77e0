#pragma once
// Sample detail screen of the reference host: one charge kind (VORNE_FIN.ESPECIE_COBRANCA),
// edited on the list's query.
#include "framework/TF_DetailGrid2.h"

namespace vorne::data {
class DataSet;
class DataSource;
}
namespace vorne::ui {
class DBCheckBox;
class DBEdit;
class DBText;
class Label;
} // namespace vorne::ui

namespace vorne::host::samples {

class TF_EspecieCobrancaDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_EspecieCobrancaDetalhe(vorne::ui::Form& owner, vorne::data::DataSet& especies);

    vorne::data::DataSource* DS_Especie;
    vorne::ui::Label* Label1;
    vorne::ui::DBText* T_Codigo;
    vorne::ui::Label* Label2;
    vorne::ui::DBEdit* E_Descricao;
    vorne::ui::Label* Label3;
    vorne::ui::DBEdit* E_Tipo;
    vorne::ui::Label* Label4;
    vorne::ui::DBEdit* E_Banco;
    vorne::ui::DBCheckBox* CB_Eletronica;
};

} // namespace vorne::host::samples
