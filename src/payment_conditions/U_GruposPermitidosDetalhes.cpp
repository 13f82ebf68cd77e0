/*
 * Edits one row of permitted groups: a family code, a group code and a surcharge, with the two
 * names shown beside the codes. F3 in a code box clicks that row's search button, which runs the
 * shared lookup window and writes the chosen code to the row. Picking a code and leaving its box
 * both end in the same exit handler, which looks the name up and stores it in the row's name
 * field. The group depends on the family: its search is filtered by the family code and its name
 * is sought within that family.
 */
#include "payment_conditions/U_GruposPermitidosDetalhes.h"

#include "data/DataSource.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "payment_conditions/AparenciaCampos.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/Look.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::data::DataSetState;
using namespace vorne::ui;

vorne::GlobalRef<TF_GruposPermitidosDetalhes> F_GruposPermitidosDetalhes;

namespace {

// Field names as the data set spells them, unaccented "Familia" included; the boxes and the
// handlers share them so that both reach the same fields.
const QString kCodigoFamilia = QStringLiteral("Código Familia");
const QString kCodigoGrupo = QStringLiteral("Código Grupo");

} // namespace

TF_GruposPermitidosDetalhes::TF_GruposPermitidosDetalhes(Form& owner, data::DataSource& DS_GruposPermitidos)
    : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_GruposPermitidosDetalhes"));
    setCaption(QStringLiteral("Detalhe Grupos Permitidos"));
    setClientSize(601, 198);

    const auto rotulo = [this](const char* name, const char* caption, int left, int top) {
        auto* label = create<Label>(QLatin1String(name), this, QString::fromUtf8(caption));
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    const auto campo = [this, &DS_GruposPermitidos](const char* name, const QString& field, int top) {
        auto* edit = create<DBEdit>(QLatin1String(name), this);
        edit->setGeometry(88, top, 64, 21);
        edit->setDataSource(&DS_GruposPermitidos);
        edit->setDataField(field);
        return edit;
    };
    const auto pesquisa = [this](const char* name, const char* hint, int top) {
        auto* button = create<SpeedButton>(QLatin1String(name), this, QStringLiteral("..."), QString::fromUtf8(hint));
        // One pixel higher and two taller than the box beside it, so the button frames the line
        // evenly.
        payment_conditions::colocaBotao(button, 156, top - 1, 28, 23);
        return button;
    };
    const auto nome = [this, &DS_GruposPermitidos](const char* name, const QString& field, int top) {
        // Names are shown through read-only text bound to the row, so they change when the exit
        // handlers write the name fields.
        auto* text = create<DBText>(QLatin1String(name), this);
        text->setGeometry(192, top + 3, 390, 17);
        text->setDataSource(&DS_GruposPermitidos);
        text->setDataField(field);
        text->setFontColor(look::navy, true);
        return text;
    };
    Label1 = rotulo("Label1", "Família", 16, 75);
    DBEdit1 = campo("DBEdit1", kCodigoFamilia, 72);
    B_familia = pesquisa("B_familia", "Pesquisa família (F3)", 72);
    DBText1 = nome("DBText1", QStringLiteral("Nome Familia"), 72);
    Label3 = rotulo("Label3", "Grupo", 16, 107);
    DBEdit2 = campo("DBEdit2", kCodigoGrupo, 104);
    B_Grupo = pesquisa("B_Grupo", "Pesquisa grupo da família (F3)", 104);
    DBText2 = nome("DBText2", QStringLiteral("Nome grupo"), 104);
    Label5 = rotulo("Label5", "Acréscimo", 16, 139);
    DBEdit3 = campo("DBEdit3", QStringLiteral("Acrescimo"), 136);
    DBEdit3->setFixedWidth(80);
    Label2 = rotulo("Label2", "%", 172, 139);
    // The buttons, names and "%" label go in with the boxes, so a longer label moves whole lines
    // and not the boxes alone.
    payment_conditions::afastaDosRotulos({Label1, Label3, Label5},
                                {DBEdit1, B_familia, DBText1, DBEdit2, B_Grupo, DBText2, DBEdit3, Label2});

    DBEdit1->onKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    DBEdit2->onKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    B_familia->onClick = [this](QObject* s) { B_familiaClick(s); };
    B_Grupo->onClick = [this](QObject* s) { B_GrupoClick(s); };
}

