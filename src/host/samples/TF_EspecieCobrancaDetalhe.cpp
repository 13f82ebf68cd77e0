/*
 * Lays out the entry form for one charge kind and binds its controls to the dataset the caller
 * passes in. The form holds no copy of the record: the controls go through DS_Especie, so they
 * work on the row that dataset is on. The data source is therefore created first, and the two
 * local helpers use it for each row they build.
 */
#include "host/samples/TF_EspecieCobrancaDetalhe.h"

#include "data/DataSource.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/Look.h"
#include "ui/PlainControls.h"

using namespace vorne::ui;

namespace vorne::host::samples {

TF_EspecieCobrancaDetalhe::TF_EspecieCobrancaDetalhe(Form& owner, data::DataSet& especies) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_EspecieCobrancaDetalhe"));
    setCaption(QStringLiteral("Espécie de cobrança"));
    setClientSize(420, 200);

    DS_Especie = own(std::make_unique<data::DataSource>(), QStringLiteral("DS_Especie"), QStringLiteral("TDataSource"));
    DS_Especie->setDataSet(&especies);

    // The label goes 3 pixels below the row's top, so its text lines up with the 22-pixel edit
    // beside it: row 80 puts the label at 83.
    const auto rotulo = [this](const char* name, const char* caption, int top) {
        auto* label = create<Label>(QLatin1String(name), this, QString::fromUtf8(caption));
        label->move(16, top + 3);
        return label;
    };
    const auto campo = [this](const char* name, const char* field, int top, int width) {
        auto* edit = create<DBEdit>(QLatin1String(name), this);
        edit->setGeometry(130, top, width, 22);
        edit->setDataSource(DS_Especie);
        edit->setDataField(QLatin1String(field));
        return edit;
    };
    Label1 = rotulo("Label1", "Código", 52);
    // The key goes into a DBText, which displays a field without editing it, so it is set up by
    // hand and not through campo.
    T_Codigo = create<DBText>(QStringLiteral("T_Codigo"), this);
    T_Codigo->setGeometry(130, 55, 80, 18);
    T_Codigo->setDataSource(DS_Especie);
    T_Codigo->setDataField(QStringLiteral("ID_ESPECIE_COBRANCA"));
    T_Codigo->setFontColor(look::navy, true);
    Label2 = rotulo("Label2", "Descrição", 80);
    E_Descricao = campo("E_Descricao", "DESCRICAO", 80, 270);
    E_Descricao->setMaxLength(60);
    Label3 = rotulo("Label3", "Tipo", 108);
    E_Tipo = campo("E_Tipo", "TIPO", 108, 40);
    E_Tipo->setMaxLength(2);
    Label4 = rotulo("Label4", "Banco", 136);
    E_Banco = campo("E_Banco", "CODIGO_BANCO", 136, 60);
    CB_Eletronica = create<DBCheckBox>(QStringLiteral("CB_Eletronica"), this, QStringLiteral("Cobrança eletrônica"));
    CB_Eletronica->setGeometry(130, 166, 200, 20);
    CB_Eletronica->setDataSource(DS_Especie);
    CB_Eletronica->setDataField(QStringLiteral("COBRANCA_ELETRONICA"));
    // A ticked box stands for "1" in the field and a cleared one for "0".
    CB_Eletronica->setValues(QStringLiteral("1"), QStringLiteral("0"));

    FirstTabField = E_Descricao;
}

} // namespace vorne::host::samples
