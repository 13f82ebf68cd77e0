/*
 * Gives the framework tests a list window and a detail window that work on the same rows of
 * VORNE_FIN.ESPECIE_COBRANCA. The list owns the query, the statements that write its changes and
 * the data source of its grid. The detail has a data source of its own, which the list points at
 * that same query, so both windows share one cursor and one set of pending edits. New, alter and
 * delete start at the list's buttons and go on to NovoRegistro, AlteraRegistro and ExcluiRegistro
 * of the detail. The constructors leave the query closed.
 */
#pragma once
// A list of charge kinds and its detail screen, built on the bases the way the library's own
// screens are: the list hands its cached-update query to the detail screen's entry points.
#include "framework/TF_DetailGrid2.h"
#include "framework/TF_EntryGrid2.h"

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

namespace framework_test {

// The limit is exclusive: with 100 bound, keys up to 99 are listed, which takes in the key 50 that
// new records get.
inline const QString kSQLEspecies = QStringLiteral(
    "SELECT ID_ESPECIE_COBRANCA, DESCRICAO, TIPO FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA < :LIMITE");

// Its controls are bound to DS by field name alone, so the window can be built before DS has a
// data set.
class TesteDetalhe : public TF_DetailGrid2 {
public:
    explicit TesteDetalhe(vorne::ui::Form& owner) : TF_DetailGrid2(owner)
    {
        setObjectName(QStringLiteral("F_TesteDetalhe"));
        // The form takes over the object from the unique_ptr and DS keeps a plain pointer to it.
        DS = own(std::make_unique<vorne::data::DataSource>(), QStringLiteral("DS"), QStringLiteral("TDataSource"));
        E_Descricao = create<vorne::ui::DBEdit>(QStringLiteral("E_Descricao"), this);
        E_Descricao->setGeometry(10, 50, 200, 22);
        E_Descricao->setDataSource(DS);
        E_Descricao->setDataField(QStringLiteral("DESCRICAO"));
        E_Tipo = create<vorne::ui::DBEdit>(QStringLiteral("E_Tipo"), this);
        E_Tipo->setGeometry(10, 80, 60, 22);
        E_Tipo->setDataSource(DS);
        E_Tipo->setDataField(QStringLiteral("TIPO"));
        // Gets no data source, unlike the two edits, so typing here changes no field of the
        // record.
        Memo1 = create<vorne::ui::Memo>(QStringLiteral("Memo1"), this);
        Memo1->setGeometry(10, 110, 200, 40);
        Grade = create<vorne::ui::DBGrid>(QStringLiteral("Grade"), this);
        Grade->setGeometry(220, 50, 300, 150);
        Grade->setDataSource(DS);
        FirstTabField = E_Descricao;
    }

    // Runs at every display and after each "Novo".
    void FormShow(QObject* Sender) override
    {
        // The base runs first, so a display whose base FormShow throws is not counted in shows.
        TF_DetailGrid2::FormShow(Sender);
        ++shows;
    }

    vorne::data::DataSource* DS;
    vorne::ui::DBEdit* E_Descricao;
    vorne::ui::DBEdit* E_Tipo;
    vorne::ui::Memo* Memo1;
    vorne::ui::DBGrid* Grade;
    int shows = 0;
};

// The order inside the constructor matters: Upd exists before Q refers to it, Q before DS, DS
// before the grid, and Detalhe before its data source is connected to Q.
class TesteLista : public TF_EntryGrid2 {
public:
    explicit TesteLista(vorne::ui::Application& app) : TF_EntryGrid2(app)
    {
        setObjectName(QStringLiteral("F_TesteLista"));
        setCaption(QStringLiteral("Espécies de cobrança"));
        Upd = own(std::make_unique<vorne::data::UpdateSql>(), QStringLiteral("Upd_Especie"), QStringLiteral("TUpdateSQL"));
        Upd->insertSql = {QStringLiteral("INSERT INTO VORNE_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"),
                          QStringLiteral("VALUES (:ID_ESPECIE_COBRANCA, :DESCRICAO, :TIPO)")};
        // The row is found by the key it had before the edit, and SET leaves the key out, so a
        // changed key is not written.
        Upd->modifySql = {QStringLiteral("UPDATE VORNE_FIN.ESPECIE_COBRANCA SET DESCRICAO = :DESCRICAO, TIPO = :TIPO"),
                          QStringLiteral("WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")};
        Upd->deleteSql = {QStringLiteral("DELETE VORNE_FIN.ESPECIE_COBRANCA"),
                          QStringLiteral("WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")};
        Q = own(std::make_unique<vorne::data::Query>(), QStringLiteral("Q_Especie"), QStringLiteral("TQuery"));
        Q->setDatabaseName(QStringLiteral("Data_Base"));
        Q->sql().add(kSQLEspecies);
        Q->paramByName(QStringLiteral("LIMITE")).setAsInteger(100);
        // Posted changes stay in the query until they are applied, and Upd then supplies the
        // statements that write them.
        Q->setCachedUpdates(true);
        Q->setUpdateObject(Upd);
        Q->onNewRecord = [](vorne::data::DataSet& ds) {
            // A fixed key lets a test find the record it has just inserted; a second new record
            // would get the same 50.
            ds.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setAsInteger(50);
        };
        DS = own(std::make_unique<vorne::data::DataSource>(), QStringLiteral("DS_Especie"), QStringLiteral("TDataSource"));
        DS->setDataSet(Q);
        DBGrid1 = create<vorne::ui::DBGrid>(QStringLiteral("DBGrid1"), this);
        DBGrid1->setGeometry(0, 40, 630, 300);
        DBGrid1->setDataSource(DS);
        DBGrid1->onTitleClick = [this](vorne::ui::Column* c) { OnCliqueTitulo(c); };
        // Clicks the button instead of calling the detail directly, so a double click takes the
        // same path as the button.
        DBGrid1->onDblClick = [this](QObject*) { B_Altera->click(); };
        MainTable = Q;
        Detalhe = new TesteDetalhe(*this); // owned by this form (Qt parent)
        Detalhe->DS->setDataSet(Q);
        // Replaces the button's handler outright, while alter and delete override theirs and run
        // the base first. MainTable is read at the click, not when the handler is set.
        B_Novo->onClick = [this](QObject*) { Detalhe->NovoRegistro(*MainTable); };
    }

    void B_AlteraClick(QObject* Sender) override
    {
        // If the base handler throws, the detail is not reached and the record stays as it was.
        TF_EntryGrid2::B_AlteraClick(Sender);
        Detalhe->AlteraRegistro(*MainTable);
    }
    void B_ExcluiClick(QObject* Sender) override
    {
        TF_EntryGrid2::B_ExcluiClick(Sender);
        Detalhe->ExcluiRegistro(*MainTable);
    }

    vorne::data::UpdateSql* Upd;
    vorne::data::Query* Q;
    vorne::data::DataSource* DS;
    vorne::ui::DBGrid* DBGrid1;
    TesteDetalhe* Detalhe;
};

} // namespace framework_test
