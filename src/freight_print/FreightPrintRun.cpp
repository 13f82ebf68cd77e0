#include "FreightPrintRun.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace vorne::freight {

namespace {

// The selected bookmarks in the list's order.
QList<data::Bookmark> inListOrder(data::DataSet& lista, const QList<data::Bookmark>& selected)
{
    QList<std::pair<int, data::Bookmark>> positions;
    positions.reserve(selected.size());
    for (data::Bookmark bookmark : selected) {
        lista.gotoBookmark(bookmark);
        positions.append({lista.recNo(), bookmark});
    }
    std::sort(positions.begin(), positions.end());
    QList<data::Bookmark> ordered;
    ordered.reserve(positions.size());
    for (const auto& p : positions)
        ordered.append(p.second);
    return ordered;
}

void printBills(const FreightBillScreenRef& screen, const FreightLayout& layout, bool& jobOpened)
{
    print::DotMatrixPrinter& impressora = screen->Impressora();
    impressora.setTamanhoQteLinhas(layout.formLines());
    impressora.setTamanhoQteColunas(140);
    impressora.setTamanhoQteLPP(print::LinesPerInch::Seis);
    impressora.setFonteTamanhoPadrao(print::Pitch::S17cpp);
    impressora.openJob();
    jobOpened = true;

    data::Query& lista = screen->Q_Fretes();
    const QList<data::Bookmark> bills = inListOrder(lista, screen->DBGrid1SelectedRows());
    const BillRow bill(screen);
    for (qsizetype i = 0; i < bills.size(); ++i) {
        screen->Q_Fretes().gotoBookmark(bills.at(i));
        const FormPage page = layout.composePage(bill);
        if (i > 0)
            screen->Impressora().newPage();
        page.printOn(screen->Impressora());
    }
}

// Runs a closing step; its failure is kept only when nothing failed before it, since only one
// error can reach the host and the first one is the cause of the rest.
template <typename Step>
void runKeepingFirstFailure(std::exception_ptr& failure, Step step)
{
    try {
        step();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
}

} // namespace

void executaImpressao(const FreightBillScreenRef& screen, const FreightLayout& layout)
{
    std::exception_ptr failure;
    bool jobOpened = false;
    runKeepingFirstFailure(failure, [&] { printBills(screen, layout, jobOpened); });
    if (jobOpened)
        runKeepingFirstFailure(failure, [&] { screen->Impressora().closeJob(); });
    runKeepingFirstFailure(failure, [&] { screen->AtualizaConsulta(); });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vorne::freight
