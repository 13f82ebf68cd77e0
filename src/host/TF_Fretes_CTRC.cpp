/*
 * Lists the freight bills of one company and period and hands the selected ones to a print
 * function supplied by the plug-in. The constructor builds the queries, filters, grid and print
 * component, then sets company and period and runs AtualizaConsulta, which the filters and the
 * refresh button also call. A print button goes through imprimeEResume to Imprime, which puts the
 * print settings on RDprint1 and passes the address of F_Fretes_CTRC to the plug-in. The summary
 * shown afterwards is read from RDprint1's last job, so it holds only once a print has run.
 */
#include "host/TF_Fretes_CTRC.h"

#include <QHBoxLayout>
#include <QSet>
#include <QSignalBlocker>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/Field.h"
#include "data/Query.h"
#include "data/SqlText.h"
#include "host/DateTimeEdit.h"
#include "host/LookupComboBox.h"
#include "host/PluginModule.h"
#include "host/PrintSettingsDialog.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/GridCommands.h"
#include "ui/ListTotals.h"
#include "ui/Look.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

namespace vorne::host {

// Set at the end of the constructor and again by Imprime, cleared by the destructor. With several
// screens open it refers to the last one opened or printed from.
framework::FreightBillScreen* F_Fretes_CTRC = nullptr;

namespace {

// The list's columns: those the print layouts read, and the grid's.
constexpr const char* kListColumns[] = {
    "NUMERO_CTRC", "SITUACAO", "CODIGO_NATUREZA_OPERACAO", "DATA_EMISSAO",
    "NOME_REMETENTE", "END_REMETENTE", "CID_REMETENTE", "UF_REMETENTE", "CPF_CNPJ_REMETENTE", "RG_INSC_REMETENTE",
    "NOME_DESTINATARIO", "END_DESTIN", "CID_DESTIN", "UF_DESTIN", "CPF_CNPJ_DESTINATARIO", "RG_INSC_DESTINATARIO",
    "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO",
    "NOME_CONSIGNATARIO", "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO", "UF_CONSIGNATARIO",
    "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_REMETENTE",
    "ID_PROPRIEDADE_DESTINATARIO", "QUEMPAGA", "DESCRICAO_NATUREZA", "QTDE_VOLUMES", "ESPECIE",
    "PESO_FATURA", "M3_LITROS", "TOTAL_FATURA", "NOTA_SAIDA_TRANSPORTADA", "PESO_FRETE",
    "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL",
    "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS",
    "RAZAO_SOCIAL_TRANSPORTADORA", "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA", "CGC_TRANSPORTADORA",
    "TELEFONE_TRANSPORTADORA",
    "NOME_MOTORISTA", "CNH_MOTORISTA", "CPF_MOTORISTA", "RG_MOTORISTA", "FONE_MOTORISTA",
    "PLACA", "PLACA_CARRETA", "CIDADE_PLACA", "OBSERVACAO", "SEQUENCIAL_NOTA_SAIDA_FRETE",
};

// A bill's state as the list shows it: stored in the list's rows in Portuguese, shown in the language
// in force.
constexpr const char* kPendente = QT_TRANSLATE_NOOP("VORNE", "Pendente");
constexpr const char* kImpresso = QT_TRANSLATE_NOOP("VORNE", "Impresso");
constexpr const char* kCancelado = QT_TRANSLATE_NOOP("VORNE", "Cancelado");

// Gives the query to the form, which owns it from then on; the pointer returned is only for use
// while the form lives. The query is left closed, its parameters still to be set.
data::Query* addQuery(ui::Form& form, const QString& name, const QString& databaseName, const QStringList& sql)
{
    auto query = std::make_unique<data::Query>();
    query->setDatabaseName(databaseName);
    query->sql().setLines(sql);
    return form.own(std::move(query), name, QStringLiteral("TQuery"));
}

} // namespace

// The order of the steps matters: the queries come before the grid that shows one of them, the
// print component before its settings, and company and period before the first listing.
TF_Fretes_CTRC::TF_Fretes_CTRC(ui::Application& application, const QString& databaseName, PluginModule& plugin,
                               int empresa, const PrintSettings& settings)
    : ui::Form(application), m_plugin(plugin)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC"));
    setCaption(QStringLiteral("Conhecimentos de Frete (CTRC)"));
    setClientSize(900, 560);
    setPosition(Position::ScreenCenter);
    setFont(ui::look::defaultFont());

