/*
 * Builds a list screen's toolbar, popup menu and footer, then takes one query through showing,
 * sorting, filtering, printing and the refresh of a single row. FormShow has to run first: it
 * keeps the query's statement in SQL_INICIAL_Filtro and opens the query. From then on a sort
 * rewrites the text of MainTableFiltro in place, while a filter builds a new text from the kept
 * statement and opens the query again. The criterion, order and extra condition last used stay in
 * the ULTIMO_ and ULTIMA_ strings, which feed the next filter, the footer's hint and the printed
 * listing.
 */
#include "framework/TF_EntryGrid2.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>

#include "core/Catalogue.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/SqlText.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "framework/OrdenaColuna.h"
#include "framework/PermissoesUsuario.h"
#include "framework/TcxGridDBTableView.h"
#include "framework/TF_Listagem.h"
#include "framework/TF_Listagem5.h"
#include "lang/WindowTranslator.h"
#include "lookup/CommaText.h"
#include "lookup/FiltroSql.h"
#include "lookup/TF_FiltroGlobal.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/GridCommands.h"
#include "ui/HourglassCursor.h"
#include "ui/ListTotals.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

using namespace vorne;
using vorne::ui::MenuItem;
using vorne::ui::SpeedButton;

namespace {

// The first test that holds decides, so a field that is both integer and numeric goes as Integer;
// one that passes none gives Unknown. AtualizaValueFields types its key parameter with this.
data::ParamType tipoDoCampo(const data::Field& field)
{
    if (field.isString())
        return data::ParamType::String;
    if (field.isInteger())
        return data::ParamType::Integer;
    if (field.isNumeric())
        return data::ParamType::Float;
    if (field.isDateTime())
        return data::ParamType::DateTime;
    if (field.isBlob())
        return data::ParamType::Blob;
    return data::ParamType::Unknown;
}

// Puts the modify statement back however the refresh ends.
class RestauraModifySql {
public:
    // A null update is accepted: nothing is saved and the destructor has nothing to put back.
    explicit RestauraModifySql(data::UpdateSql* update) : m_update(update)
    {
        if (m_update)
            m_saved = m_update->modifySql;
    }
    ~RestauraModifySql()
    {
        if (m_update)
            m_update->modifySql = m_saved;
    }
    RestauraModifySql(const RestauraModifySql&) = delete;
    RestauraModifySql& operator=(const RestauraModifySql&) = delete;

private:
    // Reads as null once the update object is destroyed, so the destructor never writes to a freed
    // one.
    QPointer<data::UpdateSql> m_update;
    QStringList m_saved;
};

// What a listing says of itself (the filter in force, the rows, the user).
struct Identificacao {
    QString filtro;
    // Stays 0 when the grid's dataset is not an open data::Query.
    qint64 registros;
    QString usuario;
};

// The listing of a grid, titled after the screen, in the preview; freed when the preview closes.
template <class Relatorio, class Grade>
void imprime(Grade* grade, const QString& tituloTela, const Identificacao& id, ui::Application& application)
{
    Relatorio relatorio;
    // The overload follows the static type Grade: a TcxGridDBTableView pointer gets the table view
    // rules of TF_Listagem5, while the same object passed as ui::DBGrid would get those of a plain
    // grid.
    relatorio.CriaRelatorio(grade);
    relatorio.QRLabel1->setCaption(Catalogue::tr("Listagem %1").arg(tituloTela));
    relatorio.IdentificaListagem(id.filtro, id.registros, id.usuario);
    relatorio.preview(application);
}

} // namespace

TF_EntryGrid2::TF_EntryGrid2(ui::Application& application) : Form(application)
{
    FormCreate();
}

TF_EntryGrid2::TF_EntryGrid2(ui::Form& owner) : Form(owner)
{
    FormCreate();
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    if (MainTable)
        MainTable->close();
}

