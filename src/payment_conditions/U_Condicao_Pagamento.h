#pragma once
// The list of payment conditions, opened by the export executa_condicao_pagamento: every
// condition in a read-only grid with the list commands of TF_EntryGrid2. New, Alter and Delete
// go to the condition editor, which this screen owns and which edits this screen's query
// Q_Condicao_Pagamento directly (its header boxes are bound to DS_Condicao_Pagamento). A new
// condition gets its key from the sequence and its defaults as soon as it is started; once a
// condition is posted its kind ("Data de Pagamento") is locked in the editor.
//
// The "Situação" column says whether each condition is complete. Delete removes the condition
// with its own child rows after a confirmation that names what it holds ("Não" is the default),
// and refuses, naming them, when other tables of the ERP use the condition. "Copiar" copies the
// current condition with all its child rows under a code and description the user types.
#include "core/GlobalRef.h"
#include "framework/TF_EntryGrid2.h"

namespace vorne::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
} // namespace vorne::data

class TF_Condicao_Pagamento_Detalhe;

class TF_Condicao_Pagamento : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Condicao_Pagamento(vorne::ui::Application& application);
    ~TF_Condicao_Pagamento() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento"); }

    vorne::ui::DBGrid* DBGrid1;
    vorne::data::DataSource* DS_Condicao_Pagamento;
    vorne::data::Query* Q_Condicao_Pagamento;
    vorne::data::UpdateSql* Upd_Condicao_Pagamento;

    vorne::ui::SpeedButton* B_Copia;
    vorne::ui::MenuItem* Copia1;

    void B_NovoClick(QObject* Sender);
    void B_CopiaClick(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void Q_Condicao_PagamentoAfterInsert(vorne::data::DataSet& DataSet);
    void Q_Condicao_PagamentoAfterPost(vorne::data::DataSet& DataSet);
    void Q_Condicao_PagamentoBeforePost(vorne::data::DataSet& DataSet);

protected:
    void FormShow(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;

private:
    // Re-reads the list (its filter and order kept) and stands on the condition `chave`, else
    // on the row at `linha`.
    void releLista(qint64 chave, int linha);
    qint64 chaveAtual() const;

    // The editor: a child of this screen, freed with it.
    TF_Condicao_Pagamento_Detalhe* m_detalhe = nullptr;
};

// The most recently created list (the editor and its dialogs reach the condition through it);
// cleared when that list is freed.
extern vorne::GlobalRef<TF_Condicao_Pagamento> F_Condicao_Pagamento;
