/*
 * Lets the user put together a selection criterion and an ordering for a query, and gives back the
 * filtered statement. Filtro starts each use: it copies the query's parameters, fills the column
 * lists and shows the dialog, or goes straight to the OK step when hidden. Operator buttons append
 * fragments to the criterion memo, while the second page moves columns between two lists.
 * B_OKClick tries the composed statement on Query1 before accepting it. List rows show titles but
 * carry the column name as user data, and SQL is written from those names. SQL_MAINTABLE,
 * CONDICAO_EXTRA and TitulosColunas must hold their values before Filtro runs.
 */
#include "lookup/TF_FiltroGlobal.h"

#include "lookup/CommaText.h"
#include "lookup/FiltroSql.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Field.h"
#include "data/Query.h"
#include "data/SqlText.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/Look.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

#include <algorithm>
#include <array>

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_FiltroGlobal> F_FiltroGlobal;

namespace {

const QLatin1String kDataBase("Data_Base");
// The ending that marks a descending column in the chosen list. lookup::ordemFiltro recognises it
// by a constant of its own, so the two must stay equal.
const QString kDesc = QStringLiteral(" desc");

// What a button of the "Operadores" group appends.
enum class Acao { Comparacao, Like, Periodo, Texto };

// One button of the group. `acao` decides which of the remaining fields count: a comparison uses
// `titulo` and `operador`, a LIKE button only `opcao`, and a text button only `titulo`.
struct Operador {
    // Becomes the component's name, by which operatorButton looks the button up.
    const char* name;
    const char* caption;
    const char* hint;
    Acao acao;
    const char* titulo; // input caption of a comparison (a catalogue text); fixed text of the others
    const char* operador;
    int opcao;          // ExpressaoLike's option
    QRect geometry;     // inside the group box
};

// The array size must follow the number of rows: with a row too few, the last entry would be
// zero-filled and make a nameless comparison button. The fixed texts carry blanks on both sides so
// that appended fragments do not run together.
const std::array<Operador, 14> kOperadores{{
    {"SpeedButton3", "=", "Igual", Acao::Comparacao, QT_TRANSLATE_NOOP("VORNE", "Valor igual a"), "=", 0, {8, 18, 40, 24}},
    {"SpeedButton6", "<>", "Diferente", Acao::Comparacao, QT_TRANSLATE_NOOP("VORNE", "Diferente de"), "<>", 0, {50, 18, 40, 24}},
    {"SpeedButton14", "<", "Menor", Acao::Comparacao, QT_TRANSLATE_NOOP("VORNE", "Menor que"), "<", 0, {92, 18, 40, 24}},
    {"SpeedButton16", ">", "Maior", Acao::Comparacao, QT_TRANSLATE_NOOP("VORNE", "Maior que"), ">", 0, {134, 18, 40, 24}},
    {"SpeedButton13", "<=", "Menor ou Igual", Acao::Comparacao, QT_TRANSLATE_NOOP("VORNE", "Menor ou igual a"), "<=", 0, {176, 18, 40, 24}},
    {"SpeedButton15", ">=", "Maior ou Igual", Acao::Comparacao, QT_TRANSLATE_NOOP("VORNE", "Maior ou igual a"), ">=", 0, {218, 18, 40, 24}},
    {"SpeedButton7", "Iniciado por", "", Acao::Like, "", "", 1, {8, 48, 88, 24}},
    {"SpeedButton11", "Contendo", "", Acao::Like, "", "", 2, {98, 48, 88, 24}}, // room for "Conteniendo"
    {"SpeedButton10", "Finalizado por", "", Acao::Like, "", "", 3, {188, 48, 100, 24}},
    {"SpeedButton12", "Período", "", Acao::Periodo, "", "", 0, {8, 78, 96, 24}},
    {"SpeedButton9", "E", "", Acao::Texto, " AND ", "", 0, {106, 78, 40, 24}},
    {"SpeedButton8", "OU", "", Acao::Texto, " OR ", "", 0, {148, 78, 40, 24}},
    {"SpeedButton4", "(", "Abre Parênteses", Acao::Texto, " ( ", "", 0, {190, 78, 40, 24}},
    {"SpeedButton5", ")", "Fecha Parênteses", Acao::Texto, " ) ", "", 0, {232, 78, 40, 24}},
}};

bool containsCaseInsensitive(const QStringList& items, const QString& item)
{
    return items.contains(item, Qt::CaseInsensitive);
}

SpeedButton* placeButton(Form& form, QWidget* parent, const QString& name, const QString& caption,
                         const QRect& geometry, const QString& hint = {})
{
    // The geometry is relative to `parent`, which is why the operator table can give positions
    // inside the group box.
    auto* button = form.create<SpeedButton>(name, parent, caption, hint);
    button->setFixedSize(geometry.size());
    button->move(geometry.topLeft());
    return button;
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(Application& application) : Form(application)
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setCaption(QStringLiteral("Filtro"));
    setBorderStyle(BorderStyle::Dialog);
    setClientSize(477, 348);
    setPosition(Position::ScreenCenter);
    setFont(look::defaultFont());
    setKeyPreview(true);

    const StandardToolBar bar = createStandardToolBar(*this);
    B_OK = create<SpeedButton>(QStringLiteral("B_OK"), bar.toolBar, QStringLiteral("&OK"));
    B_OK->onClick = [this](QObject* sender) { B_OKClick(sender); };
    B_Cancela = create<SpeedButton>(QStringLiteral("B_Cancela"), bar.toolBar, QStringLiteral("&Cancela"));
    B_Cancela->onClick = [this](QObject* sender) { B_CancelaClick(sender); };
    // Esc leaves the dialog as Cancela does, wherever the focus is.
    onKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers shift) {
        // Esc with a modifier key is left alone.
        if (key == Qt::Key_Escape && shift == Qt::NoModifier) {
            key = 0;
            B_Cancela->click();
        }
    };

