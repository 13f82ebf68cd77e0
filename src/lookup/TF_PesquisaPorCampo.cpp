/*
 * Shared core of the lookups that search by one chosen field. abre loads the caller's statement,
 * fills the panel and runs the dialog modally; pesquisa puts the panel's condition into the
 * statement, and a title click reorders it. Each of these changes the one SQL text held by Query
 * and opens it again, so a sort works on the statement as the last search left it. A derived class
 * must set botaoPesquisa and can step in through camposCarregados and pesquisaAberta.
 */
#include "lookup/TF_PesquisaPorCampo.h"

#include "data/Field.h"
#include "data/Query.h"
#include "ui/AlignLayout.h"
#include "ui/DBGrid.h"
#include "ui/HourglassCursor.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using namespace vorne::ui;

TF_PesquisaPorCampo::TF_PesquisaPorCampo(Application& application, const QString& nome,
                                         const QStringList& operadores)
    : TF_PesquisaBase(application, nome)
{
    setClientSize(460, 330);
    Panel1->setFixedHeight(60);
    m_painel = lookup::criaPainelPesquisa(*this, Panel1, operadores);
    ComboBox1 = m_painel.ComboBox1;
    ComboBox2 = m_painel.ComboBox2;
    Word_Search = m_painel.Word_Search;
    RadioMaiuscula = m_painel.RadioMaiuscula;
    RadioMinuscula = m_painel.RadioMinuscula;
    RadioIdentico = m_painel.RadioIdentico;

    DBGrid1 = create<DBGrid>(QStringLiteral("DBGrid1"), this);
    ligaGrade(DBGrid1);
    DBGrid1->onTitleClick = [this](Column* column) { DBGrid1TitleClick(column); };

    Pesquisar1->onClick = [this](QObject*) { botaoPesquisa->click(); };
    PopupMenu2 = create<PopupMenu>(QStringLiteral("PopupMenu2"), Word_Search);
    PopupMenu2->attachTo(Word_Search);
    Localizar1 = create<MenuItem>(QStringLiteral("Localizar1"), PopupMenu2, QStringLiteral("&Localizar"),
                                  QKeySequence(Qt::Key_Return));
    Localizar1->onClick = [this](QObject*) {
        botaoPesquisa->click();
        DBGrid1->setFocus();
    };
}

QString TF_PesquisaPorCampo::Predicado(const QString& operador, const QString& valor) const
{
    return lookup::Predicado(operador, valor);
}

QVariant TF_PesquisaPorCampo::abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style, const QString& OrderField)
{
    const FechaQuery fecha(*Query);
    Query->close();
    Query->sql().setLines(lookup::sqlPesquisa(SQL, OrderField));
    Query->open();
    const bool palavra = Style == pgWordSearch;
    botaoPesquisa->setVisible(palavra);
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        m_painel.preencheCampos(Query->fieldNames(), DefaultField);
        camposCarregados();
        // DefaultOperator counts from 1 and the list from 0, so 3 selects index 2.
        ComboBox2->setItemIndex(DefaultOperator - 1);
    }
    setTag(palavra ? 1 : 0);
    if (showModal() != ModalResult::Ok)
        return {};
    // ResultField also counts from 1: 1 reads field 0 of the chosen row.
    return valorDoCampo(ResultField - 1);
}

void TF_PesquisaPorCampo::pesquisa()
{
    const HourglassCursor hourglass;
    lookup::aplicaWhere(Query->sql(), m_painel.linhaWhere());
    Query->open();
    // Comes last because an override may confirm the dialog or leave by a silent abort.
    pesquisaAberta();
}

void TF_PesquisaPorCampo::DBGrid1TitleClick(Column* Column)
{
    if (!Column)
        return;
    const HourglassCursor hourglass;
    // Re-opening rebuilds the grid's columns: the name is taken first.
    const QString campo = Column->fieldName();
    const data::Field* field = Column->field();
    // A column without a field is sorted as non-text.
    lookup::ordenaPorCampo(Query->sql(), campo, field && field->isString());
    Query->open();
}
