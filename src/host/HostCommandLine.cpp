/*
 * Lists and prints freight bills without anyone at the screen. readBills runs one query over the
 * freight-bill view, and both listBills and selectBills work from its rows. printBills builds the
 * freight-bill screen without showing it, has selectBills set the filters and mark the bills, and
 * then calls Imprime while the application's dialogs answer by themselves. The parse functions
 * turn option text into a layout and bill numbers, and throw on text they cannot use.
 */
#include "host/HostCommandLine.h"

#include <QMap>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <memory>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Field.h"
#include "data/Query.h"
#include "host/HostSession.h"
#include "host/PrintSettings.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace vorne::host {

namespace {

// Nobody is there to answer a box: what it says goes to the error output, and a question gets the
// answer the command line chose (Yes to print cancelled bills too, No to leave them out).
class CommandLineDialogs : public ui::Dialogs {
public:
    explicit CommandLineDialogs(bool yes) : m_yes(yes) {}

    // Boxes with Ok or OkCancel count as accepted; any other button set is treated as a yes/no
    // question and answered from m_yes.
    ui::ModalResult messageBox(const QString& text, ui::MessageIcon, ui::MessageButtons buttons, const QString&) override
    {
        // Standard output is left to the bill list and the page count.
        QTextStream err(stderr);
        if (buttons == ui::MessageButtons::Ok || buttons == ui::MessageButtons::OkCancel) {
            err << "vorne-host: " << text << Qt::endl;
            return ui::ModalResult::Ok;
        }
        // The question's first paragraph says what it is about; its buttons mean nothing here.
        err << "vorne-host: " << text.section(QStringLiteral("\n\n"), 0, 0) << ' '
            << (m_yes ? vorne::Catalogue::tr("Impresso(s) também, como pedido por --include-cancelled.")
                      : vorne::Catalogue::tr("Não impresso(s); --include-cancelled os imprime também."))
            << Qt::endl;
        return m_yes ? ui::ModalResult::Yes : ui::ModalResult::No;
    }