    PageControl1 = create<PageControl>(QStringLiteral("PageControl1"), this);
    setAlign(PageControl1, Align::Client);
    // Both pages are built before one is made active, because TabCriterio has no page to point to
    // until then.
    buildCriterioPage();
    buildClassificacaoPage();
    PageControl1->setActivePage(TabCriterio);

    // The test runs on a query of the dialog's own, so the caller's query is neither closed nor
    // changed by it. The form takes over ownership, and Query1 is kept for access.
    auto query = std::make_unique<data::Query>();
    query->setDatabaseName(kDataBase);
    Query1 = own(std::move(query), QStringLiteral("Query1"), QStringLiteral("TQuery"));

    F_FiltroGlobal = this;
}

TF_FiltroGlobal::~TF_FiltroGlobal()
{
    // Another dialog may have been constructed since and taken the global reference; only the one
    // it points to may clear it.
    if (F_FiltroGlobal == this)
        F_FiltroGlobal = nullptr;
}

void TF_FiltroGlobal::buildCriterioPage()
{
    TabCriterio = create<TabSheet>(QStringLiteral("TabSheet1"), PageControl1, QStringLiteral("Critério de Seleção"));
    create<Label>(QStringLiteral("Label1"), TabCriterio, QStringLiteral("Campos disponíveis"))->move(8, 4);
    ListFieldWhere = create<ListBox>(QStringLiteral("ListFieldWhere"), TabCriterio);
    // Below its title's full height in the workstation's font, which is taller than the form was drawn for.
    ListFieldWhere->setGeometry(8, 24, 150, 142);

    GroupBox1 = create<GroupBox>(QStringLiteral("GroupBox1"), TabCriterio, QStringLiteral("Operadores"));
    GroupBox1->setGeometry(166, 4, 295, 162);
    for (const Operador& op : kOperadores) {
        SpeedButton* button = placeButton(*this, GroupBox1, QString::fromLatin1(op.name), QString::fromUtf8(op.caption),
                                          op.geometry, QString::fromUtf8(op.hint));
        switch (op.acao) {
        case Acao::Comparacao:
            // The lambdas copy what they need from the row. `titulo` stays a bare pointer, which
            // is fine because it points to a string literal. Expressao runs at the click, not
            // here.
            button->onClick = [this, titulo = op.titulo, operador = QString::fromLatin1(op.operador)](
                                  QObject*) { appendToCriterio(Expressao(titulo, operador)); };
            break;
        case Acao::Like:
            button->onClick = [this, opcao = op.opcao](QObject*) { appendToCriterio(ExpressaoLike(opcao)); };
            break;
        case Acao::Periodo:
            button->onClick = [this](QObject*) { appendToCriterio(periodo()); };
            break;
        case Acao::Texto:
            button->onClick = [this, texto = QString::fromLatin1(op.titulo)](QObject*) { appendToCriterio(texto); };
            break;
        }
    }

    create<Label>(QStringLiteral("Label2"), TabCriterio, QStringLiteral("Critério"))->move(8, 174);
    SpeedButton1 = placeButton(*this, TabCriterio, QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"),
                               {310, 170, 70, 24});
    // MemoWhere is created a few lines below; the lambda reads the member only when clicked, so
    // the order does no harm.
    SpeedButton1->onClick = [this](QObject*) { MemoWhere->clear(); };
    SpeedButton2 = placeButton(*this, TabCriterio, QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"),
                               {382, 170, 79, 24});
    // Brings back the criterion as it stood when Filtro was last entered, not the text before the
    // last edit.
    SpeedButton2->onClick = [this](QObject*) { MemoWhere->setText(StrWhere); };
    MemoWhere = create<Memo>(QStringLiteral("MemoWhere"), TabCriterio);
    MemoWhere->setGeometry(8, 196, 453, 80);
}

