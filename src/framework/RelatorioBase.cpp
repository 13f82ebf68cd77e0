/*
 * Builds the fixed page header and footer of a report from a design record, binds the report to a
 * dataset and produces its output. The constructor only places items; setDataSet then wraps the
 * dataset in a record source, and layout walks it to make the document. Both exportPdf and preview
 * go through layout, so the dataset's position is put back for either of them. IdentificaListagem
 * may be called before output to add a summary band and to change how the page number is shown.
 */
#include "framework/RelatorioBase.h"

#include "core/Catalogue.h"
#include "datamodule/SharedServices.h"
#include "framework/DataSetRecordSource.h"
#include "framework/ReportPreviewForm.h"

#include "data/DataSet.h"
#include "report/ReportPainting.h"
#include "ui/Application.h"
#include "ui/ListTotals.h"

#include <algorithm>
#include <cmath>

using namespace vorne;
using namespace vorne::report;

namespace {

// The families are listed in order of preference: Qt takes the first one installed, and the
// sans-serif hint guides the choice when none is.
QFont fonte(const QStringList& familias, int pontos, bool negrito = false)
{
    QFont font;
    font.setFamilies(familias);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pontos);
    font.setBold(negrito);
    return font;
}

const QStringList kArial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

ReportLabel& rotulo(ReportBand& band, const QString& name, const QString& caption, qreal left, qreal top)
{
    auto& label = band.addItem<ReportLabel>(name, caption);
    label.setFont(fonte(kArial, 10));
    label.setGeometry({left, top, 60, 17});
    return label;
}

// Leaves the dataset on the record it was on, with its controls quiet meanwhile.
class PosicaoGuardada {
public:
    // A null or closed dataset is stored as null, which turns both the constructor and the
    // destructor into no-ops.
    explicit PosicaoGuardada(data::DataSet* dataSet) : m_dataSet(dataSet && dataSet->active() ? dataSet : nullptr)
    {
        if (!m_dataSet)
            return;
        m_bookmark = m_dataSet->bookmark();
        m_dataSet->disableControls();
    }
    ~PosicaoGuardada()
    {
        if (!m_dataSet)
            return;
        // The bookmark is checked first, because the record it marks may no longer be there after
        // the walk. Controls are enabled last, so they do not follow the jump back.
        if (m_bookmark && m_dataSet->bookmarkValid(m_bookmark))
            m_dataSet->gotoBookmark(m_bookmark);
        m_dataSet->enableControls();
    }
    PosicaoGuardada(const PosicaoGuardada&) = delete;
    PosicaoGuardada& operator=(const PosicaoGuardada&) = delete;

private:
    data::DataSet* m_dataSet;
    data::Bookmark m_bookmark = 0;
};

} // namespace

RelatorioBase::RelatorioBase(const Desenho& desenho)
{
    m_report.setFirstPageHeader(true);
    m_report.setLastPageFooter(true);
    m_report.setPrintIfEmpty(desenho.imprimeVazio);
    // Positions on the right are worked out from this width, so the design holds for whatever band
    // width the report has.
    const qreal largura = m_report.bandWidth();

    QRBand2 = &m_report.addBand(BandType::PageHeader, QStringLiteral("QRBand2"), 56);
    QRImage1 = &QRBand2->addItem<ReportImage>(QStringLiteral("QRImage1"));
    QRImage1->setGeometry({0, 4, 146, 47});
    QRImage1->setStretch(true);
    QRLabel1 = &QRBand2->addItem<ReportLabel>(QStringLiteral("QRLabel1"), desenho.titulo);
    QRLabel1->setFont(fonte(desenho.fontesTitulo, 14));
    QRLabel1->setGeometry({largura - 200, 16, 200, 24});
    QRLabel1->setAlignment(Qt::AlignRight);
    QRLabel1->setAlignToBand(true);
    QRShape1 = &QRBand2->addItem<ReportShape>(QStringLiteral("QRShape1"), ReportShape::Kind::HorizontalLine);
    // Top 51 plus height 5 ends exactly at the band's height of 56.
    QRShape1->setGeometry({0, 51, largura, 5});

    QRBand4 = &m_report.addBand(BandType::PageFooter, QStringLiteral("QRBand4"), desenho.alturaRodape);
    m_linhaRodape = &QRBand4->addItem<ReportShape>(desenho.nomeLinhaRodape, ReportShape::Kind::HorizontalLine);
    m_linhaRodape->setGeometry({0, 0, largura, 5});
    QRLabel4 = &rotulo(*QRBand4, QStringLiteral("QRLabel4"), desenho.sistema, 0, 10);
    QRLabel4->setAlignToBand(desenho.sistemaAlinhadoAFaixa);
    QRLabel5 = &rotulo(*QRBand4, QStringLiteral("QRLabel5"), Catalogue::tr("Emissão:"), desenho.esquerdaEmissao, 10);
    QRSysData1 = &QRBand4->addItem<ReportSysData>(QStringLiteral("QRSysData1"), ReportSysData::Kind::DateTime);
    QRSysData1->setFont(fonte(kArial, 10));
    // The date follows "Emissão:" after a blank, whatever font stands in for the designed one.
    const qreal aposRotulo = desenho.esquerdaEmissao + reportFontMetrics(QRLabel5->font()).horizontalAdvance(
                                                            QRLabel5->caption() + QLatin1Char(' '));
    // The later of two positions wins. With the label at 300 and its text 55.3 wide, the text ends
    // at 355.3, rounded up to 356; a designed position of 350 gives way to 356, while one of 370
    // is kept.
    QRSysData1->setGeometry({std::max(desenho.esquerdaDataHora, std::ceil(aposRotulo)), 10, desenho.larguraDataHora, 17});
    QRLabel6 = &rotulo(*QRBand4, QStringLiteral("QRLabel6"), Catalogue::tr("Página:"), desenho.esquerdaPagina, 10);
    QRSysData2 = &QRBand4->addItem<ReportSysData>(QStringLiteral("QRSysData2"), ReportSysData::Kind::PageNumber);
    QRSysData2->setFont(fonte(kArial, 10));
    QRSysData2->setGeometry({desenho.esquerdaNumeroPagina, 10, largura - desenho.esquerdaNumeroPagina, 17});
    QRSysData2->setAlignment(Qt::AlignRight);
}

