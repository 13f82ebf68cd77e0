#include "U_Condicao_Pagamento_Detalhe.h"

#include "AparenciaCampos.h"
#include "OrdenaColuna.h"
#include "U_Condicao_Pagamento_Dados.h"
#include "U_Condicao_Pagamento_Data_Emissao.h"
#include "U_Condicao_Pagamento_Entidade.h"
#include "U_Condicao_Pagamento_Parcela.h"
#include "U_Condicao_Pagamento_Parcela_Fixa.h"
#include "U_GruposPermitidosDetalhes.h"
#include "U_Simula_Vencimentos.h"
#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "ui/AlignLayout.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataControls.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "lang/WindowTranslator.h"

#include <QRadioButton>

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_Condicao_Pagamento_Detalhe> F_Condicao_Pagamento_Detalhe;

namespace {

// A child list's page: the grid fills it, the command buttons are stacked on a panel at the right.
struct PaginaLista {
    TabSheet* pagina;
    DBGrid* grade;
    Panel* botoes;
};

} // namespace

TF_Condicao_Pagamento_Detalhe::TF_Condicao_Pagamento_Detalhe(Form& owner, data::DataSource& DS_Condicao_Pagamento)
    : TF_DetailGrid2(owner), m_condicao(&DS_Condicao_Pagamento)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento_Detalhe"));
    setCaption(QStringLiteral("Detalhes Condição Pagamento"));
    setBorderStyle(BorderStyle::Sizeable);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setClientSize(811, 520);

    criaDados();
    criaCabecalho(DS_Condicao_Pagamento);
    PageControl1 = create<PageControl>(QStringLiteral("PageControl1"), this);
    setAlign(PageControl1, Align::Client);
    criaParcelas();
    criaListas();
    criaDestino(DS_Condicao_Pagamento);
    ligaRegras();
    criaDialogos();
}

TF_Condicao_Pagamento_Detalhe::~TF_Condicao_Pagamento_Detalhe()
{
    // This editor's dialogs go first, in the order they were made; each clears its global
    // reference when that reference names it.
    delete m_parcela;
    delete m_entidade;
    delete m_grupos;
    delete m_parcelaFixa;
    delete m_dataEmissao;
    if (F_Condicao_Pagamento_Detalhe == this)
        F_Condicao_Pagamento_Detalhe = nullptr;
}

data::DataSet& TF_Condicao_Pagamento_Detalhe::Condicao() const
{
    if (!m_condicao || !m_condicao->dataSet())
        throw Exception(Catalogue::tr("A tela de condições de pagamento não está aberta."));
    return *m_condicao->dataSet();
}

void TF_Condicao_Pagamento_Detalhe::criaDados()
{
    const auto dados = [this](const char* nomeQuery, const char* nomeUpd, const char* nomeFonte,
                              void (*configura)(data::Query&, data::UpdateSql&), data::Query*& query,
                              data::UpdateSql*& upd, data::DataSource*& fonte) {
        upd = own(std::make_unique<data::UpdateSql>(), QLatin1String(nomeUpd), QStringLiteral("TUpdateSQL"));
        query = own(std::make_unique<data::Query>(), QLatin1String(nomeQuery), QStringLiteral("TQuery"));
        configura(*query, *upd);
        fonte = own(std::make_unique<data::DataSource>(), QLatin1String(nomeFonte), QStringLiteral("TDataSource"));
        fonte->setDataSet(query);
    };
    dados("Q_Parcela_Condicao", "Upd_Parcela_Condicao", "DS_Parcela_Condicao", pagamento::configuraQ_Parcela_Condicao,
          Q_Parcela_Condicao, Upd_Parcela_Condicao, DS_Parcela_Condicao);
    dados("Q_Tipo_Entidade", "Upd_TipoEntidade", "DS_TipoEntidade", pagamento::configuraQ_Tipo_Entidade,
          Q_Tipo_Entidade, Upd_TipoEntidade, DS_TipoEntidade);
    dados("Q_GruposPermitidos", "Upd_GruposPermitidos", "DS_GruposPermitidos",
          pagamento::configuraQ_GruposPermitidos, Q_GruposPermitidos, Upd_GruposPermitidos, DS_GruposPermitidos);
    dados("Q_EspecieCobrancaPermitidas", "UPD_EspecieCobrancaPermitidas", "DsEspeciesCobrancaPermitidas",
          pagamento::configuraQ_EspecieCobrancaPermitidas, Q_EspecieCobrancaPermitidas,
          UPD_EspecieCobrancaPermitidas, DsEspeciesCobrancaPermitidas);
    Q_EspecieCobrancaPermitidas->afterPost = [this](data::DataSet& ds) { Q_EspecieCobrancaPermitidasAfterPost(ds); };
    Q_EspecieCobrancaPermitidas->afterDelete = [this](data::DataSet& ds) {
        Q_EspecieCobrancaPermitidasAfterDelete(ds);
    };
}

