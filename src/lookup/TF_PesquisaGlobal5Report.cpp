/*
 * Runs a modal search and returns the chosen rows' values as a list of strings. Open executes the
 * caller's statement once to learn its fields, settles the flag column, fills the search panel and
 * binds the grid; showing the dialog then makes FormShow run the first real search.
 * B_LocalizaClick rebuilds the statement from parametrosPesquisa each time, so that record must
 * stay intact while the dialog is up. Ticks are edits to the SEL field of the open Query, and both
 * the row painter and valoresEscolhidos read them back from there.
 */
#include "lookup/TF_PesquisaGlobal5Report.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/GridCommands.h"
#include "ui/HourglassCursor.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {

const QString kSel = QStringLiteral("SEL");
const QString kAtivo = QStringLiteral("ATIVO");
const QColor kFundoSelecionado(10, 36, 106);
// Index of the last grid column open to the caller's fields; the one after it, kColunas - 1 = 10,
// is reserved for the flag.
constexpr int kColunasCampos = 9;

// Paints each row in the colours the dialog gives it, and the SEL column as check boxes.
class DesenhoLinhas : public QStyledItemDelegate {
public:
    DesenhoLinhas(const TF_PesquisaGlobal5Report& dialogo, QObject* parent)
        : QStyledItemDelegate(parent), m_dialogo(dialogo)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const TF_PesquisaGlobal5Report::CoresLinha cores = m_dialogo.cxGrid1DBTableView1CustomDrawCell(index.row());
        // Without these two states the style neither paints its own highlight over the dialog's
        // colours nor switches to the highlighted-text colour, so the Text colour set below takes
        // effect. The current row is recognised from Query instead.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (cores.fundo.isValid())
            option->backgroundBrush = cores.fundo;
        option->palette.setColor(QPalette::Text, cores.texto);
        // Column 0 only draws a check box: the SEL number is cleared from the text, and clicks
        // reach alternaSelecao through the grid's onCellClick.
        if (index.column() == 0) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = m_dialogo.linhaMarcada(index.row()) ? Qt::Checked : Qt::Unchecked;
            option->text.clear();
        }
    }

private:
    const TF_PesquisaGlobal5Report& m_dialogo;
};