    const ui::StandardToolBar bar = ui::createStandardToolBar(*this);
    // Gives the tool bar's buttons one common size; B_Configurar is widened afterwards for its
    // longer caption.
    const auto button = [&](const QString& name, const QString& caption, const QString& hint) {
        auto* b = create<ui::SpeedButton>(name, bar.toolBar, caption, hint);
        b->setFixedSize(120, 26);
        return b;
    };
    B_Atualizar = button(QStringLiteral("B_Atualizar"), QStringLiteral("&Atualizar"),
                         QStringLiteral("Lista de novo os conhecimentos com os filtros"));
    B_Quelmar = button(QStringLiteral("B_Quelmar"), QStringLiteral("Imprimir &Quelmar"),
                       QStringLiteral("Imprime os conhecimentos selecionados no formulário Quelmar"));
    B_Ostrevin = button(QStringLiteral("B_Ostrevin"), QStringLiteral("Imprimir &Ostrevin"),
                        QStringLiteral("Imprime os conhecimentos selecionados no formulário Ostrevin"));
    B_Configurar = button(QStringLiteral("B_Configurar"), QStringLiteral("&Configurar impressão"),
                          QStringLiteral("Escolhe a impressora ou o arquivo de saída e ajusta o formulário"));
    B_Configurar->setFixedSize(150, 26);
    B_Atualizar->onClick = [this](QObject*) { AtualizaConsulta(); };
    B_Quelmar->onClick = [this](QObject*) { imprimeEResume(Layout::Quelmar); };
    B_Ostrevin->onClick = [this](QObject*) { imprimeEResume(Layout::Ostrevin); };
    B_Configurar->onClick = [this](QObject*) { ConfiguraImpressao(); };
    // Looked up once, as the screen is built: a form whose export the plug-in does not offer keeps
    // its button disabled. Imprime asks again, since it can also be called without the button.
    B_Quelmar->setEnabled(m_plugin.impressaoQuelmar() != nullptr);
    B_Ostrevin->setEnabled(m_plugin.impressaoOstrevin() != nullptr);

    auto* filters = create<ui::Panel>(QStringLiteral("Panel_Filtro"), this);
    filters->resize(width(), 40);
    ui::setAlign(filters, ui::Align::Top);
    // Must precede buildGrid, which ties m_fretes to the grid's data source.
    buildQueries(databaseName);
    buildFilters(filters);
    buildGrid();

    auto printer = std::make_unique<print::DotMatrixPrinter>();
    RDprint1 = own(std::move(printer), QStringLiteral("RDprint1"), QStringLiteral("TRDprint"));
    RDprint1->setShowProgress(true);
    // Needs RDprint1, which applyPrintSettings dereferences.
    applyPrintSettings(settings);

