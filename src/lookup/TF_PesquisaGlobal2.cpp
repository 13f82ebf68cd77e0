/*
 * A thin shell over the search-by-field dialog: it places a search button in the panel and passes
 * Open and the button's click on to the base class's abre and pesquisa, always without an ordering
 * column.
 */
#include "lookup/TF_PesquisaGlobal2.h"

#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne::ui;

vorne::GlobalRef<TF_PesquisaGlobal2> F_PesquisaGlobal2;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(Application& application)
    : TF_PesquisaPorCampo(application, QStringLiteral("F_PesquisaGlobal2"), vorne::lookup::operadores2())
{
    B_Pesquisa = create<SpeedButton>(QStringLiteral("B_Pesquisa"), Panel1, QStringLiteral("&Pesquisar"));
    B_Pesquisa->setGeometry(356, 30, 90, 26);
    B_Pesquisa->onClick = [this](QObject* sender) { B_PesquisaClick(sender); };
    // The base class shows, hides and clicks the search button through this pointer, so it must be
    // set before the first Open.
    botaoPesquisa = B_Pesquisa;
    onShow = [this](QObject*) {
        // abre hides Panel1 unless the style is pgWordSearch.
        if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
            Word_Search->setFocus();
    };
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    if (F_PesquisaGlobal2 == this)
        F_PesquisaGlobal2 = nullptr;
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    pesquisa();
}