// Resets the call parameters when Open ends, however it ends.
class ReiniciaAoSair {
public:
    explicit ReiniciaAoSair(TParametrosPesquisa& parametros) : m_parametros(parametros) {}
    ~ReiniciaAoSair() { m_parametros = TParametrosPesquisa(); }
    ReiniciaAoSair(const ReiniciaAoSair&) = delete;
    ReiniciaAoSair& operator=(const ReiniciaAoSair&) = delete;

private:
    TParametrosPesquisa& m_parametros;
};

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(Application& application)
    : TF_PesquisaBase(application, QStringLiteral("F_PesquisaGlobal5Report"))
{
    setClientSize(526, 380);
    Query->setCachedUpdates(true);
    auto update = std::make_unique<data::UpdateSql>();
    UPD_Query = own(std::move(update), QStringLiteral("UPD_Query"), QStringLiteral("TUpdateSQL"));
    Query->setUpdateObject(UPD_Query);

    ToolButton1 = create<ToolButton>(QStringLiteral("ToolButton1"), ToolBar1);
    B_Localiza = botaoBarra("B_Localiza", "&Localizar", "Localiza um registro");
    B_Localiza->setEnabled(false);
    B_Localiza->onClick = [this](QObject* sender) { B_LocalizaClick(sender); };
    Pesquisar1->onClick = [this](QObject*) { B_Localiza->click(); };

    Panel1->setFixedHeight(84);
    m_painel = lookup::criaPainelPesquisa(*this, Panel1, lookup::operadores5());
    ComboBox1 = m_painel.ComboBox1;
    ComboBox2 = m_painel.ComboBox2;
    Word_Search = m_painel.Word_Search;
    RadioMaiuscula = m_painel.RadioMaiuscula;
    RadioMinuscula = m_painel.RadioMinuscula;
    RadioIdentico = m_painel.RadioIdentico;
    Word_Search->onChange = [this](QObject*) { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); };

    pnlAtivo = create<Panel>(QStringLiteral("pnlAtivo"), Panel1);
    pnlAtivo->setGeometry(8, 56, 200, 24);
    chkAtivos = create<CheckBox>(QStringLiteral("chkAtivos"), pnlAtivo, QStringLiteral("Ativos"));
    chkAtivos->move(0, 2);
    chkInativos = create<CheckBox>(QStringLiteral("chkInativos"), pnlAtivo, QStringLiteral("Inativos"));
    chkInativos->move(90, 2);
    // FormShow sets both check boxes with m_preparando true, so that preparing them does not start
    // a search for each change.
    const auto pesquisaPorSituacao = [this](QObject* sender) {
        if (!m_preparando)
            B_LocalizaClick(sender);
    };
    chkAtivos->onClick = pesquisaPorSituacao;
    chkInativos->onClick = pesquisaPorSituacao;

    pnlMultiplasSelecao = create<Panel>(QStringLiteral("pnlMultiplasSelecao"), this);
    pnlMultiplasSelecao->setFixedHeight(30);
    setAlign(pnlMultiplasSelecao, Align::Bottom);
    const auto botaoSelecao = [this](const char* nome, const char* caption, const char* hint, int x) {
        auto* botao = create<SpeedButton>(QLatin1String(nome), pnlMultiplasSelecao, QString::fromUtf8(caption),
                                          QString::fromUtf8(hint));
        botao->setGeometry(x, 3, 24, 24);
        return botao;
    };
    b_SelecionarTodos = botaoSelecao("b_SelecionarTodos", "+", "Selecionar Todos", 4);
    b_SelecionarTodos->onClick = [this](QObject* sender) { b_SelecionarTodosClick(sender); };
    b_DesmarcarTodos = botaoSelecao("b_DesmarcarTodos", "-", "Desmarcar Todos", 30);
    b_DesmarcarTodos->onClick = [this](QObject* sender) { b_DesmarcarTodosClick(sender); };
    b_InverterSelecao = botaoSelecao("b_InverterSelecao", "*", "Inverter Seleção", 56);
    b_InverterSelecao->onClick = [this](QObject* sender) { b_InverterSelecaoClick(sender); };

    cxGrid1 = create<Panel>(QStringLiteral("cxGrid1"), this);
    setAlign(cxGrid1, Align::Client);
    auto* layout = new QVBoxLayout(cxGrid1); // owned by the panel
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid1DBTableView1 = create<DBGrid>(QStringLiteral("cxGrid1DBTableView1"), cxGrid1);
    layout->addWidget(cxGrid1DBTableView1);
    cxGrid1DBTableView1->setDataSource(DataSource1);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setItemDelegate(new DesenhoLinhas(*this, cxGrid1DBTableView1)); // child of the grid
    GridCommands::attach(*cxGrid1DBTableView1);
    cxGrid1DBTableView1->onDblClick = [this](QObject*) {
        // A double click ticks the row before confirming, so it is returned together with the rows
        // ticked earlier. The value is set to 1 rather than toggled, so a row that was already
        // ticked stays ticked.
        if (parametrosPesquisa.utilizaMultiplasSelecao && !Query->isEmpty()) {
            Query->edit();
            Query->fieldByName(kSel)->setValue(1);
            Query->post();
        }
        B_OK->click();
    };
    cxGrid1DBTableView1->onCellClick = [this](Column* column) {
        if (column && column->index() == 0 && parametrosPesquisa.utilizaMultiplasSelecao)
            alternaSelecao();
    };
    // With no field names all the columns are created but hidden, so coluna has something to
    // return before the first Open. ligaColunas reads ComboBox1, hence the call comes after the
    // panel is built.
    ligaColunas({}, false);

    PopupMenu2 = create<PopupMenu>(QStringLiteral("PopupMenu2"), Word_Search);
    PopupMenu2->attachTo(Word_Search);
    Localizar1 = create<MenuItem>(QStringLiteral("Localizar1"), PopupMenu2, QStringLiteral("&Localizar"),
                                  QKeySequence(Qt::Key_Return));
    // The focus moves to the grid only when the click returns normally; a search that finds
    // several rows leaves by the silent abort and skips that line.
    Localizar1->onClick = [this](QObject*) {
        B_Localiza->click();
        cxGrid1DBTableView1->setFocus();
    };

    onShow = [this](QObject* sender) { FormShow(sender); };
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    if (F_PesquisaGlobal5Report == this)
        F_PesquisaGlobal5Report = nullptr;
}

Column* TF_PesquisaGlobal5Report::coluna(int indice) const
{
    return cxGrid1DBTableView1->column(indice);
}

void TF_PesquisaGlobal5Report::reiniciaParametros()
{
    parametrosPesquisa = TParametrosPesquisa();
}

bool TF_PesquisaGlobal5Report::filtroAtivo() const
{
    return !m_campoAtivo.isEmpty();
}