void TF_FiltroGlobal::buildClassificacaoPage()
{
    TabClassificacao = create<TabSheet>(QStringLiteral("TabSheet2"), PageControl1, QStringLiteral("Classificação"));
    create<Label>(QStringLiteral("Label3"), TabClassificacao, QStringLiteral("Campos disponíveis"))->move(8, 4);
    ListFieldOrder = create<ListBox>(QStringLiteral("ListFieldOrder"), TabClassificacao);
    ListFieldOrder->setGeometry(8, 24, 170, 246);
    ListFieldOrder->onDblClick = [this](QObject* sender) { B_adicionaClick(sender); };

    B_adiciona = placeButton(*this, TabClassificacao, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"),
                             {188, 70, 96, 26});
    B_adiciona->onClick = [this](QObject* sender) { B_adicionaClick(sender); };
    B_Remove = placeButton(*this, TabClassificacao, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"),
                           {188, 102, 96, 26});
    B_Remove->onClick = [this](QObject* sender) { B_RemoveClick(sender); };
    ckDesc = create<CheckBox>(QStringLiteral("ckDesc"), TabClassificacao, QStringLiteral("Decrescente"));
    ckDesc->move(190, 140);

    create<Label>(QStringLiteral("Label4"), TabClassificacao, QStringLiteral("Classificar por"))->move(292, 4);
    ListFieldOrderSelect = create<ListBox>(QStringLiteral("ListFieldOrderSelect"), TabClassificacao);
    ListFieldOrderSelect->setGeometry(292, 24, 170, 246);
    ListFieldOrderSelect->onDblClick = [this](QObject* sender) { B_RemoveClick(sender); };
}

SpeedButton* TF_FiltroGlobal::operatorButton(const QString& name) const
{
    return component<SpeedButton>(name);
}

QString TF_FiltroGlobal::ordemCommaText() const
{
    // Writes column names, with " desc" where chosen, and not the titles shown, so a remembered
    // ordering does not depend on the titles.
    return lookup::commaText(camposDaLista(*ListFieldOrderSelect));
}

void TF_FiltroGlobal::setOrdemCommaText(const QString& text)
{
    // The order given is kept, as it is the sort priority. This may come before Filtro: with no
    // query known, tituloColuna falls back to the list's title or the name, and Filtro fills the
    // list again later.
    preencheLista(*ListFieldOrderSelect, lookup::splitCommaText(text), false);
}

