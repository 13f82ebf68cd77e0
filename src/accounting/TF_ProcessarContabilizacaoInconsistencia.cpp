/*
 * Builds a read-only screen that lists accounting inconsistencies in a grid with a row count, and
 * prints the same query as a paged report. The constructor makes the query and its data source
 * first, because the grid binds to the source and the report reads from the query. It does not
 * open the query; the total follows the data source's change signal. Company and period are read
 * once, at the end of construction, and copied into the report header by its beforePrint hook. The
 * print button lays the report out and passes the document to a replaceable function.
 */
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"

#include "datamodule/SharedServices.h"
#include "framework/DataSetRecordSource.h"
#include "framework/TcxGridDBTableView.h"

#include "core/Catalogue.h"
#include "core/FormatSettings.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "lang/WindowTranslator.h"
#include "report/ReportDocument.h"
#include "report/ReportShape.h"
#include "report/ReportTextItem.h"
#include "ui/AlignLayout.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

#include <QHeaderView>
#include <QPrinter>
#include <array>

using namespace vorne;
using namespace vorne::report;

vorne::GlobalRef<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {

// The caption holds accented UTF-8 text and is converted with fromUtf8; name and field are plain
// ASCII and go through QLatin1String.
struct Coluna {
    const char* name;
    const char* caption;
    const char* field;
    int width; // 0: the rest of the grid
};

// The last column shows DESCRICAO, which the statement cuts to 250 characters, while the report
// prints the whole DESCRICAO_ERRO. The entry with width 0 has to stay last, because it is the
// header's last section that stretches.
const std::array<Coluna, 6> kColunas{{
    {"cxGrid1DBTableView1CODIGO_EMPRESA", "Empresa", "CODIGO_EMPRESA", 76},
    {"cxGrid1DBTableView1DATA", "Data", "DATA", 74},
    {"cxGrid1DBTableView1CHAVE", "Chave", "CHAVE", 69},
    {"cxGrid1DBTableView1ESPECIE", "Espécie", "ESPECIE", 126},
    {"cxGrid1DBTableView1DOCUMENTO", "Documento", "DOCUMENTO", 146},
    {"cxGrid1DBTableView1DESCRICAO", "Descrição", "DESCRICAO", 0},
}};

// Columns of the printed list: caption in the header band, field in the detail band.
struct ColunaRelatorio {
    const char* caption;
    const char* field;
    qreal left;
    qreal width;
    bool right; // right-aligned
};

// Each left edge follows from the column before it: Data starts at 68 and is 76 wide, so it ends
// at 144, and Chave starts 4 further on at 148. Right-aligned columns leave 8 instead, as from 60
// to 68. Changing one width means moving the columns after it. The captions are only marked for
// translation here; buildReport looks them up.
const std::array<ColunaRelatorio, 6> kColunasRelatorio{{
    {QT_TRANSLATE_NOOP("VORNE", "Empresa"), "CODIGO_EMPRESA", 0, 60, true},
    {QT_TRANSLATE_NOOP("VORNE", "Data"), "DATA", 68, 76, false},
    {QT_TRANSLATE_NOOP("VORNE", "Chave"), "CHAVE", 148, 62, true},
    {QT_TRANSLATE_NOOP("VORNE", "Espécie"), "ESPECIE", 218, 100, false},
    {QT_TRANSLATE_NOOP("VORNE", "Documento"), "DOCUMENTO", 322, 100, false},
    {QT_TRANSLATE_NOOP("VORNE", "Descrição"), "DESCRICAO_ERRO", 426, 0, false},
}};

// The families are tried in order, and the sans-serif hint guides the choice when none of them is
// installed.
QFont arial(int points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Returns the item added to the band by reference, so the caller can adjust it further or, as
// buildReport does for the company and period, keep its address.
ReportLabel& rotulo(ReportBand& band, const QString& name, const QString& caption, const QRectF& geometry,
                    bool bold = false)
{
    auto& label = band.addItem<ReportLabel>(name, caption);
    label.setFont(arial(8, bold));
    label.setGeometry(geometry);
    return label;
}

// The rule sits in a box 4 units high. In the header, the one at 74 ends at 78, just above the
// column captions at 79, and the one at 96 ends at 100, inside the band's 102.
ReportShape& linha(ReportBand& band, const QString& name, qreal top, qreal width)
{
    auto& shape = band.addItem<ReportShape>(name, ReportShape::Kind::HorizontalLine);
    shape.setGeometry({0, top, width, 4});
    return shape;
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::Application& application)
    : TF_Single_Form5(application)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setCaption(QStringLiteral("Inconsistências Contábeis"));
    setClientSize(885, 560);

    auto query = std::make_unique<data::Query>();
    query->setDatabaseName(datamodule::kDataBase);
    query->sql().setText(accounting::kSQLInconsistencias.toString());
    query->setFetchBlock(0); // read whole: its footer gives the total of inconsistencies
    // The unique_ptr is empty after this move, so the lines below reach the query through the
    // member.
    Q_Inconsistencia = own(std::move(query), QStringLiteral("Q_Inconsistencia"), QStringLiteral("TQuery"));
    auto source = std::make_unique<data::DataSource>();
    source->setDataSet(Q_Inconsistencia);
    DS_Inconsistencia = own(std::move(source), QStringLiteral("DS_Inconsistencia"), QStringLiteral("TDataSource"));

    ToolButton1 = create<ui::ToolButton>(QStringLiteral("ToolButton1"), ToolBar1);
    B_Imprime = create<ui::SpeedButton>(QStringLiteral("B_Imprime"), ToolBar1, QStringLiteral("&Imprime"),
                                        QStringLiteral("Imprimir o relatório"));
    B_Imprime->setFixedSize(65, 26);
    B_Imprime->onClick = [this](QObject* sender) { B_ImprimeClick(sender); };

    buildGrid();
    buildReport();

    // B_ImprimeClick calls this without testing it, so a replacement must be a callable function;
    // an empty one would throw std::bad_function_call. The printer is made for each print and not
    // kept.
    Impressora = [](const ReportDocument& document) {
        QPrinter printer(QPrinter::HighResolution);
        document.print(printer);
    };
    FormCreate();
}

// Defined here, where DataSetRecordSource is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::buildGrid()
{
    cxGrid1 = create<ui::Panel>(QStringLiteral("cxGrid1"), this);
    ui::setAlign(cxGrid1, ui::Align::Client);
    cxGrid1DBTableView1 = create<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"), cxGrid1);
    cxGrid1DBTableView1->setDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->setReadOnly(true);
    for (const Coluna& c : kColunas) {
        // A width of 0 in the table becomes -1 here, and the stretched last section set below
        // gives that column the remaining space.
        ui::Column* column = cxGrid1DBTableView1->addColumn(QLatin1String(c.field), QString::fromUtf8(c.caption),
                                                            c.width > 0 ? c.width : -1);
        column->setObjectName(QLatin1String(c.name));
        column->setTitleAlignment(Qt::AlignCenter);
    }
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    ui::setAlign(cxGrid1DBTableView1, ui::Align::Client);

    // The view's footer: the row count under the "Empresa" column.
    cxGrid1DBTableView1Total = create<ui::Label>(QStringLiteral("cxGrid1DBTableView1Total"), cxGrid1);
    cxGrid1DBTableView1Total->setProperty(lang::kTranslatedByProgram, true); // a figure
    cxGrid1DBTableView1Total->setFixedHeight(20);
    cxGrid1DBTableView1Total->setIndent(4);
    ui::setAlign(cxGrid1DBTableView1Total, ui::Align::Bottom);
    // The direct call after the connection sets the first caption, since no change signal has
    // arrived yet and the closed query counts as 0 rows.
    connect(DS_Inconsistencia, &data::DataSource::dataChanged, this, [this] { updateTotal(); });
    updateTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::buildReport()
{
    Relatorio.pageSetup().setPaper(QPageSize::A4);
    Relatorio.pageSetup().setMarginsMm({6.35, 6.35, 6.35, 19.05});
    // Taken after the paper and margins are set, because the positions below are measured from
    // this width.
    const qreal largura = Relatorio.bandWidth();

    ReportBand& cabecalho = Relatorio.addBand(BandType::PageHeader, QStringLiteral("ppHeaderBand1"), 102);
    auto& titulo = cabecalho.addItem<ReportLabel>(QStringLiteral("ppLabel1"),
                                                  Catalogue::tr("Relação Inconsistências Contabilização"));
    titulo.setFont(arial(14, true));
    titulo.setGeometry({largura - 400, 4, 400, 24});
    titulo.setAlignment(Qt::AlignRight);
    titulo.setAlignToBand(true);
    rotulo(cabecalho, QStringLiteral("ppLabel2"), Catalogue::tr("Empresa:"), {0, 38, 56, 16}, true);
    // The dash holds the place until RelatorioBeforePrint writes the company name; the period
    // label below works the same way.
    pplbEmpresa = &rotulo(cabecalho, QStringLiteral("pplbEmpresa"), QStringLiteral("-"), {60, 38, largura - 60, 16});
    rotulo(cabecalho, QStringLiteral("ppLabel3"), Catalogue::tr("Período:"), {0, 56, 56, 16}, true);
    pplbPeriodo = &rotulo(cabecalho, QStringLiteral("pplbPeriodo"), QStringLiteral("-"), {60, 56, largura - 60, 16});
    linha(cabecalho, QStringLiteral("ppLine1"), 74, largura);
    linha(cabecalho, QStringLiteral("ppLine2"), 96, largura);

    ReportBand& detalhe = Relatorio.addBand(BandType::Detail, QStringLiteral("ppDetailBand1"), 18);
    int n = 0;
    // One pass puts the caption in the header and the field in the detail band with the same left
    // and width, which keeps them lined up. The counter starts at 1, giving names such as
    // ppLabelColuna1 and ppDBText1.
    for (const ColunaRelatorio& c : kColunasRelatorio) {
        ++n;
        // Only the description has width 0, so it runs from 426 to the right edge of the band.
        const qreal width = c.width > 0 ? c.width : largura - c.left;
        auto& caption = rotulo(cabecalho, QStringLiteral("ppLabelColuna%1").arg(n),
                               Catalogue::translated(QString::fromUtf8(c.caption)), {c.left, 79, width, 16}, true);
        caption.setAutoSize(false);
        auto& campo = detalhe.addItem<ReportDataText>(QStringLiteral("ppDBText%1").arg(n), QLatin1String(c.field));
        campo.setFont(arial(8));
        campo.setGeometry({c.left, 1, width, 16});
        campo.setAutoSize(false);
        if (c.right) {
            caption.setAlignment(Qt::AlignRight);
            campo.setAlignment(Qt::AlignRight);
        } else {
            campo.setAlignment(Qt::AlignLeft);
        }
        if (c.width == 0) { // the description, whole, growing the band
            campo.setWordWrap(true);
            campo.setStretch(true);
        }
    }

    ReportBand& rodape = Relatorio.addBand(BandType::PageFooter, QStringLiteral("ppFooterBand1"), 30);
    rotulo(rodape, QStringLiteral("ppLabel4"), QStringLiteral("Vorne - Sistemas Corporativos - RB"), {0, 10, 260, 16});
    linha(rodape, QStringLiteral("ppLine3"), 2, largura);
    rotulo(rodape, QStringLiteral("ppLabel5"), QStringLiteral("Emissão:"), {300, 10, 50, 16});
    auto& emissao = rodape.addItem<ReportSysData>(QStringLiteral("ppSystemVariable1"), ReportSysData::Kind::DateTime);
    emissao.setFont(arial(8));
    emissao.setGeometry({352, 10, 140, 16});
    // This label is 36 wide and starts 70 from the right edge, so it ends exactly where the page
    // number's 34-wide box begins.
    rotulo(rodape, QStringLiteral("ppLabel6"), QStringLiteral("Pag.:"), {largura - 70, 10, 36, 16});
    auto& pagina = rodape.addItem<ReportSysData>(QStringLiteral("ppSystemVariable2"), ReportSysData::Kind::PageNumber);
    pagina.setFont(arial(8));
    pagina.setGeometry({largura - 34, 10, 34, 16});
    pagina.setAlignment(Qt::AlignRight);
    pagina.setAutoSize(false);

    // The report is given a raw pointer, so the record source is kept in a member that outlives
    // this method.
    Q_Relatorio = std::make_unique<DataSetRecordSource>(*Q_Inconsistencia);
    Relatorio.setRecordSource(Q_Relatorio.get());
    Relatorio.beforePrint = [this](Report&) { RelatorioBeforePrint(); };
}

// The heading values are fixed here, so a company change while the screen is open does not alter
// them. Both ends of the period come from the server clock through two separate queries, and they
// are the same day unless midnight falls between the reads.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = datamodule::NomeEmpresa(datamodule::EmpresaAtual().toDouble());
    const QDateTime inicio = datamodule::DataHoraServidor();
    const QDateTime fim = datamodule::DataHoraServidor();
    sPeriodoContabil = dateToStr(inicio.date()) + QStringLiteral(" a ") + dateToStr(fim.date());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    // The layout is made again on each click, so the print follows the query's current rows.
    Impressora(Relatorio.layout());
}

// Needs the label pointers set by buildReport and the strings saved by FormCreate; both are ready
// once the constructor ends.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa->setCaption(sEmpresaContabil);
    pplbPeriodo->setCaption(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::updateTotal()
{
    // Designed as "Total:,0": the count with thousand separators.
    const int rows = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    cxGrid1DBTableView1Total->setCaption(formatFloat(QStringLiteral("Total:#,##0"), rows));
}