TF_GruposPermitidosDetalhes::~TF_GruposPermitidosDetalhes()
{
    // Another instance may already have taken the global, which must then be left alone.
    if (F_GruposPermitidosDetalhes == this)
        F_GruposPermitidosDetalhes = nullptr;
}

void TF_GruposPermitidosDetalhes::FormShow(QObject* Sender)
{
    // Set before the base class runs its own show step, so that the value is already there for it.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

bool TF_GruposPermitidosDetalhes::editando() const
{
    // MainTable is tested first because it may be null; only an edit or an insert counts as
    // editing.
    return MainTable && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert);
}

void TF_GruposPermitidosDetalhes::DBEdit1KeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    // F3 goes through the button's click, so keyboard and mouse follow one path.
    if (Key == Qt::Key_F3)
        B_familia->click();
}

void TF_GruposPermitidosDetalhes::DBEdit2KeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3)
        B_Grupo->click();
}

void TF_GruposPermitidosDetalhes::B_familiaClick(QObject*)
{
    DBEdit1->setFocus();
    // The lookup window is shared between searches, so the SQL, result column and search mode are
    // all set again before each opening; anything left over would come from the previous search.
    F_PesquisaGlobal->Query->sql().clear();
    F_PesquisaGlobal->Query->sql().add(payment_conditions::kSQLPesquisaFamilia);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant familia = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the row keeps its family code and name.
    if (familia.isNull())
        return;
    MainTable->fieldByName(kCodigoFamilia)->setValue(familia);
    // The code was written to the field directly and not typed in the box, so the exit handler is
    // called here to bring the name in line.
    DBEdit1Exit(DBEdit1);
}

void TF_GruposPermitidosDetalhes::B_GrupoClick(QObject*)
{
    // Focus moves to the group box before the family code is read below, so a family box that was
    // being typed in is left first.
    DBEdit2->setFocus();
    data::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.sql().clear();
    pesquisa.sql().setText(payment_conditions::kSQLPesquisaGrupo);
    // Restricts the list to the family now in the row; it has to follow setText, since the
    // parameter belongs to the new SQL.
    pesquisa.paramByName(QStringLiteral("familia")).setValue(MainTable->fieldByName(kCodigoFamilia)->value());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant grupo = F_PesquisaGlobal->Open();
    if (grupo.isNull())
        return;
    MainTable->fieldByName(kCodigoGrupo)->setValue(grupo);
    // As with the family, the name is refreshed by hand after the code is written.
    DBEdit2Exit(DBEdit2);
}

void TF_GruposPermitidosDetalhes::DBEdit1Exit(QObject*)
{
    // Leaving a box of a row no longer being edited (the window closing) changes nothing.
    if (!editando())
        return;
    // The name is found by the code alone; the empty last argument adds no further condition,
    // unlike the group search below.
    MainTable->fieldByName(QStringLiteral("Nome Familia"))
        ->setValue(datamodule::BuscaValor(QStringLiteral("VORNE_Mat.Familia"), QStringLiteral("Nome"),
                                       QStringLiteral("Codigo_familia"),
                                       MainTable->fieldByName(kCodigoFamilia)->value(), QString()));
}

void TF_GruposPermitidosDetalhes::DBEdit2Exit(QObject*)
{
    if (!editando())
        return;
    // Both fields are fetched after the editing test, which also guarantees that MainTable is not
    // null.
    data::Field* familia = MainTable->fieldByName(kCodigoFamilia);
    data::Field* nomeGrupo = MainTable->fieldByName(QStringLiteral("Nome grupo"));
    // Without a family there is no group to name. The family goes into the condition as a
    // number written by us, never as the text typed.
    if (familia->isNull()) {
        nomeGrupo->clear();
        return;
    }
    // A group is sought by its code and its family together. Family 12 gives the condition
    // "codigo_familia = 12"; QString::number writes a point for decimals whatever the
    // workstation's language, and 15 digits keep ordinary whole codes out of exponent form.
    nomeGrupo->setValue(datamodule::BuscaValor(QStringLiteral("VORNE_Mat.Grupo"), QStringLiteral("Nome"),
                                            QStringLiteral("Codigo_Grupo"),
                                            MainTable->fieldByName(kCodigoGrupo)->value(),
                                            QStringLiteral("codigo_familia = ")
                                                + QString::number(familia->asFloat(), 'g', 15)));
}