// Returns the filtered statement after OK and the query's present SQL after Cancel, so the caller
// can use the result either way. With `Oculto` no dialog is shown, but the criterion is still
// checked and tested, and its error messages still appear.
QString TF_FiltroGlobal::Filtro(data::Query& MainTable, bool Oculto)
{
    // The pointer is kept after the return, and titles and literals are looked up through it, so
    // the query must live as long as the dialog is used.
    MTable = &MainTable;

    // The dialog can be used again for another query, so the values of the previous call have to
    // go first.
    ParametersValues.clear();
    data::Params& params = MTable->params();
    for (int i = 0; i < params.count(); ++i)
        ParametersValues.push_back({params[i].value(), params[i].name(), params[i].dataType()});
    ParametersCount = int(ParametersValues.size());

    // With the list's titles, the columns the list shows; its hidden keys and codes are no
    // criterion a clerk could read (a criterion typed on them still runs).
    QStringList campos = MTable->fieldNames();
    QStringList mostrados = campos;
    // A null title means the column has no entry in TitulosColunas. An entry whose title is merely
    // empty still counts as shown.
    mostrados.removeIf([this](const QString& campo) { return tituloDaLista(campo).isNull(); });
    // If no column has a title, all the field names stay on offer instead of an empty list.
    if (!mostrados.isEmpty())
        campos = mostrados;
    preencheLista(*ListFieldWhere, campos, true);
    // The remembered ordering, now that its columns' titles are known.
    const QStringList escolhidos = camposDaLista(*ListFieldOrderSelect);
    preencheLista(*ListFieldOrderSelect, escolhidos, false);
    QStringList disponiveis;
    // A chosen column is not offered again, whatever its direction: "NOME desc" among the chosen
    // hides NOME here.
    for (const QString& campo : campos)
        if (!containsCaseInsensitive(escolhidos, campo) && !containsCaseInsensitive(escolhidos, campo + kDesc))
            disponiveis.append(campo);
    preencheLista(*ListFieldOrder, disponiveis, true);

    // Taken before the dialog opens, as this is what the Restaurar button puts back.
    StrWhere = MemoWhere->text();

    if (Oculto) {
        // ResultCommand is assigned inside this call, so it must come before the return.
        B_OKClick(this);
        return ResultCommand;
    }
    if (showModal() == ModalResult::Ok)
        return ResultCommand;
    return MTable->sql().text();
}

QString TF_FiltroGlobal::tituloColuna(const QString& campo) const
{
    // The ending is taken off for the lookup and put back on the title: "NOME desc" with the title
    // "Cliente" shows "Cliente desc". The list's title comes first, then the field's label, then
    // the bare name.
    const bool desc = campo.endsWith(kDesc, Qt::CaseInsensitive);
    const QString nome = desc ? campo.left(campo.size() - kDesc.size()) : campo;
    const data::Field* field = MTable ? MTable->findField(nome) : nullptr;
    QString titulo = tituloDaLista(nome);
    if (titulo.isNull())
        titulo = field ? field->displayLabel() : nome;
    return desc ? titulo + kDesc : titulo;
}

