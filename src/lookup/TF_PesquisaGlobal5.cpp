/*
 * Specialises the search-by-field dialog through its two hooks: camposCarregados trims the field
 * list while abre prepares the dialog, and pesquisaAberta decides what follows each search run by
 * pesquisa. The constructor supplies the toolbar button that the base class drives, and Open hands
 * its arguments, OrderField included, to abre.
 */
#include "lookup/TF_PesquisaGlobal5.h"

#include "core/Exception.h"
#include "data/Query.h"
#include "ui/DBGrid.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_PesquisaGlobal5> F_PesquisaGlobal5;

namespace {
constexpr QLatin1String kRowId("ROWID");
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(Application& application)
    : TF_PesquisaPorCampo(application, QStringLiteral("F_PesquisaGlobal5"), lookup::operadores5())
{
    ToolButton1 = create<ToolButton>(QStringLiteral("ToolButton1"), ToolBar1);
    B_Localiza = botaoBarra("B_Localiza", "&Localizar", "Localiza um registro");
    B_Localiza->setEnabled(false);
    B_Localiza->onClick = [this](QObject* sender) { B_LocalizaClick(sender); };
    botaoPesquisa = B_Localiza;
    Word_Search->onChange = [this](QObject*) { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); };
    // Field settings outlive re-opens: the ROWID column stays out of the grid after every open.
    Query->fieldOptions(kRowId).visible = false;
    onShow = [this](QObject*) {
        // abre sets the tag just before showModal: 1 for pgWordSearch, 0 for other styles, where
        // the panel is hidden and the grid takes the focus.
        if (tag() == 1) {
            Word_Search->setFocus();
            Word_Search->selectAll();
        } else {
            DBGrid1->setFocus();
        }
    };
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    if (F_PesquisaGlobal5 == this)
        F_PesquisaGlobal5 = nullptr;
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    pesquisa();
}

void TF_PesquisaGlobal5::camposCarregados()
{
    // abre refills the list at every word-search Open, so the removal has to be repeated each
    // time.
    painel().removeCampo(kRowId);
}

void TF_PesquisaGlobal5::pesquisaAberta()
{
    // An empty result returns normally and leaves the dialog open for another search.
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