    std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override { return std::nullopt; }

private:
    bool m_yes;
};

struct Bill {
    int numero;
    int empresa;
    QDate emissao;
    QString remetente, destinatario, situacao;
};

// The state in the session's language, as the freight-bill screen shows it.
QString situationName(const QString& code)
{
    if (code == QLatin1String("P"))
        return Catalogue::translated(QStringLiteral("Pendente"));
    if (code == QLatin1String("I"))
        return Catalogue::translated(QStringLiteral("Impresso"));
    if (code == QLatin1String("C"))
        return Catalogue::translated(QStringLiteral("Cancelado"));
    return code;
}

// The query fetches the bills of every company; the company filter is applied here, row by row.
// Rows come by number and then company, and the result keeps that order.
QList<Bill> readBills(const QString& databaseName, std::optional<int> company)
{
    data::Query query;
    query.setDatabaseName(databaseName);
    query.sql().setLines({
        QStringLiteral("SELECT NUMERO_CTRC, CODIGO_EMPRESA, DATA_EMISSAO, NOME_REMETENTE, NOME_DESTINATARIO, SITUACAO"),
        QStringLiteral("  FROM VORNE_FIS.V_CONHECIMENTO_FRETE"),
        QStringLiteral(" ORDER BY NUMERO_CTRC, CODIGO_EMPRESA"),
    });
    query.open();
    QList<Bill> bills;
    for (; !query.eof(); query.next()) {
        const auto text = [&](const char* name) { return query.fieldByName(QLatin1String(name))->asString(); };
        Bill bill{int(query.fieldByName(QStringLiteral("NUMERO_CTRC"))->asInteger()),
                  int(query.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger()),
                  query.fieldByName(QStringLiteral("DATA_EMISSAO"))->asDateTime().date(),
                  text("NOME_REMETENTE"),
                  text("NOME_DESTINATARIO"),
                  situationName(text("SITUACAO"))};
        if (!company || bill.empresa == *company)
            bills.append(bill);
    }
    return bills;
}

QString joinNumbers(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

} // namespace

void listBills(HostSession& session, QTextStream& out, std::optional<int> company)
{
    const QList<Bill> bills = readBills(session.database().databaseName(), company);
    QList<QStringList> rows;
    for (const Bill& b : bills)
        rows.append({QString::number(b.numero), b.emissao.toString(QStringLiteral("dd/MM/yyyy")), b.remetente,
                     b.destinatario, b.situacao});
    // Widths start at 0 and grow to the longest cell. With no bills both loops are skipped and
    // nothing is written.
    QList<qsizetype> widths(5, 0);
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    for (const QStringList& row : rows) {
        QString line;
        // Each cell but the last is padded to its column's width plus two: if the longest number
        // has 4 digits, the date starts at the 7th character. The last cell gets no trailing
        // blanks.
        for (int c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row[c].leftJustified(widths[c] + 2) : row[c];
        out << line << '\n';
    }
    out.flush();
}

TF_Fretes_CTRC::Layout parseLayout(const QString& name)
{
    if (name.compare(QLatin1String("quelmar"), Qt::CaseInsensitive) == 0)
        return TF_Fretes_CTRC::Layout::Quelmar;
    if (name.compare(QLatin1String("ostrevin"), Qt::CaseInsensitive) == 0)
        return TF_Fretes_CTRC::Layout::Ostrevin;
    throw Exception(Catalogue::tr("Formulário desconhecido: %1 (use quelmar ou ostrevin).").arg(name));
}

QList<int> parseBillNumbers(const QString& list)
{
    QList<int> numbers;
    // Empty items are skipped, so "1001,,1002," gives 1001 and 1002. An item of blanks is not
    // empty: it reaches toInt and is refused. Repeated numbers are kept.
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = item.trimmed().toInt(&ok);
        if (!ok || n <= 0)
            throw Exception(Catalogue::tr("Número de conhecimento inválido: %1").arg(item.trimmed()));
        numbers.append(n);
    }
    // Reached with an empty text or one made of commas alone.
    if (numbers.isEmpty())
        throw Exception(Catalogue::tr("Informe os números dos conhecimentos a imprimir."));
    return numbers;
}

// All checks on the numbers come before the first change to the screen, so a wrong number leaves
// its filters as they were.
void selectBills(TF_Fretes_CTRC& screen, HostSession& session, const QList<int>& numbers, std::optional<int> company)
{
    const QSet<int> wanted(numbers.begin(), numbers.end());
    QList<Bill> chosen;
    // One number can bring in several rows, one for each company that has it.
    for (const Bill& b : readBills(session.database().databaseName(), company))
        if (wanted.contains(b.numero))
            chosen.append(b);

    QList<int> missing;
    // Going through the numbers as given names the missing ones in that order, and each of them
    // once.
    for (int n : numbers)
        if (std::none_of(chosen.begin(), chosen.end(), [n](const Bill& b) { return b.numero == n; }) && !missing.contains(n))
            missing.append(n);
    if (!missing.isEmpty())
        throw Exception(Catalogue::tr("Conhecimento(s) não encontrado(s): %1").arg(joinNumbers(missing)));
    QList<int> companies;
    for (const Bill& b : chosen)
        if (!companies.contains(b.empresa))
            companies.append(b.empresa);
    // The screen lists one company at a time. If 1001 exists in companies 1 and 2 and no company
    // was given, both rows are in chosen and the run stops here.
    if (companies.size() > 1)
        throw Exception(Catalogue::tr("Os conhecimentos informados são de mais de uma empresa (%1): informe --company.")
                            .arg(joinNumbers(companies)));

    // The list of numbers must not be empty. Each number has matched a row by now, so both
    // iterators point at a bill.
    const auto [first, last] = std::minmax_element(chosen.begin(), chosen.end(),
                                                   [](const Bill& a, const Bill& b) { return a.emissao < b.emissao; });
    screen.setEmpresa(companies.first());
    // The period runs from the oldest to the newest issue date: bills of 3, 10 and 7 May give 3 to
    // 10 May. Other bills in that period may be listed too, hence the selection by number below.
    screen.setPeriodo(first->emissao, last->emissao);
    screen.setSituacoes(true, true, true);
    screen.AtualizaConsulta();
    // The selection works on what AtualizaConsulta has listed, so it comes after it. A number that
    // readBills found but the screen did not list still stops the run.
    const QList<int> notListed = screen.selecionaConhecimentos(numbers);
    if (!notListed.isEmpty())
        throw Exception(Catalogue::tr("Conhecimento(s) não listado(s): %1").arg(joinNumbers(notListed)));
}

int printBills(HostSession& session, PluginModule& plugin, ui::Application& application, const PrintRequest& request)
{
    PrintSettings settings;
    settings.kind = PrintSettings::kindForFile(request.outFile);
    settings.target = request.outFile;
    // The session's company is only the starting value; selectBills replaces it with the company
    // of the bills.
    auto screen = std::make_unique<TF_Fretes_CTRC>(application, session.database().databaseName(), plugin,
                                                   session.settings().company, settings);
    selectBills(*screen, session, request.numbers, request.company);
    // The command line's answers for this run only, also when it fails.
    struct DialogsScope {
        ui::Application& application;
        std::unique_ptr<ui::Dialogs> previous;
        // setDialogs returns the dialogs it replaces, and previous owns them until this destructor
        // gives them back. As scope is declared after screen, they are back in place before the
        // screen is destroyed.
        ~DialogsScope() { application.setDialogs(std::move(previous)); }
    } scope{application, application.setDialogs(std::make_unique<CommandLineDialogs>(request.includeCancelled))};
    screen->Imprime(request.layout);
    // The count is taken from the screen's own printer, so it must be read after Imprime and while
    // the screen still exists.
    return int(screen->Impressora().lastJob().pages.size());
}

} // namespace vorne::host