QString TF_FiltroGlobal::tituloDaLista(const QString& campo) const
{
    // The keys are compared one by one because a map lookup would be case-sensitive. The null
    // result for a missing entry matters: callers test it with isNull.
    for (auto it = TitulosColunas.cbegin(); it != TitulosColunas.cend(); ++it)
        if (it.key().compare(campo, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

void TF_FiltroGlobal::adicionaItem(ListBox& lista, const QString& campo) const
{
    // Constructing the item with the list as parent appends it and makes the list its owner.
    auto* item = new QListWidgetItem(tituloColuna(campo), &lista);
    // The name travels with the row, so two columns may share a title without being confused.
    item->setData(Qt::UserRole, campo);
    item->setToolTip(item->text());
}

void TF_FiltroGlobal::preencheLista(ListBox& lista, const QStringList& campos, bool ordena) const
{
    // Sorting needs a copy, and it goes by the titles the user sees; columns with equal titles
    // keep their order. Pass false for the chosen ordering, where position has a meaning.
    QStringList ordem = campos;
    if (ordena)
        std::stable_sort(ordem.begin(), ordem.end(), [this](const QString& a, const QString& b) {
            return tituloColuna(a).compare(tituloColuna(b), Qt::CaseInsensitive) < 0;
        });
    lista.clear();
    for (const QString& campo : ordem)
        adicionaItem(lista, campo);
    // Leaves no row selected, so a column has to be picked before an operator button gives a
    // fragment.
    lista.setItemIndex(-1);
}

QStringList TF_FiltroGlobal::camposDaLista(const ListBox& lista)
{
    QStringList campos;
    for (int i = 0; i < lista.count(); ++i)
        campos.append(campoDoItem(*lista.item(i)));
    return campos;
}

QString TF_FiltroGlobal::campoDoItem(const QListWidgetItem& item)
{
    const QVariant campo = item.data(Qt::UserRole);
    // A row added without a column name is taken to show the name itself.
    return campo.isValid() ? campo.toString() : item.text();
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    QListWidgetItem* item = ListFieldWhere->currentItem();
    // In Qt the current item can be unselected, so both are checked; otherwise a column not
    // highlighted could be used.
    return item && item->isSelected() ? campoDoItem(*item) : QString();
}

QString TF_FiltroGlobal::literal(const QString& campo, const QString& valor)
{
    const data::Field* field = MTable ? MTable->findField(campo) : nullptr;
    try {
        // Without a query or a matching field, `field` is null and the value is written as typed.
        return lookup::literalFiltro(field, valor);
    } catch (const Exception& recusado) {
        application().dialogs().messageBox(recusado.message(), MessageIcon::Error, MessageButtons::Ok);
        // The callers count on this not returning: the empty text below would leave a comparison
        // without its right side.
        abortSilently();
    }
    return {};
}

QString TF_FiltroGlobal::Expressao(const char* titulo, const QString& operador)
{
    // Told before typing a value that would be thrown away.
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        application().dialogs().messageBox(Catalogue::tr("Selecione um campo disponível!"), MessageIcon::Error,
                                           MessageButtons::Ok);
        return {};
    }
    // The table holds the untranslated title, which is translated at each click.
    const QString valor = application().dialogs().inputBox(Catalogue::tr(titulo), QString(), QString());
    if (valor.isEmpty())
        return {};
    // For a numeric column PRECO, ">=" and "1,5" give ` "PRECO" >= 1.5`. Only the right side
    // depends on the column's class. The empty results above are ignored by appendToCriterio.
    return QStringLiteral(" ") + data::quoteIdentifier(campo) + QStringLiteral(" ") + operador.trimmed()
           + QStringLiteral(" ") + literal(campo, valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw Exception(Catalogue::tr("Nenhum campo foi selecionado !"));
    const std::array<QString, 3> titulos{Catalogue::tr("Iniciado por"), Catalogue::tr("Contendo"),
                                         Catalogue::tr("Finalizado por")};
    // The check must stand before the array access below, where options 1 to 3 become indexes 0 to
    // 2.
    if (opcao < 1 || opcao > 3)
        throw Exception(Catalogue::tr("Opção de comparação inválida: %1.").arg(opcao));
    const QString valor = application().dialogs().inputBox(titulos[std::size_t(opcao - 1)], QString(), QString());
    if (valor.isEmpty())
        return {};
    const data::Field* field = MTable ? MTable->findField(campo) : nullptr;
    // With a known field the value is first brought to its stored form, as literalFiltro does for
    // text columns, so that it is compared with what the table holds.
    return lookup::expressaoLikeFiltro(campo, opcao, field ? field->storedValueOf(valor.trimmed()) : valor);
}

QString TF_FiltroGlobal::periodo()
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        application().dialogs().messageBox(Catalogue::tr("Selecione um campo disponível!"), MessageIcon::Error,
                                           MessageButtons::Ok);
        return {};
    }
    const QString inicial = application().dialogs().inputBox(Catalogue::tr("Valor Inicial"), QString(), QString());
    const QString final = application().dialogs().inputBox(Catalogue::tr("Valor Final"), QString(), QString());
    // Both values are asked for before either is read, so a bad first value is reported after the
    // second prompt. The bounds "1,5" and "2,5" on PRECO give ` "PRECO" BETWEEN 1.5 AND 2.5`.
    const QString de = literal(campo, inicial);
    const QString ate = literal(campo, final);
    return QStringLiteral(" ") + data::quoteIdentifier(campo) + QStringLiteral(" BETWEEN ") + de
           + QStringLiteral(" AND ") + ate;
}

void TF_FiltroGlobal::appendToCriterio(const QString& fragment)
{
    // The fragment goes to the end of the text, wherever the cursor is. An empty one, from a
    // missing column or value, leaves the memo untouched.
    if (!fragment.isEmpty())
        MemoWhere->setText(MemoWhere->text() + fragment);
}

void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    const int index = ListFieldOrder->itemIndex();
    if (index < 0)
        return;
    // The name is read before the row is deleted. takeItem gives up the list's ownership, so the
    // delete is needed here.
    const QString campo = campoDoItem(*ListFieldOrder->item(index));
    delete ListFieldOrder->takeItem(index);
    // The column goes last, which makes it the lowest sort key. The ending is added to the name
    // and not to the title.
    adicionaItem(*ListFieldOrderSelect, ckDesc->isChecked() ? campo + kDesc : campo);
}