void TF_Condicao_Pagamento_Detalhe::criaCabecalho(data::DataSource& DS_Condicao_Pagamento)
{
    Panel2 = create<Panel>(QStringLiteral("Panel2"), this);
    Panel2->setFixedHeight(160);
    setAlign(Panel2, Align::Top);

    Label1 = create<Label>(QStringLiteral("Label1"), Panel2, QStringLiteral("Condição Pagto"));
    Label1->move(12, 12);
    Label1->adjustSize();
    DBEdit1 = create<DBEdit>(QStringLiteral("DBEdit1"), Panel2);
    DBEdit1->setGeometry(12, 28, 100, 21);
    DBEdit1->setDataSource(&DS_Condicao_Pagamento);
    DBEdit1->setDataField(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
    Label2 = create<Label>(QStringLiteral("Label2"), Panel2, QStringLiteral("Descrição"));
    Label2->move(124, 12);
    Label2->adjustSize();
    DBEdit2 = create<DBEdit>(QStringLiteral("DBEdit2"), Panel2);
    DBEdit2->setGeometry(124, 28, 420, 21);
    DBEdit2->setDataSource(&DS_Condicao_Pagamento);
    DBEdit2->setDataField(QStringLiteral("DESCRICAO"));
    colocaDescricao();
    onTranslated = [this](QObject*) { colocaDescricao(); };

    const auto grupo = [this, &DS_Condicao_Pagamento](const char* nome, const char* caption, const char* campo,
                                                      const QStringList& itens, const QStringList& valores) {
        auto* radio = create<DBRadioGroup>(QLatin1String(nome), Panel2, QString::fromUtf8(caption),
                                           QStringLiteral("TcxDBRadioGroup"));
        radio->setColumns(3);
        radio->setItems(itens, valores);
        radio->setDataSource(&DS_Condicao_Pagamento);
        radio->setDataField(QLatin1String(campo));
        return radio;
    };
    DaduriDBRadioGroup1 = grupo("DaduriDBRadioGroup1", "Data de Pagamento", "TIPO_PAGAMENTO",
                                {QStringLiteral("Va&riável"), QStringLiteral("&Dia do Mês"),
                                 QStringLiteral("Dia Fixo &Conforme Período Faturamento")},
                                {QStringLiteral("V"), QStringLiteral("F"), QStringLiteral("D")});
    DaduriDBRadioGroup1->setGeometry(12, 60, 470, 70);
    DaduriDBRadioGroup1->onClick = [this](QObject* s) { DaduriDBRadioGroup1Click(s); };
    cxDBRadioGroup1 = grupo("cxDBRadioGroup1", "Tipo de Pagamento", "TIPO_CONDICAO",
                            {QStringLiteral("À Vis&ta"), QStringLiteral("A Pra&zo"), QStringLiteral("Sem &Pagamento")},
                            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9")});
    cxDBRadioGroup1->setGeometry(488, 60, 312, 70);

    b_simula = create<SpeedButton>(QStringLiteral("b_simula"), Panel2, QStringLiteral("Simular &vencimentos"),
                                   QStringLiteral("Mostra os vencimentos e valores das parcelas para uma nota"));
    pagamento::colocaBotao(b_simula, 556, 26, 160, 25);
    b_simula->onClick = [this](QObject* s) { b_simulaClick(s); };
    LBL_Situacao = create<Label>(QStringLiteral("LBL_Situacao"), Panel2);
    LBL_Situacao->setProperty(lang::kTranslatedByProgram, true); // written in the language in force
    LBL_Situacao->setGeometry(12, 136, 788, 20);
    LBL_Situacao->setFontColor(look::navy);
}

// The description's label and box start clear of the code's label, however long its translation;
// the box keeps its right edge, before "Simular vencimentos".
void TF_Condicao_Pagamento_Detalhe::colocaDescricao()
{
    const int direita = DBEdit2->geometry().right();
    const int x = std::max(124, Label1->x() + Label1->sizeHint().width() + 12);
    Label2->move(x, Label2->y());
    DBEdit2->setGeometry(x, DBEdit2->y(), direita - x + 1, DBEdit2->height());
}

void TF_Condicao_Pagamento_Detalhe::criaParcelas()
{
    const auto pagina = [this](const char* nomePagina, const char* nomeGrade, const char* nomePainel) {
        PaginaLista p;
        p.pagina = create<TabSheet>(QLatin1String(nomePagina), PageControl1, QStringLiteral("Parcelas"));
        p.botoes = create<Panel>(QLatin1String(nomePainel), p.pagina);
        p.botoes->setFixedWidth(90);
        setAlign(p.botoes, Align::Right);
        p.grade = create<DBGrid>(QLatin1String(nomeGrade), p.pagina);
        setAlign(p.grade, Align::Client);
        p.grade->setDataSource(DS_Parcela_Condicao);
        p.grade->setReadOnly(true);
        PopupMenu2->attachTo(p.grade);
        p.grade->onTitleClick = [](Column* column) { OrdenaColuna(nullptr, column); };
        return p;
    };
    const auto botao = [this](const char* nome, QWidget* painel, int ordem, const char* caption) {
        auto* b = create<SpeedButton>(QLatin1String(nome), painel, QString::fromUtf8(caption));
        pagamento::colocaBotao(b, 6, 8 + ordem * 29, 78, 25);
        return b;
    };
    const auto titulo = [](DBGrid* grade, const char* campo, const char* caption, int largura) {
        const QString texto = QString::fromUtf8(caption);
        grade->addColumn(QLatin1String(campo), texto, pagamento::larguraParaTitulo(grade, texto, largura))
            ->setTitleAlignment(Qt::AlignCenter);
    };

    const PaginaLista v = pagina("TabSheet1", "DBGrid1", "Panel3");
    TabSheet1 = v.pagina;
    DBGrid1 = v.grade;
    titulo(DBGrid1, "NUMERO_PARCELA", "Parcela", 60);
    titulo(DBGrid1, "QUANTIDADE_DIAS", "Quantidade Dias", 169);
    titulo(DBGrid1, "PERCENTUAL", "Percentual", 158);
    titulo(DBGrid1, "DATA", "Data", 77);
    b_adiciona = botao("b_adiciona", v.botoes, 0, "&Adiciona");
    b_modifica = botao("b_modifica", v.botoes, 1, "&Modifica");
    b_exclui = botao("b_exclui", v.botoes, 2, "&Exclui");
    PNL_Totalizador = create<Panel>(QStringLiteral("PNL_Totalizador"), TabSheet1);
    PNL_Totalizador->setFixedHeight(26);
    setAlign(PNL_Totalizador, Align::Bottom);
    TXT_Percentual = create<Label>(QStringLiteral("TXT_Percentual"), PNL_Totalizador, QStringLiteral("Total Percentual:"));
    TXT_Percentual->setGeometry(200, 5, 110, 16);
    LBL_TotalPercentual = create<Label>(QStringLiteral("LBL_TotalPercentual"), PNL_Totalizador);
    LBL_TotalPercentual->setGeometry(310, 5, 100, 16);
    LBL_TotalPercentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBL_TotalPercentual->setFontColor(look::navy);
    QFont negrito = LBL_TotalPercentual->font();
    negrito.setBold(true);
    LBL_TotalPercentual->setFont(negrito);
    TXT_Percentual->setVisible(false);
    LBL_TotalPercentual->setVisible(false);

    const PaginaLista f = pagina("TabSheet5", "DBGrid4", "Panel5");
    TabSheet5 = f.pagina;
    DBGrid4 = f.grade;
    titulo(DBGrid4, "NUMERO_PARCELA", "Parcela", 60);
    titulo(DBGrid4, "DIA_MES", "Dia do Mês", 130);
    titulo(DBGrid4, "LIMITE_DIAS", "Limite Dias", 138);
    titulo(DBGrid4, "PERCENTUAL", "Percentual", 158);
    b_adiciona_fixa = botao("b_adiciona_fixa", f.botoes, 0, "&Adiciona");
    b_modifica_fixa = botao("b_modifica_fixa", f.botoes, 1, "&Modifica");
    b_exclui_fixa = botao("b_exclui_fixa", f.botoes, 2, "&Exclui");

    const PaginaLista d = pagina("TabSheet6", "DBGrid5", "Panel6");
    TabSheet6 = d.pagina;
    DBGrid5 = d.grade;
    titulo(DBGrid5, "desc_periodo_faturamento", "Período Faturamento", 253);
    titulo(DBGrid5, "desc_periodo_vencimento", "Dia Vencimento", 354);
    b_adiciona_emissao = botao("b_adiciona_emissao", d.botoes, 0, "&Adiciona");
    b_modifica_emissao = botao("b_modifica_emissao", d.botoes, 1, "&Modifica");
    b_exclui_emissao = botao("b_exclui_emissao", d.botoes, 2, "&Exclui");

    b_adiciona->onClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->onClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->onClick = [this](QObject* s) { b_excluiClick(s); };
    b_adiciona_fixa->onClick = [this](QObject* s) { b_adiciona_fixaClick(s); };
    b_modifica_fixa->onClick = [this](QObject* s) { b_modifica_fixaClick(s); };
    b_exclui_fixa->onClick = [this](QObject* s) { b_exclui_fixaClick(s); };
    b_adiciona_emissao->onClick = [this](QObject* s) { b_adiciona_emissaoClick(s); };
    b_modifica_emissao->onClick = [this](QObject* s) { b_modifica_emissaoClick(s); };
    b_exclui_emissao->onClick = [this](QObject* s) { b_exclui_emissaoClick(s); };
    DBGrid1->onDblClick = [this](QObject*) { b_modifica->click(); };
    DBGrid4->onDblClick = [this](QObject* s) { b_modifica_fixaClick(s); };
    DBGrid5->onDblClick = [this](QObject* s) { b_modifica_emissaoClick(s); };
    Adiciona1->onClick = [this](QObject* s) { Adiciona1Click(s); };
    Modifica1->onClick = [this](QObject* s) { Modifica1Click(s); };
    Exclui1->onClick = [this](QObject* s) { Exclui1Click(s); };
}

void TF_Condicao_Pagamento_Detalhe::criaListas()
{
    const auto pagina = [this](const char* nomePagina, const char* caption, const char* nomeGrade,
                               const char* nomePainel, data::DataSource* fonte, PopupMenu* menu) {
        PaginaLista p;
        p.pagina = create<TabSheet>(QLatin1String(nomePagina), PageControl1, QString::fromUtf8(caption));
        p.botoes = create<Panel>(QLatin1String(nomePainel), p.pagina);
        p.botoes->setFixedWidth(90);
        setAlign(p.botoes, Align::Right);
        p.grade = create<DBGrid>(QLatin1String(nomeGrade), p.pagina);
        setAlign(p.grade, Align::Client);
        p.grade->setDataSource(fonte);
        p.grade->setReadOnly(true);
        menu->attachTo(p.grade);
        return p;
    };
    const auto botao = [this](const char* nome, QWidget* painel, int ordem, const char* caption) {
        auto* b = create<SpeedButton>(QLatin1String(nome), painel, QString::fromUtf8(caption));
        pagamento::colocaBotao(b, 6, 8 + ordem * 29, 78, 25);
        return b;
    };
    const auto titulo = [](DBGrid* grade, const QString& campo, const char* caption, int largura) {
        const QString texto = QString::fromUtf8(caption);
        grade->addColumn(campo, texto, pagamento::larguraParaTitulo(grade, texto, largura))
            ->setTitleAlignment(Qt::AlignCenter);
    };
    const auto item = [this](const char* nome, PopupMenu* menu, const char* caption, QKeySequence atalho,
                             SpeedButton* alvo) {
        auto* m = create<MenuItem>(QLatin1String(nome), menu, QString::fromUtf8(caption), atalho);
        m->onClick = [alvo](QObject*) { alvo->click(); };
        return m;
    };

    PopupMenu3 = create<PopupMenu>(QStringLiteral("PopupMenu3"), this);
    const PaginaLista e = pagina("TabSheet2", "Entidades Permitidas", "DBGrid2", "Panel7", DS_TipoEntidade, PopupMenu3);
    TabSheet2 = e.pagina;
    DBGrid2 = e.grade;
    titulo(DBGrid2, QStringLiteral("CODIGO_TIPO_ENTIDADE"), "Entidade", 53);
    titulo(DBGrid2, QStringLiteral("DESCRICAO"), "Descrição", 323);
    b_Adiciona_Entidade = botao("b_Adiciona_Entidade", e.botoes, 0, "A&diciona");
    b_Modifica_Entidade = botao("b_Modifica_Entidade", e.botoes, 1, "M&odifica");
    b_Exclui_Entidade = botao("b_Exclui_Entidade", e.botoes, 2, "E&xclui");
    b_Adiciona_Entidade->onClick = [this](QObject* s) { b_Adiciona_EntidadeClick(s); };
    b_Modifica_Entidade->onClick = [this](QObject* s) { b_Modifica_EntidadeClick(s); };
    b_Exclui_Entidade->onClick = [this](QObject* s) { b_Exclui_EntidadeClick(s); };
    DBGrid2->onDblClick = [this](QObject*) { b_Modifica_Entidade->click(); };
    DBGrid2->onTitleClick = [](Column* column) { OrdenaColuna(nullptr, column); };
    MenuItem1 = item("MenuItem1", PopupMenu3, "&Adiciona", QKeySequence(Qt::Key_Insert), b_Adiciona_Entidade);
    MenuItem2 = item("MenuItem2", PopupMenu3, "&Modifica", QKeySequence(Qt::Key_Return), b_Modifica_Entidade);
    MenuItem3 = item("MenuItem3", PopupMenu3, "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_Exclui_Entidade);

    // The destination page sits between the entity types and the groups.
    TabSheet3 = create<TabSheet>(QStringLiteral("TabSheet3"), PageControl1, QStringLiteral("Destino"));

    PopupMenu4 = create<PopupMenu>(QStringLiteral("PopupMenu4"), this);
    const PaginaLista g = pagina("TabSheet4", "Grupos Permitidos", "DBGrid3", "Panel8", DS_GruposPermitidos, PopupMenu4);
    TabSheet4 = g.pagina;
    DBGrid3 = g.grade;
    titulo(DBGrid3, QStringLiteral("Código Familia"), "Família", 50);
    titulo(DBGrid3, QStringLiteral("Nome Familia"), "Descrição", 169);
    titulo(DBGrid3, QStringLiteral("Código Grupo"), "Grupo", 48);
    titulo(DBGrid3, QStringLiteral("Nome grupo"), "Descrição", 209);
    titulo(DBGrid3, QStringLiteral("Acrescimo"), "Acréscimo", -1);
    B_AdicionaGrupo = botao("B_AdicionaGrupo", g.botoes, 0, "Ad&iciona");
    B_ModificaGrupo = botao("B_ModificaGrupo", g.botoes, 1, "Modi&fica");
    B_ExcluiGrupo = botao("B_ExcluiGrupo", g.botoes, 2, "Exc&lui");
    B_AdicionaGrupo->onClick = [this](QObject* s) { B_AdicionaGrupoClick(s); };
    B_ModificaGrupo->onClick = [this](QObject* s) { B_ModificaGrupoClick(s); };
    B_ExcluiGrupo->onClick = [this](QObject* s) { B_ExcluiGrupoClick(s); };
    DBGrid3->onDblClick = [this](QObject*) { B_ModificaGrupo->click(); };
    DBGrid3->onTitleClick = [](Column* column) { OrdenaColuna(nullptr, column); };
    MenuItem4 = item("MenuItem4", PopupMenu4, "Adic&iona", QKeySequence(Qt::Key_Insert), B_AdicionaGrupo);
    MenuItem5 = item("MenuItem5", PopupMenu4, "Modi&fica", QKeySequence(Qt::Key_Return), B_ModificaGrupo);
    MenuItem6 = item("MenuItem6", PopupMenu4, "Exc&lui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiGrupo);

    PopupMenu5 = create<PopupMenu>(QStringLiteral("PopupMenu5"), this);
    const PaginaLista c = pagina("TabSheetEspeciesCobrancaPermitidas", "Espécies de Cobrança Permitidas", "DBGrid6",
                                 "Panel9", DsEspeciesCobrancaPermitidas, PopupMenu5);
    TabSheetEspeciesCobrancaPermitidas = c.pagina;
    DBGrid6 = c.grade;
    titulo(DBGrid6, QStringLiteral("ID_ESPECIE_COBRANCA"), "Código", -1);
    titulo(DBGrid6, QStringLiteral("DESCRICAO"), "Descrição", 524);
    titulo(DBGrid6, QStringLiteral("DESCRICAO_TIPO"), "Tipo", 94);
    Label4 = create<Label>(QStringLiteral("Label4"), c.pagina,
                           QStringLiteral("Se nenhuma for informada todas as Espécies de Cobrança ficam permitidas, "
                                          "respeitando as preferências do Cliente e Agente de Vendas"));
    Label4->setWordWrap(true);
    Label4->setFixedHeight(2 * Label4->fontMetrics().lineSpacing() + 8);
    setAlign(Label4, Align::Bottom);
    bAdicionaEspecie = botao("bAdicionaEspecie", c.botoes, 0, "Ad&iciona");
    bExcluiEspecie = botao("bExcluiEspecie", c.botoes, 1, "Exc&lui");
    bAdicionaEspecie->onClick = [this](QObject* s) { bAdicionaEspecieClick(s); };
    bExcluiEspecie->onClick = [this](QObject* s) { bExcluiEspecieClick(s); };
    MenuItem7 = item("MenuItem7", PopupMenu5, "Adic&iona", QKeySequence(Qt::Key_Insert), bAdicionaEspecie);
    MenuItem9 = item("MenuItem9", PopupMenu5, "Exc&lui", QKeySequence(Qt::CTRL | Qt::Key_Delete), bExcluiEspecie);
}

void TF_Condicao_Pagamento_Detalhe::criaDestino(data::DataSource& DS_Condicao_Pagamento)
{
    Label5 = create<Label>(QStringLiteral("Label5"), TabSheet3, QStringLiteral("Espécie Cobrança"));
    Label5->move(12, 15);
    Label5->adjustSize();
    DBEdit5 = create<DBEdit>(QStringLiteral("DBEdit5"), TabSheet3);
    DBEdit5->setGeometry(130, 12, 64, 21);
    DBEdit5->setDataSource(&DS_Condicao_Pagamento);
    DBEdit5->setDataField(QStringLiteral("ID_ESPECIE_COBRANCA"));
    DBEdit5->onExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit5->onKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit5KeyDown(s, k, m); };
    b_especie = create<SpeedButton>(QStringLiteral("b_especie"), TabSheet3, QStringLiteral("..."),
                                    QStringLiteral("Pesquisa espécie de cobrança (F3)"));
    pagamento::colocaBotao(b_especie, 198, 11, 28, 23);
    b_especie->onClick = [this](QObject* s) { b_especieClick(s); };
    DBText3 = create<DBText>(QStringLiteral("DBText3"), TabSheet3);
    DBText3->setGeometry(236, 15, 400, 17);
    DBText3->setDataSource(&DS_Condicao_Pagamento);
    DBText3->setDataField(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"));
    DBText3->setFontColor(look::navy, true);

    DBCheckBox1 = create<DBCheckBox>(QStringLiteral("DBCheckBox1"), TabSheet3,
                                     QStringLiteral("Permite vencimento programado"));
    DBCheckBox1->setGeometry(12, 46, 220, 20);
    DBCheckBox1->setDataSource(&DS_Condicao_Pagamento);
    DBCheckBox1->setDataField(QStringLiteral("VENCIMENTO_PROGRAMADO"));
    DBCheckBox1->setValues(QStringLiteral("1"), QStringLiteral("0"));
    DBCheckBox1->onClick = [this](QObject* s) { DBCheckBox1Click(s); };
    GroupBox1 = create<GroupBox>(QStringLiteral("GroupBox1"), TabSheet3);
    GroupBox1->setGeometry(240, 38, 180, 48);
    Label3 = create<Label>(QStringLiteral("Label3"), GroupBox1, QStringLiteral("Limite de dias"));
    Label3->move(10, 19);
    Label3->adjustSize();
    DBEdit3 = create<DBEdit>(QStringLiteral("DBEdit3"), GroupBox1);
    DBEdit3->setGeometry(100, 16, 64, 21);
    DBEdit3->setDataSource(&DS_Condicao_Pagamento);
    DBEdit3->setDataField(QStringLiteral("LIMITE_DIAS"));
    pagamento::habilitaCampo(DBEdit3, false);

    DBRadioGroup1 = create<DBRadioGroup>(QStringLiteral("DBRadioGroup1"), TabSheet3);
    DBRadioGroup1->setGeometry(12, 96, 640, 100);
    DBRadioGroup1->setColumns(3);
    DBRadioGroup1->setItems({QStringLiteral("Título         "), QStringLiteral("A Vista      "),
                             QStringLiteral("Cheque-Pré"), QStringLiteral("Folha Pgto"),
                             QStringLiteral("Conta Corrente Representante"), QStringLiteral("Conta Corrente Cooperado"),
                             QStringLiteral("Conta Corrente Carreteiro"), QStringLiteral("Cooperativa")},
                            {QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("F"),
                             QStringLiteral("R"), QStringLiteral("O"), QStringLiteral("C"), QStringLiteral("A")});
    DBRadioGroup1->setDataSource(&DS_Condicao_Pagamento);
    DBRadioGroup1->setDataField(QStringLiteral("DESTINO"));
}

void TF_Condicao_Pagamento_Detalhe::criaDialogos()
{
    F_Condicao_Pagamento_Parcela = m_parcela = new TF_Condicao_Pagamento_Parcela(*this, *DS_Parcela_Condicao, *m_condicao);
    F_Condicao_Pagamento_Entidade = m_entidade = new TF_Condicao_Pagamento_Entidade(*this, *DS_TipoEntidade);
    F_GruposPermitidosDetalhes = m_grupos = new TF_GruposPermitidosDetalhes(*this, *DS_GruposPermitidos);
    F_Condicao_Pagamento_Parcela_Fixa = m_parcelaFixa = new TF_Condicao_Pagamento_Parcela_Fixa(*this, *DS_Parcela_Condicao);
    F_Condicao_Pagamento_Data_Emissao = m_dataEmissao = new TF_Condicao_Pagamento_Data_Emissao(*this, *DS_Parcela_Condicao);
    F_Simula_Vencimentos = new TF_Simula_Vencimentos(*this); // freed with this editor
}
