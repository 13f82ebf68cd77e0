/*
 * Builds the payment-condition editor's widget tree and its data objects, and returns plain
 * pointers to them grouped by page. The child queries and their data sources come first, because
 * each list page binds its grid to one of them as it is made; the header and the destination page
 * bind to the condition's own data source instead. The list pages go through one shared page
 * builder and then add their columns, buttons and, for some, their own menu. The form owns or
 * parents what is created here, so the returned structs are only handles and must not be used
 * after the form is gone.
 */
#include "payment_conditions/FormularioCondicao.h"

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "framework/OrdenaColuna.h"
#include "lang/WindowTranslator.h"
#include "payment_conditions/AparenciaCampos.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "ui/AlignLayout.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Form.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

using namespace vorne::ui;

namespace vorne::payment_conditions {

namespace {

// A child list's page: the grid fills it, the command buttons are stacked on a panel at the right.
struct PaginaLista {
    // The parts that every list page has in common; the page builders copy them into their own
    // structs.
    TabSheet* pagina;
    DBGrid* grade;
    // Parent of the page's command buttons, needed only while the page is being built; the
    // returned page structs do not keep it.
    Panel* botoes;
};

// Creates the page, its button panel and its grid, and binds the grid to `fonte` and `menu`. The
// panel keeps a fixed width at the right edge and the grid takes what is left, so a page can later
// add a strip at the bottom, as the installment total and the billing-kind note do. The menu must
// already exist, because it is attached here. Columns and buttons are left to the caller.
PaginaLista criaPaginaLista(Form& form, PageControl* paginas, const char* nomePagina, const QString& caption,
                            const char* nomeGrade, const char* nomePainel, data::DataSource* fonte, PopupMenu* menu)
{
    PaginaLista p;
    p.pagina = form.create<TabSheet>(QLatin1String(nomePagina), paginas, caption);
    p.botoes = form.create<Panel>(QLatin1String(nomePainel), p.pagina);
    // Fits the buttons of criaBotao: 6 pixels of margin, 78 of button and 6 more make 90. Change
    // both together.
    p.botoes->setFixedWidth(90);
    setAlign(p.botoes, Align::Right);
    p.grade = form.create<DBGrid>(QLatin1String(nomeGrade), p.pagina);
    setAlign(p.grade, Align::Client);
    p.grade->setDataSource(fonte);
    // Rows are not typed into the grid; the page's buttons are the place where the editor hangs
    // its add, modify and delete actions.
    p.grade->setReadOnly(true);
    menu->attachTo(p.grade);
    return p;
}

// A click on a column's title sorts the list by that column.
void ordenaPeloTitulo(DBGrid* grade)
{
    // The handler captures nothing and works on the column that was clicked, so the same function
    // serves several grids.
    grade->onTitleClick = [](Column* column) { OrdenaColuna(nullptr, column); };
}

// Stacks the button by its position `ordem`, counted from 0: the tops are 8 + 0 * 29 = 8, then 37,
// then 66. With a height of 25 this leaves 4 pixels between neighbours. Two buttons given the same
// position would cover each other.
SpeedButton* criaBotao(Form& form, const char* nome, QWidget* painel, int ordem, const char* caption)
{
    // The caption is read as UTF-8 because it may carry accents, while the component name is read
    // as Latin-1 and so should stay plain ASCII.
    auto* b = form.create<SpeedButton>(QLatin1String(nome), painel, QString::fromUtf8(caption));
    colocaBotao(b, 6, 8 + ordem * 29, 78, 25);
    return b;
}

// Adds a column whose `largura` is a minimum, not an exact width: larguraParaTitulo raises it to
// the title's width plus 20 pixels when that is larger. With a title 70 pixels wide, 60 becomes 90
// and 158 stays 158. The title is measured in the font the grid has at this moment. The order of
// the calls is the order in which the columns are added.
void titulo(DBGrid* grade, const QString& campo, const char* caption, int largura)
{
    const QString texto = QString::fromUtf8(caption);
    grade->addColumn(campo, texto, larguraParaTitulo(grade, texto, largura))->setTitleAlignment(Qt::AlignCenter);
}

// A popup menu item that clicks the list's button.
MenuItem* criaItem(Form& form, const char* nome, PopupMenu* menu, const char* caption, QKeySequence atalho,
                   SpeedButton* alvo)
{
    // The button in `alvo` must be created before the item, since its pointer is captured by value
    // below and has to stay valid as long as the item can be clicked.
    auto* m = form.create<MenuItem>(QLatin1String(nome), menu, QString::fromUtf8(caption), atalho);
    // Clicking the button, instead of calling an action directly, means that a handler the editor
    // attaches to the button later also serves the menu item and its shortcut.
    m->onClick = [alvo](QObject*) { alvo->click(); };
    return m;
}

// Makes the four sets of update object, query and data source. The names are written out one by
// one because they follow no common pattern, for instance Q_Tipo_Entidade beside Upd_TipoEntidade.
DadosCondicao criaDados(Form& form)
{
    // Creates one set and stores its three pointers through the reference parameters, which are
    // fields of the result. `configura` is the function that sets up this particular query
    // together with its update object.
    const auto dados = [&form](const char* nomeQuery, const char* nomeUpd, const char* nomeFonte,
                               void (*configura)(data::Query&, data::UpdateSql&), data::Query*& query,
                               data::UpdateSql*& upd, data::DataSource*& fonte) {
        // Ownership passes to the form; `upd`, like `query` and `fonte` below, is left as a plain
        // pointer.
        upd = form.own(std::make_unique<data::UpdateSql>(), QLatin1String(nomeUpd), QStringLiteral("TUpdateSQL"));
        query = form.own(std::make_unique<data::Query>(), QLatin1String(nomeQuery), QStringLiteral("TQuery"));
        // Runs only after both objects exist, as it takes both by reference, and before the data
        // source is connected to the query.
        configura(*query, *upd);
        fonte = form.own(std::make_unique<data::DataSource>(), QLatin1String(nomeFonte), QStringLiteral("TDataSource"));
        fonte->setDataSet(query);
    };
    // The twelve pointers start without a value and each of the four calls below fills three. A
    // set added to DadosCondicao needs its own call here, or its pointers stay undefined.
    DadosCondicao d;
    dados("Q_Parcela_Condicao", "Upd_Parcela_Condicao", "DS_Parcela_Condicao", configuraQ_Parcela_Condicao,
          d.Q_Parcela_Condicao, d.Upd_Parcela_Condicao, d.DS_Parcela_Condicao);
    dados("Q_Tipo_Entidade", "Upd_TipoEntidade", "DS_TipoEntidade", configuraQ_Tipo_Entidade, d.Q_Tipo_Entidade,
          d.Upd_TipoEntidade, d.DS_TipoEntidade);
    dados("Q_GruposPermitidos", "Upd_GruposPermitidos", "DS_GruposPermitidos", configuraQ_GruposPermitidos,
          d.Q_GruposPermitidos, d.Upd_GruposPermitidos, d.DS_GruposPermitidos);
    dados("Q_EspecieCobrancaPermitidas", "UPD_EspecieCobrancaPermitidas", "DsEspeciesCobrancaPermitidas",
          configuraQ_EspecieCobrancaPermitidas, d.Q_EspecieCobrancaPermitidas, d.UPD_EspecieCobrancaPermitidas,
          d.DsEspeciesCobrancaPermitidas);
    return d;
}

// Builds the fixed area above the pages. Its fields edit the record of the data source passed in,
// not one of the child queries made by criaDados.
CabecalhoCondicao criaCabecalho(Form& form, data::DataSource& DS_Condicao_Pagamento)
{
    CabecalhoCondicao c;
    c.Panel2 = form.create<Panel>(QStringLiteral("Panel2"), &form);
    // Room for the last row: the state line starts at 136 and is 20 high, so it ends at 156,
    // inside the 160.
    c.Panel2->setFixedHeight(160);
    setAlign(c.Panel2, Align::Top);

    c.Label1 = form.create<Label>(QStringLiteral("Label1"), c.Panel2, QStringLiteral("Condição Pagto"));
    c.Label1->move(12, 12);
    c.Label1->adjustSize();
    c.DBEdit1 = form.create<DBEdit>(QStringLiteral("DBEdit1"), c.Panel2);
    c.DBEdit1->setGeometry(12, 28, 100, 21);
    c.DBEdit1->setDataSource(&DS_Condicao_Pagamento);
    c.DBEdit1->setDataField(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
    c.Label2 = form.create<Label>(QStringLiteral("Label2"), c.Panel2, QStringLiteral("Descrição"));
    c.Label2->move(124, 12);
    c.Label2->adjustSize();
    c.DBEdit2 = form.create<DBEdit>(QStringLiteral("DBEdit2"), c.Panel2);
    c.DBEdit2->setGeometry(124, 28, 420, 21);
    c.DBEdit2->setDataSource(&DS_Condicao_Pagamento);
    c.DBEdit2->setDataField(QStringLiteral("DESCRICAO"));
    // Called only now because it reads Label1's size and DBEdit2's current right edge, and moves
    // Label2; all three must exist and DBEdit2 must have its first geometry.
    c.colocaDescricao();

    // Makes a radio group on the header panel. `itens` and `valores` are paired by position: the
    // first caption stands for the first stored value, so both lists must have the same length and
    // be reordered together.
    const auto grupo = [&](const char* nome, const char* caption, const char* campo, const QStringList& itens,
                           const QStringList& valores) {
        auto* radio = form.create<DBRadioGroup>(QLatin1String(nome), c.Panel2, QString::fromUtf8(caption),
                                                QStringLiteral("TcxDBRadioGroup"));
        radio->setColumns(3);
        radio->setItems(itens, valores);
        radio->setDataSource(&DS_Condicao_Pagamento);
        radio->setDataField(QLatin1String(campo));
        return radio;
    };
    // The field stores a letter, not the caption: V for "Variável", F for "Dia do Mês" and D for
    // the billing-period choice. They are the same letters that tell the three installment pages
    // apart, so changing one here affects more than this group.
    c.DaduriDBRadioGroup1 = grupo("DaduriDBRadioGroup1", "Data de Pagamento", "TIPO_PAGAMENTO",
                                  {QStringLiteral("Va&riável"), QStringLiteral("&Dia do Mês"),
                                   QStringLiteral("Dia Fixo &Conforme Período Faturamento")},
                                  {QStringLiteral("V"), QStringLiteral("F"), QStringLiteral("D")});
    c.DaduriDBRadioGroup1->setGeometry(12, 60, 470, 70);
    // Stored as the texts 0, 1 and 9; the third value does not follow from the item's position,
    // which is why the values are given explicitly.
    c.cxDBRadioGroup1 = grupo("cxDBRadioGroup1", "Tipo de Pagamento", "TIPO_CONDICAO",
                              {QStringLiteral("À Vis&ta"), QStringLiteral("A Pra&zo"), QStringLiteral("Sem &Pagamento")},
                              {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9")});
    // Starts 6 pixels after the first group, which ends at 12 + 470 = 482, and ends at 800 like
    // the state line below.
    c.cxDBRadioGroup1->setGeometry(488, 60, 312, 70);

    c.b_simula = form.create<SpeedButton>(QStringLiteral("b_simula"), c.Panel2, QStringLiteral("Simular &vencimentos"),
                                          QStringLiteral("Mostra os vencimentos e valores das parcelas para uma nota"));
    // Starts 12 pixels after the description box, which ends at 124 + 420 = 544. colocaDescricao
    // keeps that right edge, so a longer label does not push the box under this button.
    colocaBotao(c.b_simula, 556, 26, 160, 25);
    c.LBL_Situacao = form.create<Label>(QStringLiteral("LBL_Situacao"), c.Panel2);
    c.LBL_Situacao->setProperty(lang::kTranslatedByProgram, true); // written in the language in force
    c.LBL_Situacao->setGeometry(12, 136, 788, 20);
    c.LBL_Situacao->setFontColor(look::navy);
    return c;
}

// Builds the page for installments counted in days. Its page caption, menu and data source are the
// same as those of the next two builders; only the columns and the buttons differ. Nothing here
// chooses which of the three pages is shown. This is the one with a total line under the grid.
PaginaParcelas criaParcelas(Form& form, PageControl* paginas, PopupMenu* PopupMenu2, data::DataSource* fonte)
{
    const PaginaLista v =
        criaPaginaLista(form, paginas, "TabSheet1", QStringLiteral("Parcelas"), "DBGrid1", "Panel3", fonte, PopupMenu2);
    PaginaParcelas p;
    p.TabSheet1 = v.pagina;
    p.DBGrid1 = v.grade;
    ordenaPeloTitulo(p.DBGrid1);
    titulo(p.DBGrid1, QStringLiteral("NUMERO_PARCELA"), "Parcela", 60);
    titulo(p.DBGrid1, QStringLiteral("QUANTIDADE_DIAS"), "Quantidade Dias", 169);
    titulo(p.DBGrid1, QStringLiteral("PERCENTUAL"), "Percentual", 158);
    titulo(p.DBGrid1, QStringLiteral("DATA"), "Data", 77);
    p.b_adiciona = criaBotao(form, "b_adiciona", v.botoes, 0, "&Adiciona");
    p.b_modifica = criaBotao(form, "b_modifica", v.botoes, 1, "&Modifica");
    p.b_exclui = criaBotao(form, "b_exclui", v.botoes, 2, "&Exclui");
    // A child of the page and not of the grid: aligned to the bottom, it takes its 26 pixels from
    // the area the grid fills.
    p.PNL_Totalizador = form.create<Panel>(QStringLiteral("PNL_Totalizador"), p.TabSheet1);
    p.PNL_Totalizador->setFixedHeight(26);
    setAlign(p.PNL_Totalizador, Align::Bottom);
    p.TXT_Percentual =
        form.create<Label>(QStringLiteral("TXT_Percentual"), p.PNL_Totalizador, QStringLiteral("Total Percentual:"));
    p.TXT_Percentual->setGeometry(200, 5, 110, 16);
    p.LBL_TotalPercentual = form.create<Label>(QStringLiteral("LBL_TotalPercentual"), p.PNL_Totalizador);
    // Starts at 310, exactly where the caption's box ends (200 + 110), and is right-aligned so
    // that totals of different lengths end at the same place.
    p.LBL_TotalPercentual->setGeometry(310, 5, 100, 16);
    p.LBL_TotalPercentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.LBL_TotalPercentual->setFontColor(look::navy);
    // font() gives a copy in effect, so the bold version has to be set back on the label.
    QFont negrito = p.LBL_TotalPercentual->font();
    negrito.setBold(true);
    p.LBL_TotalPercentual->setFont(negrito);
    // Hidden until the installments are read: their kind decides.
    p.TXT_Percentual->setVisible(false);
    // Hidden together with its caption, because EditorCondicao::mostraTotal treats the two as one:
    // both visible or both hidden.
    p.LBL_TotalPercentual->setVisible(false);
    return p;
}

// Builds the page for installments that fall on a day of the month. It reads the same installment
// query as criaParcelas but shows DIA_MES and LIMITE_DIAS in place of the number of days and the
// date, and has no total line.
PaginaParcelasFixas criaParcelasFixas(Form& form, PageControl* paginas, PopupMenu* PopupMenu2, data::DataSource* fonte)
{
    const PaginaLista f =
        criaPaginaLista(form, paginas, "TabSheet5", QStringLiteral("Parcelas"), "DBGrid4", "Panel5", fonte, PopupMenu2);
    PaginaParcelasFixas p;
    p.TabSheet5 = f.pagina;
    p.DBGrid4 = f.grade;
    ordenaPeloTitulo(p.DBGrid4);
    titulo(p.DBGrid4, QStringLiteral("NUMERO_PARCELA"), "Parcela", 60);
    titulo(p.DBGrid4, QStringLiteral("DIA_MES"), "Dia do Mês", 130);
    titulo(p.DBGrid4, QStringLiteral("LIMITE_DIAS"), "Limite Dias", 138);
    titulo(p.DBGrid4, QStringLiteral("PERCENTUAL"), "Percentual", 158);
    p.b_adiciona_fixa = criaBotao(form, "b_adiciona_fixa", f.botoes, 0, "&Adiciona");
    p.b_modifica_fixa = criaBotao(form, "b_modifica_fixa", f.botoes, 1, "&Modifica");
    p.b_exclui_fixa = criaBotao(form, "b_exclui_fixa", f.botoes, 2, "&Exclui");
    return p;
}

// Builds the page for installments by billing period. The grid shows two descriptive fields of the
// shared installment query instead of numbers, and no percentage column.
PaginaDataEmissao criaDataEmissao(Form& form, PageControl* paginas, PopupMenu* PopupMenu2, data::DataSource* fonte)
{
    const PaginaLista d =
        criaPaginaLista(form, paginas, "TabSheet6", QStringLiteral("Parcelas"), "DBGrid5", "Panel6", fonte, PopupMenu2);
    PaginaDataEmissao p;
    p.TabSheet6 = d.pagina;
    p.DBGrid5 = d.grade;
    ordenaPeloTitulo(p.DBGrid5);
    titulo(p.DBGrid5, QStringLiteral("desc_periodo_faturamento"), "Período Faturamento", 253);
    titulo(p.DBGrid5, QStringLiteral("desc_periodo_vencimento"), "Dia Vencimento", 354);
    p.b_adiciona_emissao = criaBotao(form, "b_adiciona_emissao", d.botoes, 0, "&Adiciona");
    p.b_modifica_emissao = criaBotao(form, "b_modifica_emissao", d.botoes, 1, "&Modifica");
    p.b_exclui_emissao = criaBotao(form, "b_exclui_emissao", d.botoes, 2, "&Exclui");
    return p;
}

// Builds the list of allowed entity types. Unlike the installment pages it has a menu of its own,
// and the order matters: first the menu, which criaPaginaLista attaches to the grid, then the
// buttons, and last the menu items, which need both.
PaginaEntidades criaEntidades(Form& form, PageControl* paginas, data::DataSource* fonte)
{
    PaginaEntidades p;
    p.PopupMenu3 = form.create<PopupMenu>(QStringLiteral("PopupMenu3"), &form);
    const PaginaLista e = criaPaginaLista(form, paginas, "TabSheet2", QStringLiteral("Entidades Permitidas"), "DBGrid2",
                                          "Panel7", fonte, p.PopupMenu3);
    p.TabSheet2 = e.pagina;
    p.DBGrid2 = e.grade;
    ordenaPeloTitulo(p.DBGrid2);
    titulo(p.DBGrid2, QStringLiteral("CODIGO_TIPO_ENTIDADE"), "Entidade", 53);
    titulo(p.DBGrid2, QStringLiteral("DESCRICAO"), "Descrição", 323);
    // The underlined letters are D, O and X here, where the installment pages use A, M and E and
    // the groups page I, F and L. Check the letters of the other pages and the header before
    // changing one.
    p.b_Adiciona_Entidade = criaBotao(form, "b_Adiciona_Entidade", e.botoes, 0, "A&diciona");
    p.b_Modifica_Entidade = criaBotao(form, "b_Modifica_Entidade", e.botoes, 1, "M&odifica");
    p.b_Exclui_Entidade = criaBotao(form, "b_Exclui_Entidade", e.botoes, 2, "E&xclui");
    p.MenuItem1 = criaItem(form, "MenuItem1", p.PopupMenu3, "&Adiciona", QKeySequence(Qt::Key_Insert), p.b_Adiciona_Entidade);
    // Qt::Key_Return is the main Enter key; the one on the numeric keypad is a different code,
    // Qt::Key_Enter, and is not named here.
    p.MenuItem2 = criaItem(form, "MenuItem2", p.PopupMenu3, "&Modifica", QKeySequence(Qt::Key_Return), p.b_Modifica_Entidade);
    p.MenuItem3 =
        criaItem(form, "MenuItem3", p.PopupMenu3, "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), p.b_Exclui_Entidade);
    return p;
}

// Builds the list of allowed groups, with its own menu, in the same order as criaEntidades.
PaginaGrupos criaGrupos(Form& form, PageControl* paginas, data::DataSource* fonte)
{
    PaginaGrupos p;
    p.PopupMenu4 = form.create<PopupMenu>(QStringLiteral("PopupMenu4"), &form);
    const PaginaLista g = criaPaginaLista(form, paginas, "TabSheet4", QStringLiteral("Grupos Permitidos"), "DBGrid3",
                                          "Panel8", fonte, p.PopupMenu4);
    p.TabSheet4 = g.pagina;
    p.DBGrid3 = g.grade;
    ordenaPeloTitulo(p.DBGrid3);
    // The field names of this list contain spaces and accents and differ from the titles, for
    // example the field "Código Familia" under the title "Família". They are lookup keys:
    // correcting their spelling here alone would break the link to the query's columns.
    titulo(p.DBGrid3, QStringLiteral("Código Familia"), "Família", 50);
    titulo(p.DBGrid3, QStringLiteral("Nome Familia"), "Descrição", 169);
    titulo(p.DBGrid3, QStringLiteral("Código Grupo"), "Grupo", 48);
    titulo(p.DBGrid3, QStringLiteral("Nome grupo"), "Descrição", 209);
    // A width of -1 asks for no minimum: the larger of -1 and the title's width plus 20 is the
    // title's need, so the column is just wide enough for its heading.
    titulo(p.DBGrid3, QStringLiteral("Acrescimo"), "Acréscimo", -1);
    p.B_AdicionaGrupo = criaBotao(form, "B_AdicionaGrupo", g.botoes, 0, "Ad&iciona");
    p.B_ModificaGrupo = criaBotao(form, "B_ModificaGrupo", g.botoes, 1, "Modi&fica");
    p.B_ExcluiGrupo = criaBotao(form, "B_ExcluiGrupo", g.botoes, 2, "Exc&lui");
    p.MenuItem4 = criaItem(form, "MenuItem4", p.PopupMenu4, "Adic&iona", QKeySequence(Qt::Key_Insert), p.B_AdicionaGrupo);
    p.MenuItem5 = criaItem(form, "MenuItem5", p.PopupMenu4, "Modi&fica", QKeySequence(Qt::Key_Return), p.B_ModificaGrupo);
    p.MenuItem6 =
        criaItem(form, "MenuItem6", p.PopupMenu4, "Exc&lui", QKeySequence(Qt::CTRL | Qt::Key_Delete), p.B_ExcluiGrupo);
    return p;
}

// Builds the list of allowed billing kinds. It offers only adding and removing, so it has two
// buttons and two menu items, and the delete button takes position 1, right below the add button.
PaginaEspecies criaEspecies(Form& form, PageControl* paginas, data::DataSource* fonte)
{
    PaginaEspecies p;
    p.PopupMenu5 = form.create<PopupMenu>(QStringLiteral("PopupMenu5"), &form);
    const PaginaLista c =
        criaPaginaLista(form, paginas, "TabSheetEspeciesCobrancaPermitidas", QStringLiteral("Espécies de Cobrança Permitidas"),
                        "DBGrid6", "Panel9", fonte, p.PopupMenu5);
    p.TabSheetEspeciesCobrancaPermitidas = c.pagina;
    p.DBGrid6 = c.grade;
    titulo(p.DBGrid6, QStringLiteral("ID_ESPECIE_COBRANCA"), "Código", -1);
    titulo(p.DBGrid6, QStringLiteral("DESCRICAO"), "Descrição", 524);
    titulo(p.DBGrid6, QStringLiteral("DESCRICAO_TIPO"), "Tipo", 94);
    p.Label4 = form.create<Label>(QStringLiteral("Label4"), c.pagina,
                                  QStringLiteral("Se nenhuma for informada todas as Espécies de Cobrança ficam permitidas, "
                                                 "respeitando as preferências do Cliente e Agente de Vendas"));
    p.Label4->setWordWrap(true);
    // Height for two wrapped lines at the label's own font plus 8 pixels of margin: a line spacing
    // of 15 gives 2 * 15 + 8 = 38. A longer text would need the factor raised.
    p.Label4->setFixedHeight(2 * p.Label4->fontMetrics().lineSpacing() + 8);
    setAlign(p.Label4, Align::Bottom);
    p.bAdicionaEspecie = criaBotao(form, "bAdicionaEspecie", c.botoes, 0, "Ad&iciona");
    p.bExcluiEspecie = criaBotao(form, "bExcluiEspecie", c.botoes, 1, "Exc&lui");
    p.MenuItem7 = criaItem(form, "MenuItem7", p.PopupMenu5, "Adic&iona", QKeySequence(Qt::Key_Insert), p.bAdicionaEspecie);
    p.MenuItem9 =
        criaItem(form, "MenuItem9", p.PopupMenu5, "Exc&lui", QKeySequence(Qt::CTRL | Qt::Key_Delete), p.bExcluiEspecie);
    return p;
}

// Fills a page that must already exist: `p.TabSheet3` is the parent of the controls and is set by
// criaFormularioCondicao. The remaining fields of `p` are set here.
void criaDestino(Form& form, PaginaDestino& p, data::DataSource& DS_Condicao_Pagamento)
{
    p.Label5 = form.create<Label>(QStringLiteral("Label5"), p.TabSheet3, QStringLiteral("Espécie Cobrança"));
    p.Label5->move(12, 15);
    p.Label5->adjustSize();
    p.DBEdit5 = form.create<DBEdit>(QStringLiteral("DBEdit5"), p.TabSheet3);
    p.DBEdit5->setGeometry(130, 12, 64, 21);
    p.DBEdit5->setDataSource(&DS_Condicao_Pagamento);
    p.DBEdit5->setDataField(QStringLiteral("ID_ESPECIE_COBRANCA"));
    p.b_especie = form.create<SpeedButton>(QStringLiteral("b_especie"), p.TabSheet3, QStringLiteral("..."),
                                           QStringLiteral("Pesquisa espécie de cobrança (F3)"));
    // One pixel higher and one lower than the box beside it: the button covers 11 to 34, the box
    // 12 to 33.
    colocaBotao(p.b_especie, 198, 11, 28, 23);
    p.DBText3 = form.create<DBText>(QStringLiteral("DBText3"), p.TabSheet3);
    p.DBText3->setGeometry(236, 15, 400, 17);
    p.DBText3->setDataSource(&DS_Condicao_Pagamento);
    // Shows the description held in the same record as the code in DBEdit5, so it is a field to be
    // kept in step with the code and not a lookup made by this control.
    p.DBText3->setDataField(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"));
    p.DBText3->setFontColor(look::navy, true);

    p.DBCheckBox1 = form.create<DBCheckBox>(QStringLiteral("DBCheckBox1"), p.TabSheet3,
                                            QStringLiteral("Permite vencimento programado"));
    p.DBCheckBox1->setGeometry(12, 46, 220, 20);
    p.DBCheckBox1->setDataSource(&DS_Condicao_Pagamento);
    p.DBCheckBox1->setDataField(QStringLiteral("VENCIMENTO_PROGRAMADO"));
    // The field holds the text 1 or 0, not a boolean.
    p.DBCheckBox1->setValues(QStringLiteral("1"), QStringLiteral("0"));
    p.GroupBox1 = form.create<GroupBox>(QStringLiteral("GroupBox1"), p.TabSheet3);
    p.GroupBox1->setGeometry(240, 38, 180, 48);
    // Positions inside the group box count from its own corner, so this label at 10, 19 appears at
    // 250, 57 on the page.
    p.Label3 = form.create<Label>(QStringLiteral("Label3"), p.GroupBox1, QStringLiteral("Limite de dias"));
    p.Label3->move(10, 19);
    p.Label3->adjustSize();
    p.DBEdit3 = form.create<DBEdit>(QStringLiteral("DBEdit3"), p.GroupBox1);
    p.DBEdit3->setGeometry(100, 16, 64, 21);
    p.DBEdit3->setDataSource(&DS_Condicao_Pagamento);
    p.DBEdit3->setDataField(QStringLiteral("LIMITE_DIAS"));
    // Starts disabled and in the button-face colour. Enable it through habilitaCampo as well,
    // since setEnabled alone would leave the background grey.
    habilitaCampo(p.DBEdit3, false);

    p.DBRadioGroup1 = form.create<DBRadioGroup>(QStringLiteral("DBRadioGroup1"), p.TabSheet3);
    p.DBRadioGroup1->setGeometry(12, 96, 640, 100);
    p.DBRadioGroup1->setColumns(3);
    // Eight captions matched by position with eight stored letters. The letters are not always
    // initials: "Conta Corrente Cooperado" is O, "Conta Corrente Carreteiro" is C and
    // "Cooperativa" is A, so inserting a caption without its letter at the same place would shift
    // the meaning of those after it.
    p.DBRadioGroup1->setItems({QStringLiteral("Título         "), QStringLiteral("A Vista      "),
                               QStringLiteral("Cheque-Pré"), QStringLiteral("Folha Pgto"),
                               QStringLiteral("Conta Corrente Representante"), QStringLiteral("Conta Corrente Cooperado"),
                               QStringLiteral("Conta Corrente Carreteiro"), QStringLiteral("Cooperativa")},
                              {QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("F"),
                               QStringLiteral("R"), QStringLiteral("O"), QStringLiteral("C"), QStringLiteral("A")});
    p.DBRadioGroup1->setDataSource(&DS_Condicao_Pagamento);
    p.DBRadioGroup1->setDataField(QStringLiteral("DESTINO"));
}

} // namespace

// Places the description after the code's label and can be called again whenever that label's text
// changes. For a label 130 pixels wide, x = 12 + 130 + 12 = 154 and the box becomes 543 - 154 + 1
// = 390 wide, still ending at 543. With a short label x falls back to 124, so the first layout
// returns.
void CabecalhoCondicao::colocaDescricao() const
{
    // Read before the box is moved. QRect::right() is x + width - 1, here 124 + 420 - 1 = 543,
    // which is why 1 is added again when the width is computed.
    const int direita = DBEdit2->geometry().right();
    // Uses sizeHint, the width the present text needs, because the label's actual width may still
    // be that of an earlier text.
    const int x = std::max(124, Label1->x() + Label1->sizeHint().width() + 12);
    Label2->move(x, Label2->y());
    DBEdit2->setGeometry(x, DBEdit2->y(), direita - x + 1, DBEdit2->height());
}

// Runs the builders in an order that serves two needs: objects exist before something binds to
// them, and pages are added to the page control in the order of their tabs. Moving a call changes
// the tabs or the tab order of the window.
FormularioCondicao criaFormularioCondicao(Form& form, PopupMenu& PopupMenu2, data::DataSource& DS_Condicao_Pagamento)
{
    FormularioCondicao f;
    // First, because the list pages below take their data sources from it.
    f.dados = criaDados(form);
    f.cabecalho = criaCabecalho(form, DS_Condicao_Pagamento);
    f.PageControl1 = form.create<PageControl>(QStringLiteral("PageControl1"), &form);
    setAlign(f.PageControl1, Align::Client);
    // This page and the next two receive the same data source, so their grids show the same
    // installment rows and share one current row.
    f.parcelas = criaParcelas(form, f.PageControl1, &PopupMenu2, f.dados.DS_Parcela_Condicao);
    f.parcelasFixas = criaParcelasFixas(form, f.PageControl1, &PopupMenu2, f.dados.DS_Parcela_Condicao);
    f.dataEmissao = criaDataEmissao(form, f.PageControl1, &PopupMenu2, f.dados.DS_Parcela_Condicao);
    f.entidades = criaEntidades(form, f.PageControl1, f.dados.DS_TipoEntidade);
    // The destination page sits between the entity types and the groups; its controls come last.
    f.destino.TabSheet3 = form.create<TabSheet>(QStringLiteral("TabSheet3"), f.PageControl1, QStringLiteral("Destino"));
    f.grupos = criaGrupos(form, f.PageControl1, f.dados.DS_GruposPermitidos);
    f.especies = criaEspecies(form, f.PageControl1, f.dados.DsEspeciesCobrancaPermitidas);
    // Only adds controls to the page created above, so running it last does not move the page's
    // tab.
    criaDestino(form, f.destino, DS_Condicao_Pagamento);
    // The struct holds only pointers; copying it gives a second set of handles to the same
    // controls.
    return f;
}

} // namespace vorne::payment_conditions