RelatorioBase::~RelatorioBase() = default;

void RelatorioBase::setDataSet(data::DataSet* dataSet)
{
    m_dataSet = dataSet;
    // A null dataset leaves the report without a record source.
    m_source = dataSet ? std::make_unique<DataSetRecordSource>(*dataSet) : nullptr;
    m_report.setRecordSource(m_source.get());
}

void RelatorioBase::IdentificaListagem(const QString& filtro, qint64 registros, const QString& usuario)
{
    // The band and its three labels are added on the first call only; later calls just replace the
    // captions, so a report can be identified again without growing a second summary.
    if (!QRBandResumo) {
        QRBandResumo = &m_report.addBand(BandType::Summary, QStringLiteral("QRBandResumo"), 60);
        const auto linha = [this](const QString& nome, qreal topo) {
            auto& label = QRBandResumo->addItem<ReportLabel>(nome);
            label.setFont(fonte(kArial, 8));
            label.setAutoSize(false);
            label.setGeometry({0, topo, m_report.bandWidth(), 16});
            return &label;
        };
        // Each line is 16 high, so tops of 6, 22 and 38 stack without overlap and end at 54,
        // inside the band's 60.
        QRLabelFiltro = linha(QStringLiteral("QRLabelFiltro"), 6);
        QRLabelRegistros = linha(QStringLiteral("QRLabelRegistros"), 22);
        QRLabelUsuario = linha(QStringLiteral("QRLabelUsuario"), 38);
    }
    // Line breaks and runs of blanks become single blanks, so a filter typed over several lines
    // fits the one-line label. A filter of blanks alone counts as none.
    const QString criterio = QString(filtro).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    QRLabelFiltro->setCaption(criterio.isEmpty() ? Catalogue::tr("Sem filtro") : Catalogue::tr("Filtro: %1").arg(criterio));
    QRLabelRegistros->setCaption(ui::recordCountText(registros));
    QRLabelUsuario->setCaption(Catalogue::tr("Usuário: %1").arg(usuario));
    // "X de Y" right after "Página:", wherever the page's orientation put it.
    QRSysData2->setKind(ReportSysData::Kind::PageNumberOfCount);
    // Measured from the label's own font and caption. A label at 600 whose text and blank take 50
    // puts the number at 650, and the number's box then runs to the band's right edge.
    const qreal depois = QRLabel6->left()
                         + reportFontMetrics(QRLabel6->font()).horizontalAdvance(QRLabel6->caption() + QLatin1Char(' '));
    QRSysData2->setGeometry({depois, QRSysData2->top(), m_report.bandWidth() - depois, QRSysData2->height()});
    QRSysData2->setAlignment(Qt::AlignLeft);
}

void RelatorioBase::CarregaLogotipo()
{
    // The tag marks that the logo was already asked for. A disabled image returns before the tag
    // is set, so enabling it later still loads the logo.
    if (!QRImage1->isEnabled() || QRImage1->tag() != 0)
        return;
    // Set before the read, so a failed read is not repeated on later calls.
    QRImage1->setTag(1);
    // LogotipoEmpresa gives nothing on any failure: the header then prints without a picture.
    QRImage1->setImage(datamodule::LogotipoEmpresa().value_or(QImage()));
}

ReportDocument RelatorioBase::layout()
{
    // Must live until the layout is done: its destructor runs after the document is built and also
    // when the layout throws.
    PosicaoGuardada posicao(m_dataSet);
    return m_report.layout();
}

void RelatorioBase::exportPdf(const QString& path)
{
    layout().exportPdf(path);
}

ui::ModalResult RelatorioBase::preview(ui::Application& application)
{
    // The document is complete, and the dataset back on its record, before the window opens; the
    // preview does not read the dataset.
    vorne::framework::ReportPreviewForm form(application, layout());
    form.setCaption(QRLabel1->caption());
    return form.showModal();
}