void TF_PesquisaGlobal5Report::ligaColunas(const QStringList& nomes, bool multipla)
{
    // Column i + 1 shows field i; with multiple selection SEL (field 0) takes the check column.
    QStringList campos(kColunas);
    // For fields A, B, C without multiple selection the offset 1 puts them in columns 1, 2, 3 and
    // leaves column 0 empty. For SEL, A, B with multiple selection the offset 0 puts them in
    // columns 0, 1, 2. Names that would fall beyond column 9 are left out.
    const int deslocamento = multipla ? 0 : 1;
    for (int i = 0; i < nomes.size() && i + deslocamento <= kColunasCampos; ++i)
        campos[i + deslocamento] = nomes[i];
    campos[kColunas - 1] = m_campoAtivo;

    DBGrid* grade = cxGrid1DBTableView1;
    grade->clearColumns();
    for (int i = 0; i < kColunas; ++i) {
        Column* c = grade->addColumn(campos[i]);
        c->setObjectName(i == 0                ? QStringLiteral("grdColunSelecionado")
                         : i == kColunas - 1 ? QStringLiteral("grdAtivo")
                                               : QStringLiteral("cxGrid1DBTableView1Column%1").arg(i + 1));
        // The flag may also be among the caller's fields in the ordinary columns, so it is hidden
        // by name wherever it appears, not just in the last column.
        const bool campoAtivo = !m_campoAtivo.isEmpty() && campos[i].compare(m_campoAtivo, Qt::CaseInsensitive) == 0;
        c->setVisible(!campos[i].isEmpty() && !campoAtivo && (i != 0 || multipla));
        c->setReadOnly(true);
    }
    Column* selecao = grade->column(0);
    selecao->setTitleCaption(QStringLiteral(""));
    selecao->setWidth(41);

    QHeaderView* cabecalho = grade->horizontalHeader();
    // The length of the field list decides the widths: up to three entries stretch across the
    // grid, four or more size to their contents. Open removes SEL from the list only after this
    // call, so SEL counts here: with three other fields the count is 4.
    const bool porConteudo = ComboBox1->count() > 3;
    cabecalho->setSectionResizeMode(porConteudo ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    // Has to follow the general mode, which would otherwise also govern the check column and
    // override its width of 41.
    cabecalho->setSectionResizeMode(0, QHeaderView::Fixed);
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Declared first, so it is destroyed last. The return value is built before any local is
    // destroyed, so valoresEscolhidos still sees the caller's parameters.
    const ReiniciaAoSair reinicia(parametrosPesquisa);
    const FechaQuery fecha(*Query);
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);

    Query->close();
    Query->sql().setLines(lookup::sqlPesquisaReport(p.Sql));
    // Opened without search condition or flag filter, to have the field names for the panel and
    // the grid.
    Query->open();

    const QStringList nomes = Query->fieldNames();
    // The flag column: the one named, or a column ATIVO of the caller's statement.
    m_campoAtivo.clear();
    // A name given by the caller takes precedence; ATIVO is looked for only when that name is
    // empty.
    if (p.nomeCampoAtivo.isEmpty() && Query->findField(kAtivo))
        p.nomeCampoAtivo = kAtivo;
    if (!p.nomeCampoAtivo.isEmpty()) {
        const data::Field* flag = Query->findField(p.nomeCampoAtivo);
        // Uses the field's own spelling when the result has it. A name absent from the result is
        // kept as given, so filtroAtivo stays true and the search still filters by it.
        m_campoAtivo = flag ? flag->fieldName() : p.nomeCampoAtivo;
    }
    pnlAtivo->setVisible(filtroAtivo());

    B_Localiza->setVisible(true);
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);
    m_painel.preencheCampos(nomes, 0);
    m_painel.removeCampo(m_campoAtivo.toUpper());
    ligaColunas(nomes, multipla);
    m_painel.removeCampo(kSel);
    // DefaultField counts from 1 in the list that remains after the flag and SEL are removed: 2
    // selects index 1. With four entries, 5 gives 4, which is not below 4, so -1 leaves nothing
    // selected.
    ComboBox1->setItemIndex(p.DefaultField.toInt() - 1 < ComboBox1->count() ? p.DefaultField.toInt() - 1 : -1);
    ComboBox2->setItemIndex(p.DefaultOperator.toInt() - 1);

    if (showModal() != ModalResult::Ok)
        return std::nullopt;
    return valoresEscolhidos();
}