// Runs inside the base constructor, before a descendant has set MainTable, so it just builds
// controls and wires handlers; whatever needs the query waits for FormShow.
void TF_EntryGrid2::FormCreate()
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setClientSize(630, 341);
    setPosition(Position::ScreenCenter);
    setKeyPreview(true);

    const ui::StandardToolBar bar = ui::createStandardToolBar(*this);
    Panel_ToolBar = bar.panel;
    Panel_TopToolBar = bar.topStrip;
    ToolBar1 = bar.toolBar;
    Bevel_Panel = bar.bottomLine;
    const auto botao = [this](const char* name, const char* caption, const char* hint) {
        auto* b = create<SpeedButton>(QLatin1String(name), ToolBar1, QString::fromUtf8(caption), QString::fromUtf8(hint));
        b->setFixedSize(67, 26);
        return b;
    };
    B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
    ToolButton5 = create<ui::ToolButton>(QStringLiteral("ToolButton5"), ToolBar1);
    B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
    B_Print->setEnabled(false);
    B_Exporta = botao("B_Exporta", "E&xporta", "Exporta a lista para uma planilha (CSV ou Excel)");
    ToolButton6 = create<ui::ToolButton>(QStringLiteral("ToolButton6"), ToolBar1);
    B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");
    // The handlers are virtual and looked up at click time, when the descendant is complete, so
    // its overrides run. B_Novo gets no handler here.
    B_Altera->onClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->onClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Filtro->onClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->onClick = [this](QObject* s) { B_PrintClick(s); };
    B_Exporta->onClick = [this](QObject* s) { B_ExportaClick(s); };
    B_Sair->onClick = [this](QObject* s) { B_SairClick(s); };

    PopupMenu1 = create<ui::PopupMenu>(QStringLiteral("PopupMenu1"), this);
    const auto item = [this](const char* name, const char* caption, const QKeySequence& shortCut, SpeedButton* clicks) {
        auto* i = create<MenuItem>(QLatin1String(name), PopupMenu1, QString::fromUtf8(caption), shortCut);
        if (clicks) {
            // Goes through the button instead of a handler, so whatever a descendant later binds
            // to B_Novo serves the menu too. The separators pass nullptr and get no click.
            i->onClick = [clicks](QObject*) { clicks->click(); };
            clicks->setShortcutKey(shortCut);
        }
        return i;
    };
    Novo1 = item("Novo1", "&Novo", QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = item("Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = item("Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    N1 = item("N1", "-", {}, nullptr);
    Filtro1 = item("Filtro1", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = item("Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Exporta1 = item("Exporta1", "E&xporta", QKeySequence(Qt::CTRL | Qt::Key_E), B_Exporta);
    N2 = item("N2", "-", {}, nullptr);
    Sair1 = item("Sair1", "&Sair", QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    N3 = item("N3", "-", {}, nullptr);
    Permisses1 = item("Permisses1", "Permissões", {}, nullptr);
    setPopupMenu(PopupMenu1);

    Panel_Rodape = create<ui::Panel>(QStringLiteral("Panel_Rodape"), this);
    Panel_Rodape->setFixedHeight(20);
    ui::setAlign(Panel_Rodape, ui::Align::Bottom);
    Label_Registros = create<ui::Label>(QStringLiteral("Label_Registros"), Panel_Rodape);
    Label_Registros->setProperty(lang::kTranslatedByProgram, true);
    Label_Filtro = create<ui::Label>(QStringLiteral("Label_Filtro"), Panel_Rodape, QStringLiteral("Filtro ativo"));
    QFont negrito = ui::look::defaultFont();
    negrito.setBold(true);
    Label_Filtro->setFont(negrito);
    Label_Filtro->setFontColor(QColor(128, 0, 0));
    Label_Filtro->setVisible(false);
    auto* linha = new QHBoxLayout(Panel_Rodape); // owned by the panel
    linha->setContentsMargins(6, 0, 6, 0);
    linha->setSpacing(16);
    linha->addWidget(Label_Registros);
    linha->addWidget(Label_Filtro);
    linha->addStretch();
    m_contagem = new data::DataSource(this);
    // The footer counts the rows read so far, so it must follow rowsFetched as well as
    // dataChanged. The source has no dataset until FormShow gives it MainTable.
    connect(m_contagem, &data::DataSource::dataChanged, this, [this] { AtualizaRodape(); });
    connect(m_contagem, &data::DataSource::rowsFetched, this, [this] { AtualizaRodape(); });

    onShow = [this](QObject* s) { FormShow(s); };
    onKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

// Has to be called before the screen shows, because FormShow takes the initial statement from this
// query. Left unset, MainTable is filtered and sorted itself.
void TF_EntryGrid2::SetMaintableFiltro(data::Query* Query)
{
    MainTableFiltro = Query;
}

void TF_EntryGrid2::FormShow(QObject*)
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Taken before RestauraOrdem can rewrite the ORDER BY, so the kept text is the descendant's
    // own statement, which Filtra and AtualizaValueFields build on.
    SQL_INICIAL_Filtro = MainTableFiltro->sql().text();
    QCoreApplication::processEvents();
    const vorne::framework::TPermissoes p = vorne::framework::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Lacking the update permission does not disable the button: it changes its caption and stays
    // clickable, so the record can still be opened for viewing.
    B_Altera->setCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    // Attached before the query opens, so the footer already hears of the first rows.
    m_contagem->setDataSet(MainTable);
    MainTable->open();
    for (const auto& c : components())
        if (auto* grade = qobject_cast<ui::DBGrid*>(c.object))
            ui::GridCommands::attach(*grade);
    // Must follow the opening, as RestauraOrdem gives up on a query that is not active.
    RestauraOrdem();
    // The totals need fields from SomaColunas and a grid over the list. The test on Panel_Totais
    // keeps a second showing of the form from adding another panel.
    if (const QList<ui::DBGrid*> grades = GradesDaLista(); !m_somas.isEmpty() && !Panel_Totais && !grades.isEmpty()) {
        Panel_Totais = new ui::GridTotals(*grades.constFirst(), m_somas, Panel_Rodape);
        static_cast<QHBoxLayout*>(Panel_Rodape->layout())->insertWidget(0, Panel_Totais);
        Label_Registros->setVisible(false); // the totals count the list themselves
    }
    AtualizaRodape();
}

// The result follows the order of components(); the export, the totals and the saved order take
// the first grid.
QList<ui::DBGrid*> TF_EntryGrid2::GradesDaLista() const
{
    QList<ui::DBGrid*> grades;
    for (const auto& c : components())
        if (auto* grade = qobject_cast<ui::DBGrid*>(c.object); grade && grade->dataSet() == MainTableFiltro)
            grades.append(grade);
    return grades;
}

void TF_EntryGrid2::B_ExportaClick(QObject*)
{
    if (const QList<ui::DBGrid*> grades = GradesDaLista(); !grades.isEmpty())
        ui::GridCommands::attach(*grades.constFirst()).exportList();
}

void TF_EntryGrid2::AtualizaRodape()
{
    // What the list has read: "200+ registros" until it reached its end. Asking the database for
    // the whole count would make a list of a million rows wait for it before it shows.
    data::DataSet* ds = m_contagem->dataSet();
    Label_Registros->setCaption(ds && ds->active() ? ui::recordCountText(ds->recordCount(), ds->allFetched()) : QString());
    Label_Filtro->setVisible(m_filtroAtivo);
    QStringList condicoes;
    for (const QString& c : {ULTIMO_CRITERIO_Filtro, ULTIMA_CONDICAO_EXTRA})
        if (!c.trimmed().isEmpty())
            condicoes.append(c.trimmed());
    Label_Filtro->setToolTip(condicoes.join(QLatin1Char('\n')));
}

void TF_EntryGrid2::MarcaOrdem(const QString& ordem)
{
    static const QString desc = QStringLiteral(" desc");
    QString campo = lookup::splitCommaText(ordem).value(0).trimmed();
    Qt::SortOrder direcao = Qt::AscendingOrder;
    // The item " desc" is cut from has already been trimmed, so a field named just "desc" is not
    // mistaken for a direction. "Nome DESC" becomes "Nome", descending.
    if (campo.endsWith(desc, Qt::CaseInsensitive)) {
        campo.chop(desc.size());
        campo = campo.trimmed();
        direcao = Qt::DescendingOrder;
    }
    // Undoes identifier quoting: the six characters "A""B" become A"B. The length test keeps a
    // lone quote from counting as both the opening and the closing one.
    if (campo.size() >= 2 && campo.startsWith(QLatin1Char('"')) && campo.endsWith(QLatin1Char('"')))
        campo = campo.mid(1, campo.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    for (ui::DBGrid* grade : GradesDaLista())
        grade->setSortMark(campo, direcao);
}

void TF_EntryGrid2::FormKeyPress(QObject* Sender, QChar& Key)
{
    // Enter on the list does what a double click does (opens the current record); elsewhere it
    // moves to the next control, memos included.
    if (Key != QChar(u'\r'))
        return;
    // Key is a reference, so the caller gets a null character back in place of Enter on both paths
    // below.
    Key = QChar();
    if (auto* grade = qobject_cast<ui::DBGrid*>(Sender); grade && grade->onDblClick) {
        grade->onDblClick(grade);
        return;
    }
    selectNextControl();
}

void TF_EntryGrid2::OnCliqueTitulo(ui::Column* Column)
{
    // Re-opening may rebuild the grid's columns: the name is taken first.
    const QString campo = Column ? Column->fieldName() : QString();
    ui::DBGrid* grade = Column ? &Column->grid() : nullptr;
    data::Query* sorted = OrdenaQueryDaColuna(Column, TModoOrdem::Alterna);
    if (!sorted)
        return;
    // The order is remembered on the screen that is the query's parent, and just when the query is
    // that screen's MainTableFiltro. Sorting a grid over another query leaves the filter's
    // ordering alone.
    auto* owner = qobject_cast<TF_EntryGrid2*>(sorted->parent());
    if (owner && sorted == owner->MainTableFiltro) {
        owner->ULTIMO_ORDER_BY_Filtro = data::quoteIdentifier(campo);
        // RestauraOrdem reads this back through savedSort.
        ui::GridCommands::attach(*grade).saveSort(campo, grade->sortOrder());
    }
}

// Needs MainTableFiltro open, since the saved field is looked up in it. The rewrites toggle: a
// saved ascending order ends the loop after the first, a saved descending one after the second.
void TF_EntryGrid2::RestauraOrdem()
{
    const QList<ui::DBGrid*> grades = GradesDaLista();
    if (grades.isEmpty() || !MainTableFiltro->active())
        return;
    const auto [campo, direcao] = ui::GridCommands::attach(*grades.constFirst()).savedSort();
    const data::Field* field = campo.isEmpty() ? nullptr : MainTableFiltro->findField(campo);
    if (!field)
        return; // kept for a column the list no longer has
    // Taken now: a rewrite of the statement closes the query, and its fields go with it.
    const bool texto = field->isString();
    // Ascending at the first rewrite, descending at the second, as two title clicks.
    for (int click = 0; click < 2; ++click)
        if (OrdenaSQL(MainTableFiltro->sql(), campo, TModoOrdem::Alterna, texto) == direcao)
            break;
    MainTableFiltro->open();
    // Lets the next filter start from the restored order instead of dropping it.
    ULTIMO_ORDER_BY_Filtro = data::quoteIdentifier(campo);
    for (ui::DBGrid* grade : grades)
        grade->setSortMark(campo, direcao);
}

void TF_EntryGrid2::Filtra(const QString& condicaoExtra, bool oculto)
{
    const QString atual = MainTableFiltro->sql().text();
    std::vector<TF_FiltroGlobal::ParameterValue> parametros;
    QString criterio;
    QString ordem;
    QString resultado;
    {
        // The dialog lives in this block alone: its results are copied out and it is gone before
        // the query is opened again.
        TF_FiltroGlobal dialogo(application());
        // Starting from the initial statement makes a new filter replace the last one. Passing the
        // current text would nest each filter inside the one before.
        dialogo.SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo.MemoWhere->setText(ULTIMO_CRITERIO_Filtro);
        dialogo.CONDICAO_EXTRA = condicaoExtra;
        dialogo.setOrdemCommaText(ULTIMO_ORDER_BY_Filtro);
        for (ui::DBGrid* grade : GradesDaLista())
            for (const ui::Column* coluna : grade->columns())
                dialogo.TitulosColunas.insert(coluna->fieldName(), coluna->titleCaption());
        resultado = dialogo.Filtro(*MainTableFiltro, oculto);
        parametros = dialogo.ParametersValues;
        criterio = dialogo.MemoWhere->text();
        ordem = dialogo.ordemCommaText();
    }
    if (resultado.toLower() == atual.toLower())
        return;
    // Stored only once Filtro has returned a different statement. If it leaves by an exception,
    // these strings still describe the query as it stands.
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // B_FiltroClick passes the stored condition itself, so only a hidden run can bring a new one.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicaoExtra;
    const ui::HourglassCursor hourglass;
    // The text goes first, because the parameters looked up next belong to the new statement.
    MainTableFiltro->sql().setText(resultado);
    for (const auto& p : parametros) {
        data::Param& param = MainTableFiltro->paramByName(p.name);
        param.setDataType(p.dataType);
        param.setValue(p.value);
    }
    m_filtroAtivo = !lookup::condicaoFiltro(ULTIMO_CRITERIO_Filtro, condicaoExtra).isEmpty();
    MainTableFiltro->open();
    // Comes after the opening, which may rebuild the columns that carry the arrow.
    MarcaOrdem(ordem);
    // Called outright because m_contagem follows MainTable, which may not be the query just
    // filtered, and because the filter mark depends on m_filtroAtivo.
    AtualizaRodape();
}

void TF_EntryGrid2::B_FiltroClick(QObject*)
{
    Filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao)
{
    Filtra(Condicao, true);
}

// With "SELECT ID, NOME FROM T" and "ID" the result reads SELECT * FROM ( SELECT ID, NOME FROM T )
// WHERE ID = :pChaveUnica, with a line break before WHERE. The key must be a column the inner
// statement returns. Its parameter comes last, after those of the inner statement.
QString SQLAtualizaLinha(const QString& SQLInicial, const QString& pChaveUnica)
{
    return QStringLiteral("SELECT * FROM ( ") + SQLInicial + QStringLiteral(" )\r\n WHERE ") + pChaveUnica
           + QStringLiteral(" = :pChaveUnica");
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    // Declared first so that the early return and an exception also restore the statement.
    const RestauraModifySql restaura(MainTable->updateObject());
    data::Query q;
    q.setDatabaseName(datamodule::kDataBase);
    q.sql().setText(SQLAtualizaLinha(SQL_INICIAL_Filtro, pChaveUnica));
    for (int i = 0; i < q.params().count(); ++i) {
        data::Param& param = q.params()[i];
        if (param.name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const data::Field* key = MainTable->fieldByName(pChaveUnica);
            param.setDataType(tipoDoCampo(*key));
            param.setValue(key->value());
        } else {
            // Copied by position, which relies on MainTable holding the initial statement's
            // parameters in the same order. With two of them, indexes 0 and 1 are copied here and
            // index 2 is the key.
            const data::Param& source = MainTable->params()[i];
            param.setDataType(source.dataType());
            param.setValue(source.value());
        }
    }
    q.open();
    if (q.isEmpty())
        return;
    // Swapped in before the edit, so that applyUpdates sends this statement where it would have
    // sent the row's own update.
    if (data::UpdateSql* update = MainTable->updateObject())
        update->modifySql = QStringList{kSQLSemAlteracao.toString()};
    MainTable->edit();
    // Fields are paired by position, as SELECT * keeps the inner column order; the shorter of the
    // two lists ends the copy.
    for (int i = 0; i < MainTable->fieldCount() && i < q.fieldCount(); ++i)
        MainTable->field(i)->setValue(q.field(i)->value());
    MainTable->applyUpdates();
    MainTable->commitUpdates();
}

void TF_EntryGrid2::B_PrintClick(QObject*)
{
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    // Grid wins over cxGridTV and that over cxGridBandTV, the same precedence as the printing
    // branches below, so the count and user belong to the grid printed.
    ui::DBGrid* grade = Grid ? Grid.data() : cxGridTV ? static_cast<ui::DBGrid*>(cxGridTV.data()) : cxGridBandTV.data();
    QStringList condicoes;
    for (const QString& c : {ULTIMO_CRITERIO_Filtro, ULTIMA_CONDICAO_EXTRA})
        if (!c.trimmed().isEmpty())
            condicoes.append(c.trimmed());
    qint64 registros = 0;
    // With no fields to sum, listTotals is asked for the count alone. The footer's number would
    // not do, as it may cover just the rows read so far.
    if (auto* query = qobject_cast<data::Query*>(grade->dataSet()); query && query->active())
        registros = ui::listTotals(*query, {}).count;
    const Identificacao id{condicoes.join(QStringLiteral("; ")), registros, ui::listUser(grade->dataSet())};
    if (Grid)
        imprime<TF_Listagem>(Grid.data(), caption(), id, application());
    else if (cxGridTV)
        imprime<TF_Listagem5>(cxGridTV.data(), caption(), id, application());
    else
        imprime<TF_Listagem5>(cxGridBandTV.data(), caption(), id, application());
}

// Does nothing, so a descendant's call to the inherited handler has no effect of its own.
void TF_EntryGrid2::B_AlteraClick(QObject*) {}

void TF_EntryGrid2::B_ExcluiClick(QObject*) {}

void TF_EntryGrid2::B_SairClick(QObject*)
{
    close();
}
