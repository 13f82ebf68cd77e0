#include "U_Condicao_Pagamento.h"

#include "SharedServices.h"
#include "U_Condicao_Pagamento_Dados.h"
#include "U_Condicao_Pagamento_Detalhe.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "ui/AlignLayout.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Look.h"
#include "ui/SpeedButton.h"

#include <QHeaderView>

using namespace vorne;

vorne::GlobalRef<TF_Condicao_Pagamento> F_Condicao_Pagamento;

TF_Condicao_Pagamento::TF_Condicao_Pagamento(ui::Application& application) : TF_EntryGrid2(application)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento"));
    setCaption(QStringLiteral("Condições Pagamento"));
    setClientSize(651, 432);

    DBGrid1 = create<ui::DBGrid>(QStringLiteral("DBGrid1"), this);
    DS_Condicao_Pagamento =
        own(std::make_unique<data::DataSource>(), QStringLiteral("DS_Condicao_Pagamento"), QStringLiteral("TDataSource"));
    Q_Condicao_Pagamento = own(std::make_unique<data::Query>(), QStringLiteral("Q_Condicao_Pagamento"), QStringLiteral("TQuery"));
    Upd_Condicao_Pagamento =
        own(std::make_unique<data::UpdateSql>(), QStringLiteral("Upd_Condicao_Pagamento"), QStringLiteral("TUpdateSQL"));

    pagamento::configuraQ_Condicao_Pagamento(*Q_Condicao_Pagamento, *Upd_Condicao_Pagamento);
    Q_Condicao_Pagamento->afterInsert = [this](data::DataSet& ds) { Q_Condicao_PagamentoAfterInsert(ds); };
    Q_Condicao_Pagamento->afterPost = [this](data::DataSet& ds) { Q_Condicao_PagamentoAfterPost(ds); };
    DS_Condicao_Pagamento->setDataSet(Q_Condicao_Pagamento);

    ui::setAlign(DBGrid1, ui::Align::Client);
    DBGrid1->setDataSource(DS_Condicao_Pagamento);
    DBGrid1->setReadOnly(true);
    DBGrid1->horizontalHeader()->setFont(ui::look::defaultFont());
    const auto coluna = [this](const char* campo, const char* titulo, int largura) {
        ui::Column* c = DBGrid1->addColumn(QLatin1String(campo), QString::fromUtf8(titulo), largura);
        c->setTitleAlignment(Qt::AlignCenter);
    };
    coluna("CODIGO_CONDICAO_PAGAMENTO", "Condição", 107);
    coluna("DESCRICAO", "Descrição", 349);
    DBGrid1->onDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->onTitleClick = [this](ui::Column* column) { OnCliqueTitulo(column); };

    B_Print->setEnabled(true);
    B_Novo->onClick = [this](QObject* s) { B_NovoClick(s); };

    MainTable = Q_Condicao_Pagamento;
    m_detalhe = new TF_Condicao_Pagamento_Detalhe(*this, *DS_Condicao_Pagamento); // freed with this screen
    F_Condicao_Pagamento_Detalhe = m_detalhe;
}

TF_Condicao_Pagamento::~TF_Condicao_Pagamento()
{
    if (F_Condicao_Pagamento == this)
        F_Condicao_Pagamento = nullptr;
    if (F_Condicao_Pagamento_Detalhe == m_detalhe)
        F_Condicao_Pagamento_Detalhe = nullptr;
}

void TF_Condicao_Pagamento::B_NovoClick(QObject*)
{
    m_detalhe->NovoRegistro(*Q_Condicao_Pagamento);
}

void TF_Condicao_Pagamento::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    m_detalhe->AlteraRegistro(*Q_Condicao_Pagamento);
}

void TF_Condicao_Pagamento::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    m_detalhe->ExcluiRegistro(*Q_Condicao_Pagamento);
}

void TF_Condicao_Pagamento::B_PrintClick(QObject* Sender)
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Condicao_Pagamento::DBGrid1DblClick(QObject*)
{
    B_Altera->click();
}

void TF_Condicao_Pagamento::Q_Condicao_PagamentoAfterInsert(data::DataSet& DataSet)
{
    DataSet.fieldByName(QStringLiteral("Vencimento_Programado"))->setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("Limite_dias"))->setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("Tipo_Pagamento"))->setAsString(QStringLiteral("V"));
    DataSet.fieldByName(QStringLiteral("Tipo_Condicao"))->setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        ->setAsFloat(library::ProximoSequencial(pagamento::kSqCondicaoPagamento));
}

void TF_Condicao_Pagamento::Q_Condicao_PagamentoAfterPost(data::DataSet&)
{
    m_detalhe->DaduriDBRadioGroup1->setEnabled(false);
}
