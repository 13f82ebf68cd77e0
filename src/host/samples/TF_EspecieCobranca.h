#pragma once
// Sample list screen of the reference host: the charge kinds (VORNE_FIN.ESPECIE_COBRANCA) with
// new, alter, delete, filter, title-click sort and print, on the framework's list and detail
// bases as the library's own screens are built.
#include "framework/TF_EntryGrid2.h"

namespace vorne::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
} // namespace vorne::data

namespace vorne::host::samples {

class TF_EspecieCobrancaDetalhe;

inline const QString kSQLEspecieCobranca = QStringLiteral(
    "SELECT ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, COBRANCA_ELETRONICA "
    "FROM VORNE_FIN.ESPECIE_COBRANCA");

class TF_EspecieCobranca : public TF_EntryGrid2 {
    Q_OBJECT
public:
    TF_EspecieCobranca(vorne::ui::Application& application, const QString& databaseName);

    vorne::data::Query* Q_Especie;
    vorne::data::UpdateSql* Upd_Especie;
    vorne::data::DataSource* DS_Especie;
    vorne::ui::DBGrid* DBGrid1;
    TF_EspecieCobrancaDetalhe* F_EspecieCobrancaDetalhe; // owned by this screen

protected:
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;

private:
    void Q_EspecieNewRecord(vorne::data::DataSet& DataSet);

    QString m_databaseName;
    void Q_EspecieBeforePost(vorne::data::DataSet& DataSet);
};

} // namespace vorne::host::samples
