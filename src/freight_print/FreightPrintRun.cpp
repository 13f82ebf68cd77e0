#include "freight_print/FreightPrintRun.h"

#include "core/Catalogue.h"
#include "data/Field.h"

#include <QStringList>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace vorne::freight_print {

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

enum class Cancelados { Imprimir, Pular, Desistir };

// The selected bills that are cancelled (situation "C"), by number, and what the user wants done
// with them; no question when there are none.
Cancelados perguntaCancelados(data::DataSet& lista, const QList<data::Bookmark>& bills, const BillRow& bill,
                              ui::Dialogs& dialogs, QList<data::Bookmark>& cancelados)
{
    // A host list without the bills' situation cannot tell a cancelled one: it prints as it always did.
    const data::Field* situacao = lista.findField(QStringLiteral("SITUACAO"));
    if (!situacao)
        return Cancelados::Imprimir;
    QStringList numeros;
    for (data::Bookmark bookmark : bills) {
        lista.gotoBookmark(bookmark);
        if (situacao->asString() == QLatin1String("C")) {
            cancelados.append(bookmark);
            numeros.append(bill.text(QStringLiteral("NUMERO_CTRC")));
        }
    }
    if (cancelados.isEmpty())
        return Cancelados::Imprimir;
    constexpr int Named = 10; // a long selection names its first bills and counts the rest
    QString nomeados = numeros.mid(0, Named).join(QStringLiteral(", "));
    if (numeros.size() > Named)
        nomeados = Catalogue::tr("%1 e mais %2").arg(nomeados).arg(numeros.size() - Named);
    const QString texto =
        (numeros.size() == 1 ? Catalogue::tr("O conhecimento %1 está cancelado.")
                             : Catalogue::tr("Os conhecimentos %1 estão cancelados."))
            .arg(nomeados) +
        QStringLiteral("\n\n") +
        Catalogue::tr("Imprimir também os cancelados? Sim imprime todos, Não imprime só os demais, Cancelar não imprime nenhum.");
    switch (dialogs.messageBox(texto, ui::MessageIcon::Warning, ui::MessageButtons::YesNoCancel)) {
    case ui::ModalResult::Yes:
        return Cancelados::Imprimir;
    case ui::ModalResult::No:
        return Cancelados::Pular;
    default:
        return Cancelados::Desistir;
    }
}

// The grid over the list holds its notifications while the run moves the list, and shows the
// list once afterwards: a run costs the same per bill whatever the list's size.
class ControlsHeld {
public:
    explicit ControlsHeld(data::DataSet& dataSet) : m_dataSet(dataSet) { m_dataSet.disableControls(); }
    ~ControlsHeld() { m_dataSet.enableControls(); }
    ControlsHeld(const ControlsHeld&) = delete;
    ControlsHeld& operator=(const ControlsHeld&) = delete;

private:
    data::DataSet& m_dataSet;
};

void printBills(const framework::FreightBillScreenRef& screen, const FreightLayout& layout, ui::Dialogs& dialogs,
                bool& jobOpened)
{
    print::DotMatrixPrinter& impressora = screen->Impressora();
    impressora.setTamanhoQteLinhas(layout.formLines());
    impressora.setTamanhoQteColunas(140);
    impressora.setTamanhoQteLPP(print::LinesPerInch::Seis);
    impressora.setFonteTamanhoPadrao(print::Pitch::S17cpp);

    data::Query& lista = screen->Q_Fretes();
    QList<data::Bookmark> bills = inListOrder(lista, screen->DBGrid1SelectedRows());
    const BillRow bill(screen);
    QList<data::Bookmark> cancelados;
    // Asked before the job opens: no printer is held while the question waits for the user.
    const Cancelados escolha = perguntaCancelados(lista, bills, bill, dialogs, cancelados);
    impressora.openJob();
    jobOpened = true;
    if (escolha == Cancelados::Pular) {
        bills.removeIf([&](data::Bookmark b) { return cancelados.contains(b); });
        impressora.skipSteps(int(cancelados.size()));
    }
    const int total = int(bills.size());
    const QString passo = Catalogue::tr("Imprimindo conhecimento %1 de %2");
    const QString numero = Catalogue::tr("Conhecimento nº %1");
    impressora.beginProgress(total);
    // The walk's end is told to the component however the walk ends.
    const std::unique_ptr<print::DotMatrixPrinter, void (*)(print::DotMatrixPrinter*)> progress(
        &impressora, [](print::DotMatrixPrinter* p) { p->endProgress(); });
    if (escolha == Cancelados::Desistir) {
        impressora.cancelProgress();
        return;
    }
    for (int i = 0; i < total; ++i) {
        screen->Q_Fretes().gotoBookmark(bills.at(i));
        if (!impressora.progress(i, passo.arg(i + 1).arg(total), numero.arg(bill.text(QStringLiteral("NUMERO_CTRC")))))
            break;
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

void executaImpressao(const framework::FreightBillScreenRef& screen, const FreightLayout& layout, ui::Dialogs& dialogs)
{
    std::exception_ptr failure;
    bool jobOpened = false;
    const ControlsHeld held(screen->Q_Fretes());
    runKeepingFirstFailure(failure, [&] { printBills(screen, layout, dialogs, jobOpened); });
    if (jobOpened)
        runKeepingFirstFailure(failure, [&] { screen->Impressora().closeJob(); });
    runKeepingFirstFailure(failure, [&] { screen->AtualizaConsulta(); });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vorne::freight_print
