/*
 * Runs the general lookup dialog: Open shows it, FormShow opens the caller's query, and OK copies
 * the current row into Results. Searching takes one of two paths: with WordSearch set, the typed
 * text becomes the value of the query's own parameter; otherwise Estreita wraps the caller's
 * statement in a condition on the selected column. m_sqlChamador keeps the unwrapped statement,
 * and a non-empty m_campoEstreito means the query currently holds the wrapped one. Title sorting
 * has to respect that state, so both the dialog and the free function OrdenaPorTitulo go through
 * ordenaComando.
 */
#include "lookup/TF_PesquisaGlobal.h"

#include "lookup/PesquisaSql.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Field.h"
#include "data/Query.h"
#include "data/SqlText.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/HourglassCursor.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <functional>

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_PesquisaGlobal> F_PesquisaGlobal;

namespace {

// The title sort of `query`: its statement `base` sorted by `campo` (lookup::ordenaPorTitulo) and
// run through `monta` (what the dialog wraps around it), the parameters' values kept, the arrow
// put on the grid (`campo` is a copy: re-opening rebuilds the columns it may come from). A statement the database refuses shows "Erro no filtro!", puts the previous
// one back and stops silently. Returns the sorted `base`.
QString ordenaComando(DBGrid& Grid, data::Query& query, const QString& base, const QString campo,
                      const std::function<QString(const QString&)>& monta);

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(Application& application)
    : TF_PesquisaBase(application, QStringLiteral("F_PesquisaGlobal"))
{
    setClientSize(460, 330);
    Panel1->setFixedHeight(62);
    Label1 = create<Label>(QStringLiteral("Label1"), Panel1, QStringLiteral("Modo de Pesquisa:"));
    Label1->move(8, 6);
    RadioButton1 = create<RadioButton>(QStringLiteral("RadioButton1"), Panel1, QStringLiteral("Conteúdo"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->move(104, 4);
    RadioButton1->setChecked(true);
    RadioButton2 = create<RadioButton>(QStringLiteral("RadioButton2"), Panel1, QStringLiteral("Iniciado por"));
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton2->move(192, 4);
    RadioButton3 = create<RadioButton>(QStringLiteral("RadioButton3"), Panel1, QStringLiteral("Finalizado por"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RadioButton3->move(290, 4);
    // Changing the mode repeats the search at once, but only when there is text to search for;
    // with an empty box the rows would be reloaded for nothing.
    for (RadioButton* modo : {RadioButton1, RadioButton2, RadioButton3})
        modo->onClick = [this, modo](QObject*) {
            if (modo->isChecked() && !Word_Search->text().trimmed().isEmpty())
                B_Pesquisa->click();
        };
    Word_Search = create<Edit>(QStringLiteral("Word_Search"), Panel1);
    Word_Search->setGeometry(8, 30, 340, 22);
    // textEdited answers the user's typing, not the clear() in FormShow, so showing the dialog
    // does not start a second search.
    connect(Word_Search, &QLineEdit::textEdited, this,
            [this] { Application::dispatch(Word_Search, [this] { B_Pesquisa->click(); }); });
    B_Pesquisa = create<SpeedButton>(QStringLiteral("B_Pesquisa"), Panel1, QStringLiteral("&Pesquisar"));
    B_Pesquisa->setFixedSize(90, 26);
    B_Pesquisa->move(356, 28);
    B_Pesquisa->onClick = [this](QObject* sender) { B_PesquisaClick(sender); };

    DBGrid1 = create<DBGrid>(QStringLiteral("DBGrid1"), this);
    ligaGrade(DBGrid1);
    DBGrid1->onTitleClick = [this](Column* column) { DBGrid1TitleClick(column); };
    DBGrid1->onCellClick = [this](Column*) { mostraColunaPesquisada(); };

    Pesquisar1->onClick = [this](QObject*) { B_Pesquisa->click(); };
    PopupMenu2 = create<PopupMenu>(QStringLiteral("PopupMenu2"), Panel1);
    PopupMenu2->attachTo(Panel1);
    Pesquisar2 = create<MenuItem>(QStringLiteral("Pesquisar2"), PopupMenu2, QStringLiteral("&Localizar"),
                                  QKeySequence(Qt::Key_Return));
    Pesquisar2->onClick = [this](QObject*) {
        B_Pesquisa->click();
        DBGrid1->setFocus();
    };

    onShow = [this](QObject* sender) { FormShow(sender); };
    // Lets the form see characters while the grid has the focus, which FormKeyPress depends on.
    setKeyPreview(true);
    onKeyPress = [this](QObject* sender, QChar& key) { FormKeyPress(sender, key); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    // Clears the global only when it refers to this instance, so destroying another one leaves it
    // alone.
    if (F_PesquisaGlobal == this)
        F_PesquisaGlobal = nullptr;
}

QVariant TF_PesquisaGlobal::Open()
{
    // Last out: the query closed, holding the caller's statement again.
    struct DevolveSql {
        TF_PesquisaGlobal& dialogo;
        ~DevolveSql()
        {
            // Needed only while narrowed; otherwise the query already holds this text. A title
            // sort made meanwhile is part of m_sqlChamador and so survives the dialog.
            if (!dialogo.m_campoEstreito.isEmpty())
                dialogo.Query->sql().setText(dialogo.m_sqlChamador);
            dialogo.m_campoEstreito.clear();
        }
    } devolve{*this};
    // Declared after `devolve` and therefore destroyed before it: the query is closed first, then
    // gets its statement back.
    const FechaQuery fecha(*Query);
    if (showModal() != ModalResult::Ok)
        return {};
    // ResultField counts from 1, so 1 reads field(0). Everything is copied here because the guards
    // close the query on return; an invalid ResultField throws before Results is touched.
    const QVariant resultado = valorDoCampo(ResultField - 1);
    Results.assign(std::size_t(Query->fieldCount()), QVariant());
    for (int i = 0; i < Query->fieldCount(); ++i)
        Results[std::size_t(i)] = Query->field(i)->value();
    return resultado;
}

// Counts from 1 like ResultField: with three results, 1 to 3 give values, while 0 and 4 give an
// empty QVariant.
QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || std::size_t(index) > Results.size())
        return {};
    return Results[std::size_t(index - 1)];
}

void TF_PesquisaGlobal::FormShow(QObject*)
{
    // Taken before any narrowing can happen, as every later wrapping starts from this text.
    m_sqlChamador = Query->sql().text();
    m_campoEstreito.clear();
    Pesquisar1->setEnabled(true);
    Word_Search->clear();
    Panel1->setVisible(true);
    if (WordSearch) {
        Word_Search->setFocus();
        // The parameter must have its value before the open below; the box was just cleared, so
        // the first rows are those of the empty search.
        defineParametro();
    } else {
        DBGrid1->setFocus();
    }
    Query->close();
    Query->open();
    mostraColunaPesquisada();
}

void TF_PesquisaGlobal::FormKeyPress(QObject* Sender, QChar& Key)
{
    // A character typed in the grid starts (or goes on with) the search in the box.
    if (Sender != DBGrid1 || !Key.isPrint() || Key.isSpace())
        return;
    Word_Search->setFocus();
    Word_Search->insert(QString(Key));
    // Consumes the character, which would otherwise reach the grid as well as the box.
    Key = QChar();
}

// 1 is contained, 2 is begins with, 3 is ends with; both pattern functions receive this number.
int TF_PesquisaGlobal::modoPesquisa() const
{
    return RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : 3;
}

void TF_PesquisaGlobal::mostraColunaPesquisada()
{
    // A WordSearch query is not tied to the selected column, so no column is announced in that
    // case.
    const Column* coluna = WordSearch ? nullptr : DBGrid1->selectedColumn();
    Word_Search->setPlaceholderText(coluna ? Catalogue::tr("Pesquisa em: %1").arg(coluna->titleCaption()) : QString());
}

void TF_PesquisaGlobal::defineParametro()
{
    Query->paramByName(QStringLiteral("WordSearch"))
        .setAsString(lookup::padraoWordSearch(Word_Search->text(), modoPesquisa()));
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    if (!WordSearch) {
        Estreita();
        return;
    }
    defineParametro();
    Query->close();
    Query->open();
}

// Without text, a narrowed query returns to the caller's statement and one that was not narrowed
// is left untouched. With text and a selected field, the statement is wrapped anew; with text but
// no field, an existing wrapping stays and only its pattern changes.
void TF_PesquisaGlobal::Estreita()
{
    const QString texto = Word_Search->text().trimmed();
    const Column* coluna = DBGrid1->selectedColumn();
    const data::Field* campo = coluna ? coluna->field() : nullptr;
    if (texto.isEmpty() || (!campo && m_campoEstreito.isEmpty())) {
        if (m_campoEstreito.isEmpty())
            return;
        m_campoEstreito.clear();
        Query->sql().setText(m_sqlChamador);
    } else {
        const HourglassCursor hourglass;
        if (campo) {
            m_campoEstreito = campo->fieldName();
            m_campoEstreitoTexto = campo->isString();
            // Wraps m_sqlChamador rather than the query's current text, so a search on a second
            // column replaces the first condition instead of nesting inside it.
            Query->sql().setText(lookup::sqlEstreitado(m_sqlChamador, m_campoEstreito, m_campoEstreitoTexto));
        }
        // Looked up only after the text is set, because the parameter belongs to the wrapped
        // statement.
        data::Param& parametro = Query->paramByName(lookup::kParametroEstreito);
        parametro.setDataType(data::ParamType::String);
        parametro.setValue(lookup::padraoEstreito(texto, modoPesquisa()));
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(Column* Column)
{
    if (m_campoEstreito.isEmpty()) {
        OrdenaPorTitulo(DBGrid1, Column);
        // The sorted text becomes the base for later narrowing. A refused sort leaves
        // OrdenaPorTitulo by exception, so this line is skipped and the old base stays.
        m_sqlChamador = Query->sql().text();
        return;
    }
    // Narrowed: the caller's statement inside the wrapping is what gets sorted.
    const auto estreita = [this](const QString& base) {
        return lookup::sqlEstreitado(base, m_campoEstreito, m_campoEstreitoTexto);
    };
    m_sqlChamador = ordenaComando(*DBGrid1, *Query, m_sqlChamador, Column->fieldName(), estreita);
}

namespace {

QString ordenaComando(DBGrid& Grid, data::Query& query, const QString& base, const QString campo,
                      const std::function<QString(const QString&)>& monta)
{
    const HourglassCursor hourglass;
    struct Parametro {
        QString nome;
        data::ParamType tipo;
        QVariant valor;
        bool definido;
    };
    // Copies, not references: setting the SQL text may rebuild the parameter list.
    std::vector<Parametro> parametros;
    for (int i = 0; i < query.params().count(); ++i) {
        const data::Param& p = query.params()[i];
        parametros.push_back({p.name(), p.dataType(), p.value(), p.bound()});
    }
    const auto devolveParametros = [&] {
        for (const Parametro& p : parametros) {
            data::Param* param = query.params().findParam(p.nome);
            // A parameter the new statement lacks is passed over, and one that was never bound
            // stays unbound.
            if (!param || !p.definido)
                continue;
            param->setValue(p.valor);
            // Set after the value, so the saved type is the one that stands.
            param->setDataType(p.tipo);
        }
    };
    const QString anterior = query.sql().text();
    const QString ordenado = lookup::ordenaPorTitulo(base, campo);
    try {
        query.sql().setText(monta(ordenado));
        devolveParametros();
        query.close();
        query.open();
    } catch (const Abort&) {
        throw;
    } catch (const Exception&) {
        if (Application* app = Application::of(&Grid))
            app->dialogs().messageBox(Catalogue::tr("Erro no filtro!"), MessageIcon::Error, MessageButtons::Ok);
        query.sql().setText(anterior);
        devolveParametros();
        query.close();
        query.open();
        // Leaves by exception, so the caller never receives the refused statement as its new base.
        abortSilently();
    }
    // The arrow follows the order written; an ordering of exactly that column was dropped instead.
    const QString coluna = QStringLiteral(" order by ") + data::quoteIdentifier(campo);
    // The column must come directly after "order by" to match; as the second key of an ordering it
    // gets no arrow.
    if (ordenado.contains(coluna + lookup::kOrdemDesc))
        Grid.setSortMark(campo, Qt::DescendingOrder);
    else if (ordenado.contains(coluna + lookup::kOrdemAsc))
        Grid.setSortMark(campo, Qt::AscendingOrder);
    else
        Grid.clearSortMark();
    return ordenado;
}

} // namespace

// Works for other grids too: the query's current text is sorted as it stands, with nothing wrapped
// around it. A data set that is not a Query, or a null column, makes the click do nothing.
void OrdenaPorTitulo(DBGrid* Grid, Column* Column)
{
    auto* query = qobject_cast<data::Query*>(Grid->dataSet());
    if (!query || !Column)
        return;
    ordenaComando(*Grid, *query, query->sql().text(), Column->fieldName(), [](const QString& texto) { return texto; });
}