    // From here each step feeds the next: the box gets its companies and its key, periodoDaEmpresa
    // reads that key to find the dates, and the listing comes last, with every filter filled.
    m_empresas->open();
    DBLookupComboBox1->setListSource(*m_empresas, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox1->setKeyValue(empresa);
    periodoDaEmpresa();
    AtualizaConsulta();

    // Left to the end, so that an exception in any step above does not leave the global pointing
    // at a screen that was never finished: the destructor would not run to clear it.
    F_Fretes_CTRC = this;
}

TF_Fretes_CTRC::~TF_Fretes_CTRC()
{
    // The global holds the address of the FreightBillScreen base, so `this` is converted to that
    // base before comparing. When another screen has taken the reference meanwhile, it is left
    // alone.
    if (F_Fretes_CTRC == static_cast<framework::FreightBillScreen*>(this))
        F_Fretes_CTRC = nullptr;
}

// Builds the list's statement from kListColumns plus one computed column, DESCRICAO_SITUACAO. Six
// parameters have to be set before it is opened: the company, three situations and the two ends of
// the period, both ends included.
QStringList TF_Fretes_CTRC::billListSql()
{
    QStringList select;
    // Qualifies each name with the view's alias, so NUMERO_CTRC becomes F.NUMERO_CTRC. A column
    // added to kListColumns must therefore exist in the view.
    for (const char* column : kListColumns)
        select << QStringLiteral("F.") + QLatin1String(column);
    return {
        QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + u',',
        QStringLiteral("       CASE F.SITUACAO WHEN 'P' THEN %1 WHEN 'I' THEN %2")
            .arg(data::quoteString(QString::fromUtf8(kPendente)),
                 data::quoteString(QString::fromUtf8(kImpresso))),
        QStringLiteral("                       WHEN 'C' THEN %1 END DESCRICAO_SITUACAO")
            .arg(data::quoteString(QString::fromUtf8(kCancelado))),
        QStringLiteral("  FROM VORNE_FIS.V_CONHECIMENTO_FRETE F"),
        QStringLiteral(" WHERE F.CODIGO_EMPRESA = :Empresa"),
        QStringLiteral("   AND F.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)"),
        QStringLiteral("   AND F.DATA_EMISSAO BETWEEN :Data_Inicial AND :Data_Final"),
        QStringLiteral(" ORDER BY F.NUMERO_CTRC"),
    };
}

// Finds one rural property by its identifier. The parameter is called PROPRIEDADE although it is
// compared with ID_PROPRIEDADE; the selected column PROPRIEDADE is something else.
QStringList TF_Fretes_CTRC::ruralPropertySql()
{
    return {
        QStringLiteral("SELECT PROPRIEDADE, CIDADE, UF, CPF, INSCRICAO"),
        QStringLiteral("  FROM VORNE_VEN.V_PROPRIEDADE_RURAL"),
        QStringLiteral(" WHERE ID_PROPRIEDADE = :PROPRIEDADE"),
    };
}

// Creates the four queries without opening any. m_fretes and m_propriedade are also handed to the
// plug-in, through Q_Fretes() and Q_PropriedadeRural().
void TF_Fretes_CTRC::buildQueries(const QString& databaseName)
{
    m_fretes = addQuery(*this, QStringLiteral("Q_Fretes"), databaseName, billListSql());
    // Affects only how the value is shown: 1234.5 appears with two decimals, the field's value
    // stays as it is.
    m_fretes->fieldOptions(QStringLiteral("VALOR_TOTAL")).displayFormat = QStringLiteral("0.00");
    // The weight at its column's three decimals, as the footer's total shows it.
    m_fretes->fieldOptions(QStringLiteral("PESO_FRETE")).displayFormat = QStringLiteral("0.000");
    // The rows keep the Portuguese word and the translation is made for display. The stored values
    // come from the same constants as the CASE in billListSql, so the two lists cannot drift apart
    // in spelling; a new situation has to be added to both.
    data::FieldOptions& situacao = m_fretes->fieldOptions(QStringLiteral("DESCRICAO_SITUACAO"));
    situacao.displayValue = Catalogue::translated;
    situacao.storedValues = {QString::fromUtf8(kPendente), QString::fromUtf8(kImpresso), QString::fromUtf8(kCancelado)};
    m_propriedade = addQuery(*this, QStringLiteral("Q_PropriedadeRural"), databaseName, ruralPropertySql());
    m_empresas = addQuery(*this, QStringLiteral("Q_Empresas"), databaseName,
                          {QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA ORDER BY CODIGO_EMPRESA")});
    // MIN and MAX without GROUP BY return exactly one row even for a company with no bills, both
    // columns then NULL. periodoDaEmpresa relies on that row and does not test for an empty
    // result.
    m_periodo = addQuery(*this, QStringLiteral("Q_Periodo"), databaseName,
                         {
                             QStringLiteral("SELECT MIN(DATA_EMISSAO) PRIMEIRA, MAX(DATA_EMISSAO) ULTIMA"),
                             QStringLiteral("  FROM VORNE_FIS.CONHECIMENTO_FRETE WHERE CODIGO_EMPRESA = :Empresa"),
                         });
}

// Lays the filters out in one row and ties each of them to AtualizaConsulta, so that a change by
// the user lists the bills again.
void TF_Fretes_CTRC::buildFilters(QWidget* panel)
{
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(create<ui::Label>(QStringLiteral("Label_Empresa"), panel, QStringLiteral("Empresa")));
    DBLookupComboBox1 = create<LookupComboBox>(QStringLiteral("DBLookupComboBox1"), panel);
    // The company takes the room the other filters leave, in whatever language they are written.
    DBLookupComboBox1->setMinimumWidth(160);
    // Takes the box's preferred width from the 12 characters set below instead of the longest
    // company name, which could otherwise push the other filters out of the row. The stretch of 1
    // then gives it the spare width.
    DBLookupComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DBLookupComboBox1->setMinimumContentsLength(12);
    row->addWidget(DBLookupComboBox1, 1);
    row->addSpacing(12);
    row->addWidget(create<ui::Label>(QStringLiteral("Label_Periodo"), panel, QStringLiteral("Emissão de")));
    DaduriDateTimeEdit1 = create<DateTimeEdit>(QStringLiteral("DaduriDateTimeEdit1"), panel);
    row->addWidget(DaduriDateTimeEdit1);
    row->addWidget(create<ui::Label>(QStringLiteral("Label_Ate"), panel, QStringLiteral("até")));
    DaduriDateTimeEdit2 = create<DateTimeEdit>(QStringLiteral("DaduriDateTimeEdit2"), panel);
    row->addWidget(DaduriDateTimeEdit2);
    row->addSpacing(12);
    cbPendentes = create<ui::CheckBox>(QStringLiteral("cbPendentes"), panel, QStringLiteral("Pendentes"));
    cbImpressos = create<ui::CheckBox>(QStringLiteral("cbImpressos"), panel, QStringLiteral("Impressos"));
    cbCancelados = create<ui::CheckBox>(QStringLiteral("cbCancelados"), panel, QStringLiteral("Cancelados"));
    for (ui::CheckBox* box : {cbPendentes, cbImpressos, cbCancelados}) {
        // Ticked before the handler is assigned, so the initial tick cannot start a listing while
        // the screen is still being built.
        box->setChecked(true);
        box->onClick = [this](QObject*) { AtualizaConsulta(); };
        row->addWidget(box);
    }

    // Choosing another company keeps the dates already in the filters: periodoDaEmpresa runs only
    // in the constructor.
    DBLookupComboBox1->onChange = [this](QObject*) { AtualizaConsulta(); };
    DaduriDateTimeEdit1->onChange = [this](QObject*) { AtualizaConsulta(); };
    DaduriDateTimeEdit2->onChange = [this](QObject*) { AtualizaConsulta(); };
}

// Connects query, data source and grid in that order and adds the totals under the list. The
// columns named here must be among those billListSql selects.
void TF_Fretes_CTRC::buildGrid()
{
    auto source = std::make_unique<data::DataSource>();
    source->setDataSet(m_fretes);
    m_dsFretes = own(std::move(source), QStringLiteral("DS_Fretes"), QStringLiteral("TDataSource"));

    DBGrid1 = create<ui::DBGrid>(QStringLiteral("DBGrid1"), this);
    ui::setAlign(DBGrid1, ui::Align::Client);
    DBGrid1->setDataSource(m_dsFretes);
    DBGrid1->setReadOnly(true);
    // Several bills can go into one print run: Imprime and the plug-in work on the grid's selected
    // rows.
    DBGrid1->setMultiSelect(true);
    DBGrid1->addColumn(QStringLiteral("NUMERO_CTRC"), QStringLiteral("Número"), 70);
    DBGrid1->addColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 85);
    DBGrid1->addColumn(QStringLiteral("NOME_REMETENTE"), QStringLiteral("Remetente"), 220);
    DBGrid1->addColumn(QStringLiteral("NOME_DESTINATARIO"), QStringLiteral("Destinatário"), 220);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação"), 80);
    DBGrid1->addColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor do frete"), 100);
    DBGrid1->addColumn(QStringLiteral("PESO_FRETE"), QStringLiteral("Peso"), 100); // its largest weight whole, as the freight
    ui::GridCommands::attach(*DBGrid1);
    // The freight and the weight of the whole list and of the bills selected.
    Panel_Totais = new ui::GridTotals(*DBGrid1, {QStringLiteral("VALOR_TOTAL"), QStringLiteral("PESO_FRETE")}, this);
    ui::setAlign(Panel_Totais, ui::Align::Bottom);
}

// Sets the period to the first and last issue dates of the chosen company. Bills from 3 March to
// 20 May give exactly those two dates; a company without bills gets today at both ends.
void TF_Fretes_CTRC::periodoDaEmpresa()
{
    // Closed first, so that the open below runs the statement anew with the company just set.
    m_periodo->close();
    // An empty key converts to 0, so the query still gets a number.
    m_periodo->paramByName(QStringLiteral("Empresa")).setAsFloat(DBLookupComboBox1KeyValue().toDouble());
    m_periodo->open();
    // The dates are copied out of the fields before the query is closed.
    const QDate primeira = m_periodo->fieldByName(QStringLiteral("PRIMEIRA"))->asDateTime().date();
    const QDate ultima = m_periodo->fieldByName(QStringLiteral("ULTIMA"))->asDateTime().date();
    m_periodo->close();
    const QDate hoje = QDate::currentDate();
    // Each end falls back to today on its own when its date is not valid, as with the NULL of a
    // company that has no bills.
    setPeriodo(primeira.isValid() ? primeira : hoje, ultima.isValid() ? ultima : hoje);
}

// Imprime asks this same method whether anything is selected, so the check and the plug-in see one
// selection.
QList<data::Bookmark> TF_Fretes_CTRC::DBGrid1SelectedRows() const
{
    return DBGrid1->selectedRows();
}

// The key as the box holds it, untyped; periodoDaEmpresa converts it to a number itself.
QVariant TF_Fretes_CTRC::DBLookupComboBox1KeyValue() const
{
    return DBLookupComboBox1->keyValue();
}

// Like the other filter readers, asks the control at the moment of the call, so the answer can be
// newer than the rows listed.
bool TF_Fretes_CTRC::cbPendentesChecked() const
{
    return cbPendentes->isChecked();
}

bool TF_Fretes_CTRC::cbImpressosChecked() const
{
    return cbImpressos->isChecked();
}

bool TF_Fretes_CTRC::cbCanceladosChecked() const
{
    return cbCancelados->isChecked();
}

QDate TF_Fretes_CTRC::DaduriDateTimeEdit1Date() const
{
    return DaduriDateTimeEdit1->date();
}

QDate TF_Fretes_CTRC::DaduriDateTimeEdit2Date() const
{
    return DaduriDateTimeEdit2->date();
}

// The setters change the controls the way a user would, without refreshing at every step.
void TF_Fretes_CTRC::setEmpresa(int empresa)
{
    // The period is not worked out again for the new company; call setPeriodo when its dates
    // should change too.
    DBLookupComboBox1->setKeyValue(empresa);
}

// The first date must not be later than the second, or the statement's BETWEEN matches no bill.
// Nothing is swapped or checked here.
void TF_Fretes_CTRC::setPeriodo(const QDate& inicial, const QDate& final_)
{
    DaduriDateTimeEdit1->setDate(inicial);
    DaduriDateTimeEdit2->setDate(final_);
}

void TF_Fretes_CTRC::setSituacoes(bool pendentes, bool impressos, bool cancelados)
{
    // The three boxes' signals stay blocked until the method returns, so that no listing starts
    // with only some of them set. Call AtualizaConsulta afterwards to bring the list in line.
    const QSignalBlocker a(cbPendentes), b(cbImpressos), c(cbCancelados);
    cbPendentes->setChecked(pendentes);
    cbImpressos->setChecked(impressos);
    cbCancelados->setChecked(cancelados);
}

// Replaces the current selection, walking the whole list once. With 5 listed and 9 not, the
// numbers 5, 9, 9 select the bill 5 and return 9 a single time. An empty list of numbers just
// clears the selection.
QList<int> TF_Fretes_CTRC::selecionaConhecimentos(const QList<int>& numeros)
{
    const QSet<int> wanted(numeros.begin(), numeros.end());
    QSet<int> found;
    QList<data::Bookmark> bookmarks;
    DBGrid1->clearSelectedRows();
    // Fetched once before the walk: the field gives the value of whichever row the query stands
    // on.
    const data::Field* numeroCtrc = m_fretes->fieldByName(QStringLiteral("NUMERO_CTRC"));
    m_fretes->disableControls(); // the grid shows the walk's end only
    for (m_fretes->first(); !m_fretes->eof(); m_fretes->next()) {
        const int numero = int(numeroCtrc->asInteger());
        if (wanted.contains(numero)) {
            // Every matching row is kept, so bills that share a number are all selected.
            bookmarks.append(m_fretes->bookmark());
            found.insert(numero);
        }
    }
    // Returns to the first bill while the controls are still disabled, so that the grid comes back
    // at the top and not past the last row.
    m_fretes->first();
    m_fretes->enableControls();
    DBGrid1->selectBookmarks(bookmarks);
    QList<int> missing;
    // Goes through the numbers as given, not through the set, so the missing ones come back in the
    // caller's order and without repeats.
    for (int numero : numeros)
        if (!found.contains(numero) && !missing.contains(numero))
            missing.append(numero);
    return missing;
}

// Throws when the plug-in lacks the export and returns false when nothing is selected. True means
// that the export was called and returned, not that every bill was printed: resumoImpressao tells
// the outcome.
bool TF_Fretes_CTRC::Imprime(Layout layout)
{
    const PluginModule::ImpressaoFreteFn imprime =
        layout == Layout::Quelmar ? m_plugin.impressaoQuelmar() : m_plugin.impressaoOstrevin();
    if (!imprime)
        throw Exception(Catalogue::tr("O módulo carregado não oferece a impressão deste formulário."));
    if (DBGrid1SelectedRows().isEmpty()) {
        application().dialogs().messageBox(Catalogue::tr("Selecione os conhecimentos a imprimir."),
                                           ui::MessageIcon::Information, ui::MessageButtons::Ok);
        return false;
    }
    // Applied before every run because the two forms have their own offsets and applyPrintSettings
    // leaves Quelmar's in place; without this an Ostrevin print would use the wrong ones.
    m_settings.applyTo(*RDprint1, layout == Layout::Quelmar ? PrintSettings::Form::Quelmar : PrintSettings::Form::Ostrevin);
    // Another screen may have taken the reference, and cleared it on closing, since this one was
    // opened. The plug-in must find the screen whose button was pressed.
    F_Fretes_CTRC = this;
    // Passes the address of the global pointer, not the pointer itself, so the export reaches the
    // screen through one more indirection.
    imprime(&F_Fretes_CTRC);
    return true;
}

// An exception from Imprime passes straight through, so no summary of an earlier job is shown in
// its place.
void TF_Fretes_CTRC::imprimeEResume(Layout layout)
{
    if (!Imprime(layout))
        return;
    // Empty after a preview with nothing left out or cut, and then no message appears.
    const QString resumo = resumoImpressao();
    if (!resumo.isEmpty())
        application().dialogs().messageBox(resumo, ui::MessageIcon::Information, ui::MessageButtons::Ok);
}

namespace {

// Words the destination for the summary's first line. An empty target means the default queue for
// EscPQueue; the kinds not named here show their target as it was written.
QString destino(const PrintSettings& settings)
{
    using print::OutputKind;
    switch (settings.kind) {
    case OutputKind::Preview:
        return Catalogue::tr("visualização na tela");
    case OutputKind::EscPQueue:
        return settings.target.isEmpty() ? Catalogue::tr("fila de impressão padrão")
                                         : Catalogue::tr("fila de impressão %1").arg(settings.target);
    default:
        return settings.target;
    }
}

// A line of the summary: `one` and `many` are catalogue texts with the count as %1.
QString plural(int count, const char* one, const char* many)
{
    // Only 1 takes the singular, so 0 reads as a plural. QString::arg fills the lowest marker
    // left, here %1, which leaves a %2 in the text for the caller: resumoImpressao puts the
    // destination there.
    return Catalogue::tr(count == 1 ? one : many).arg(count);
}

} // namespace

// Counts one bill for each page of the last job. Three pages sent to the default queue with one
// bill cancelled by the user give two lines: "3 conhecimentos impressos em fila de impressão
// padrão" and "1 cancelado pelo usuário".
QString TF_Fretes_CTRC::resumoImpressao() const
{
    const print::PrintDocument& job = RDprint1->lastJob();
    const int impressos = int(job.pages.size());
    // The preview was the answer itself, unless something was left out.
    if (m_settings.kind == print::OutputKind::Preview && job.cancelled == 0 && job.skipped == 0 && job.cut.isEmpty())
        return {};
    // This line is there even for zero pages, while the lines below appear only when their count
    // is above zero.
    QStringList linhas{plural(impressos, QT_TRANSLATE_NOOP("VORNE", "%1 conhecimento impresso em %2"),
                              QT_TRANSLATE_NOOP("VORNE", "%1 conhecimentos impressos em %2"))
                           .arg(destino(m_settings))};
    if (job.cancelled > 0)
        linhas << plural(job.cancelled, QT_TRANSLATE_NOOP("VORNE", "%1 cancelado pelo usuário"),
                         QT_TRANSLATE_NOOP("VORNE", "%1 cancelados pelo usuário"));
    if (job.skipped > 0)
        linhas << plural(job.skipped, QT_TRANSLATE_NOOP("VORNE", "%1 conhecimento cancelado não impresso"),
                         QT_TRANSLATE_NOOP("VORNE", "%1 conhecimentos cancelados não impressos"));
    if (!job.cut.isEmpty())
        linhas << plural(int(job.cut.size()), QT_TRANSLATE_NOOP("VORNE", "%1 campo cortado para caber no seu quadro do formulário"),
                         QT_TRANSLATE_NOOP("VORNE", "%1 campos cortados para caber nos seus quadros do formulário"));
    return linhas.join(u'\n');
}

// Keeps a copy for later prints and sets RDprint1 at once with Quelmar's offsets; Imprime sets it
// again for the form it prints.
void TF_Fretes_CTRC::applyPrintSettings(const PrintSettings& settings)
{
    m_settings = settings;
    settings.applyTo(*RDprint1, PrintSettings::Form::Quelmar);
}

// Needs no screen, and the positions are fixed for each form. Marks may share their first number
// when their ranges stay apart: on Quelmar, 36 has Transportadora from 10 to 70 and Motorista from
// 78 to 130.
QList<print::DotMatrixPrinter::AlignmentMark> TF_Fretes_CTRC::alignmentMarks(Layout layout)
{
    if (layout == Layout::Quelmar)
        return {{6, 86, 90, QStringLiteral("CFOP")},           {8, 83, 100, QStringLiteral("Data")},
                {10, 11, 70, QStringLiteral("Remetente")},     {17, 11, 70, QStringLiteral("Destinatário")},
                {28, 1, 27, QStringLiteral("Natureza")},       {32, 84, 94, QStringLiteral("Total")},
                {36, 10, 70, QStringLiteral("Transportadora")}, {36, 78, 130, QStringLiteral("Motorista")}};
    return {{3, 120, 125, QStringLiteral("Número")},      {8, 12, 75, QStringLiteral("Remetente")},
            {8, 81, 135, QStringLiteral("Destinatário")}, {17, 24, 57, QStringLiteral("Pagamento")},
            {20, 84, 94, QStringLiteral("Total")},        {23, 3, 24, QStringLiteral("Natureza")},
            {28, 6, 130, QStringLiteral("Observação")}};
}

// The window starts from the settings in force, and cancelling it changes nothing, neither the
// file nor the printer. Confirmed choices are saved first and then applied, so the next print uses
// them without reopening the screen.
void TF_Fretes_CTRC::ConfiguraImpressao()
{
    PrintSettingsDialog dialog(m_settings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrintSettings chosen = dialog.settings();
    chosen.save(*hostSettings());
    applyPrintSettings(chosen);
}

} // namespace vorne::host