void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    const int index = ListFieldOrderSelect->itemIndex();
    if (index < 0)
        return;
    QString campo = campoDoItem(*ListFieldOrderSelect->item(index));
    delete ListFieldOrderSelect->takeItem(index);
    // The bare name returns to the available list, so the column can be chosen again in either
    // direction.
    if (campo.endsWith(kDesc, Qt::CaseInsensitive))
        campo.chop(kDesc.size());
    // The whole list is filled again to put the returned column in its sorted place.
    preencheLista(*ListFieldOrder, camposDaLista(*ListFieldOrder) << campo, true);
}

void TF_FiltroGlobal::B_OKClick(QObject*)
{
    // Refused here in Portuguese rather than by the engine in its own words (or, for a
    // sequence, after it has been advanced by the test).
    if (const QString recusa = lookup::criterioRecusado(MemoWhere->text()); !recusa.isEmpty()) {
        application().dialogs().messageBox(recusa, MessageIcon::Error, MessageButtons::Ok);
        // Nothing below may run for a refused criterion, so this relies on abortSilently not
        // returning; the same holds for the call after a failed test.
        abortSilently();
    }
    const QString condicao = lookup::condicaoFiltro(MemoWhere->text(), CONDICAO_EXTRA);
    const QString ordem = lookup::ordemFiltro(camposDaLista(*ListFieldOrderSelect));
    // The test and the final statement come from the same three parts and differ only in the "1 =
    // 0", so what the database accepts here is what the caller will run.
    const QString teste = lookup::comandoTesteFiltro(SQL_MAINTABLE, condicao, ordem);
    // Assigned before the test has passed. Filtro hands it out only after a modal Ok or, when
    // hidden, once this method has returned normally.
    ResultCommand = lookup::comandoFiltro(SQL_MAINTABLE, condicao, ordem);

    try {
        Query1->close();
        Query1->sql().setText(teste);
        // Parameters are matched by name after the new text is set, so SQL_MAINTABLE has to use
        // the names of the caller's query. The type is set after the value, so the copied type has
        // the last word.
        for (const ParameterValue& parametro : ParametersValues) {
            data::Param& param = Query1->paramByName(parametro.name);
            param.setValue(parametro.value);
            param.setDataType(parametro.dataType);
        }
        // Opening makes the database judge the names and syntax of the full statement, though no
        // row can come back.
        Query1->open();
        Query1->close();
    } catch (const Abort&) {
        // Stands ahead of the Exception handler so that an abort passes on without an error box.
        throw;
    } catch (const Exception& error) {
        Query1->close();
        application().dialogs().messageBox(Catalogue::tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não "
                                                               "possui erros.\r")
                                               + error.message(),
                                           MessageIcon::Error, MessageButtons::Ok);
        abortSilently();
    }
    // Reached only when the test succeeded; after a failed one the dialog stays open with the
    // criterion still there to correct.
    setModalResult(ModalResult::Ok);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*)
{
    setModalResult(ModalResult::Cancel);
}