QStringList TF_PesquisaGlobal5Report::valoresEscolhidos() const
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    QStringList valores;
    if (!Query->active() || Query->isEmpty())
        return valores;
    const bool multipla = p.utilizaMultiplasSelecao;
    // ResultField does not count SEL: a value of 2 means index 2 with multiple selection, where
    // SEL occupies index 0, and index 1 without it.
    const int indice = multipla ? p.ResultField.toInt() : p.ResultField.toInt() - 1;
    if (indice < 0 || indice >= Query->fieldCount())
        throw Exception(Catalogue::tr("A pesquisa não tem o campo de resultado %1.").arg(p.ResultField.toInt()));
    const data::Field* resultado = Query->field(indice);
    // A single row is returned even if it is not ticked, because a search that finds exactly one
    // row confirms the dialog before the user can tick it.
    if (!multipla || Query->recordCount() == 1) {
        if (!multipla)
            valores.append(resultado->asString());
        else
            valores.append(resultado->textOf(Query->valueAt(0, indice)));
        return valores;
    }
    const int sel = Query->fieldByName(kSel)->index();
    // The values follow the order of the rows, not of the ticks. Confirming several rows with none
    // ticked gives an empty list, which the caller can tell from the nullopt of a cancelled
    // dialog.
    for (int linha = 0; linha < Query->recordCount(); ++linha)
        if (Query->valueAt(linha, sel).toInt() == 1)
            valores.append(resultado->textOf(Query->valueAt(linha, indice)));
    return valores;
}

void TF_PesquisaGlobal5Report::FormShow(QObject*)
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    m_preparando = true;
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    m_preparando = false;
    // Must stay the last step: with several rows this call ends in the silent abort and nothing
    // after it would run.
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*)
{
    // Checked before Query is closed, so a refused search leaves the previous rows on screen.
    if (filtroAtivo() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        application().dialogs().messageBox(Catalogue::tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                           MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const HourglassCursor hourglass;
    Query->close();
    // Starts again from the caller's statement, so the conditions of earlier searches do not pile
    // up.
    Query->sql().setLines(lookup::sqlPesquisaReport(parametrosPesquisa.Sql));
    lookup::aplicaWhere(Query->sql(), m_painel.linhaWhere());
    if (filtroAtivo())
        Query->sql().add(lookup::linhaAtivo(m_campoAtivo, chkAtivos->isChecked(), chkInativos->isChecked()));
    Query->open();
    if (Query->isEmpty())
        return;
    Query->first();
    if (Query->recordCount() == 1) {
        B_OK->click();
        return;
    }
    // Several rows: the cursor on the first, and the keyboard path stops here (focus stays).
    abortSilently();
}

void TF_PesquisaGlobal5Report::marcaTodos(const std::function<int(int)>& novo)
{
    if (!Query->active() || Query->isEmpty())
        return;
    data::Field* sel = Query->fieldByName(kSel);
    const data::Bookmark atual = Query->bookmark();
    Query->disableControls();
    // Enables the controls again even if a post throws. On the normal path it runs after
    // gotoBookmark, so the grid wakes up on the row where the user was.
    struct Reabilita {
        data::Query* query;
        ~Reabilita() { query->enableControls(); }
    } reabilita{Query};
    for (Query->first(); !Query->eof(); Query->next()) {
        Query->edit();
        sel->setValue(novo(sel->value().toInt()));
        Query->post();
    }
    Query->gotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*)
{
    marcaTodos([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*)
{
    marcaTodos([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*)
{
    // Every value other than 0 becomes 0; a null SEL reads as 0 and becomes 1.
    marcaTodos([](int valor) { return valor == 0 ? 1 : 0; });
}

void TF_PesquisaGlobal5Report::alternaSelecao()
{
    if (Query->isEmpty())
        return;
    data::Field* sel = Query->fieldByName(kSel);
    Query->edit();
    // Only 1 counts as ticked, as in linhaMarcada; any other value, null included, becomes 1.
    sel->setValue(sel->value().toInt() == 1 ? 0 : 1);
    Query->post();
}

bool TF_PesquisaGlobal5Report::linhaMarcada(int linha) const
{
    // The painter asks for every row, also when the statement has no SEL, so a missing field has
    // to mean unticked rather than an error.
    const data::Field* sel = Query->active() ? Query->findField(kSel) : nullptr;
    return sel && Query->valueAt(linha, sel->index()).toInt() == 1;
}

TF_PesquisaGlobal5Report::CoresLinha TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int linha) const
{
    // The current row is tested first, so an inactive row loses its red text while the cursor is
    // on it.
    if (Query->active() && linha == Query->currentIndex())
        return {kFundoSelecionado, Qt::white};
    if (!filtroAtivo())
        return {QColor(), Qt::black};
    const data::Field* flag = Query->active() ? Query->findField(m_campoAtivo) : nullptr;
    // Only the displayed text "1" counts as active; 0 or an empty flag draws the row in red.
    const bool ativo = flag && Query->displayTextAt(linha, flag->index()) == QLatin1String("1");
    return {QColor(), ativo ? Qt::black : Qt::red};
}
