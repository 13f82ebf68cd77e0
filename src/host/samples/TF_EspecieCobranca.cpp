/*
 * Keeps the billing types in a list that the user can sort, print and edit. The constructor ties a
 * query with cached updates to its insert, update and delete statements and to the grid, and the
 * buttons pass that query, as MainTable, to a detail screen. Two query handlers prepare and check
 * the records: one numbers a new record, the other refuses a record without a description.
 */
#include "host/samples/TF_EspecieCobranca.h"

#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "host/samples/TF_EspecieCobrancaDetalhe.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

using namespace vorne::ui;

namespace vorne::host::samples {

TF_EspecieCobranca::TF_EspecieCobranca(Application& application, const QString& databaseName)
    : TF_EntryGrid2(application), m_databaseName(databaseName)
{
    setObjectName(QStringLiteral("F_EspecieCobranca"));
    setCaption(QStringLiteral("Espécies de cobrança"));
    setClientSize(640, 380);

    Upd_Especie = own(std::make_unique<data::UpdateSql>(), QStringLiteral("Upd_Especie"), QStringLiteral("TUpdateSQL"));
    Upd_Especie->insertSql = {
        QStringLiteral("INSERT INTO VORNE_FIN.ESPECIE_COBRANCA"),
        QStringLiteral("  (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, COBRANCA_ELETRONICA)"),
        QStringLiteral("VALUES (:ID_ESPECIE_COBRANCA, :DESCRICAO, :TIPO, :CODIGO_BANCO, :COBRANCA_ELETRONICA)")};
    // The row is found by the key's old value, and the key is not among the columns set, so an
    // edit cannot renumber a billing type.
    Upd_Especie->modifySql = {
        QStringLiteral("UPDATE VORNE_FIN.ESPECIE_COBRANCA SET DESCRICAO = :DESCRICAO, TIPO = :TIPO,"),
        QStringLiteral("  CODIGO_BANCO = :CODIGO_BANCO, COBRANCA_ELETRONICA = :COBRANCA_ELETRONICA"),
        QStringLiteral("WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")};
    Upd_Especie->deleteSql = {QStringLiteral("DELETE VORNE_FIN.ESPECIE_COBRANCA"),
                              QStringLiteral("WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")};

    Q_Especie = own(std::make_unique<data::Query>(), QStringLiteral("Q_Especie"), QStringLiteral("TQuery"));
    Q_Especie->setDatabaseName(m_databaseName);
    Q_Especie->sql().add(kSQLEspecieCobranca);
    // Changes are held in the query until they are applied, and Upd_Especie supplies the
    // statements that write them.
    Q_Especie->setCachedUpdates(true);
    Q_Especie->setUpdateObject(Upd_Especie);
    Q_Especie->onNewRecord = [this](data::DataSet& ds) { Q_EspecieNewRecord(ds); };
    Q_Especie->beforePost = [this](data::DataSet& ds) { Q_EspecieBeforePost(ds); };
    DS_Especie = own(std::make_unique<data::DataSource>(), QStringLiteral("DS_Especie"), QStringLiteral("TDataSource"));
    DS_Especie->setDataSet(Q_Especie);

    DBGrid1 = create<DBGrid>(QStringLiteral("DBGrid1"), this);
    setAlign(DBGrid1, Align::Client);
    DBGrid1->setDataSource(DS_Especie);
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("Código"), 60);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 280);
    DBGrid1->addColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo"), 50);
    DBGrid1->addColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 60);
    DBGrid1->addColumn(QStringLiteral("COBRANCA_ELETRONICA"), QStringLiteral("Eletrônica"), 80);
    DBGrid1->onTitleClick = [this](Column* column) { OnCliqueTitulo(column); };
    // Goes through the button, so a double click takes the same path as pressing it.
    DBGrid1->onDblClick = [this](QObject*) { B_Altera->click(); };

    MainTable = Q_Especie;
    B_Print->setEnabled(true);
    // Comes after the query is set up, as the detail screen receives a reference to it.
    F_EspecieCobrancaDetalhe = new TF_EspecieCobrancaDetalhe(*this, *Q_Especie); // Qt parent: this screen
    B_Novo->onClick = [this](QObject*) { F_EspecieCobrancaDetalhe->NovoRegistro(*MainTable); };
}

void TF_EspecieCobranca::B_AlteraClick(QObject* Sender)
{
    // The base's handler runs first; if it throws, the detail screen is not reached. Deleting
    // follows the same order.
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_EspecieCobrancaDetalhe->AlteraRegistro(*MainTable);
}

void TF_EspecieCobranca::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_EspecieCobrancaDetalhe->ExcluiRegistro(*MainTable);
}

void TF_EspecieCobranca::B_PrintClick(QObject* Sender)
{
    // Set before the base's handler runs, so that it finds this screen's grid.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_EspecieCobranca::Q_EspecieNewRecord(data::DataSet& DataSet)
{
    data::Query proximo;
    proximo.setDatabaseName(m_databaseName);
    // One above the highest number: 7 gives 8, and an empty table gives 1, as NVL turns the NULL
    // of MAX into 0.
    proximo.sql().add(QStringLiteral("SELECT NVL(MAX(ID_ESPECIE_COBRANCA), 0) + 1 ID FROM VORNE_FIN.ESPECIE_COBRANCA"));
    proximo.open();
    DataSet.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setValue(proximo.field(0)->value());
    DataSet.fieldByName(QStringLiteral("COBRANCA_ELETRONICA"))->setAsInteger(0);
}

void TF_EspecieCobranca::Q_EspecieBeforePost(data::DataSet& DataSet)
{
    // A description of spaces alone counts as empty. Returning normally lets the post go on.
    if (!DataSet.fieldByName(QStringLiteral("DESCRICAO"))->asString().trimmed().isEmpty())
        return;
    application().dialogs().messageBox(QStringLiteral("Informe a descrição da espécie de cobrança."),
                                       MessageIcon::Warning, MessageButtons::Ok);
    // Stops the post without a second message, as the user has just been told the reason.
    abortSilently();
}

} // namespace vorne::host::samples
