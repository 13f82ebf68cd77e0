/*
 * Lays out a listing column by column, adding a title and a data text at the same horizontal place
 * on two bands. Each call starts from the right edge of the titles already placed, so columns must
 * be added in print order, and may turn the whole report landscape.
 */
#include "framework/ColunasListagem.h"

#include "framework/RelatorioBase.h"

using namespace vorne::report;

namespace {

// How far the footer items move when the page turns landscape.
constexpr qreal kDeslocamentoPaisagem = 328;
constexpr qreal kEspaco = 10;

// The first column starts at 1. After titles that end at 81, the next one starts at 91.
qreal proximaEsquerda(const ReportBand& band)
{
    return band.items().empty() ? 1 : band.itemsRight() + kEspaco;
}

} // namespace

ColunasListagem::ColunasListagem(RelatorioBase& relatorio, ReportBand& cabecalho, ReportBand& detalhe)
    : m_relatorio(relatorio), m_cabecalho(cabecalho), m_detalhe(detalhe)
{
    m_fonte.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    m_fonte.setStyleHint(QFont::SansSerif);
    m_fonte.setPointSize(8);
}

bool ColunasListagem::adiciona(const ColunaListagem& coluna)
{
    // The number also grows for a column that is then left out, so item names do not repeat.
    ++m_numero;
    const qreal esquerda = proximaEsquerda(m_cabecalho);
    auto& titulo = m_cabecalho.addItem<ReportLabel>(QStringLiteral("QRLabelColuna%1").arg(m_numero), coluna.titulo);
    QFont negrito = m_fonte;
    negrito.setBold(true);
    titulo.setFont(negrito);
    titulo.setAutoSize(false);
    titulo.setGeometry({esquerda, 2, qreal(coluna.largura), m_cabecalho.height() - 4});
    titulo.setAlignment(coluna.alinhamentoTitulo);

    auto& dado = m_detalhe.addItem<ReportDataText>(QStringLiteral("QRDBTextColuna%1").arg(m_numero), coluna.campo);
    dado.setFont(m_fonte);
    dado.setAutoSize(false);
    dado.setGeometry({titulo.left(), 1, titulo.width(), m_detalhe.height() - 2});
    dado.setAlignment(coluna.alinhamento);

    Report& report = m_relatorio.QuickRep();
    // The portrait test lets the page turn, and the footer items shift, only once.
    if (dado.right() > report.bandWidth() && report.pageSetup().isPortrait()) {
        report.pageSetup().setOrientation(QPageLayout::Landscape);
        for (ReportItem* item : {static_cast<ReportItem*>(m_relatorio.QRLabel5), static_cast<ReportItem*>(m_relatorio.QRSysData1),
                                 static_cast<ReportItem*>(m_relatorio.QRLabel6), static_cast<ReportItem*>(m_relatorio.QRSysData2)})
            item->setLeft(item->left() + kDeslocamentoPaisagem);
    }
    // The band width is read again, as the page may just have turned. Both items go, so that the
    // next column starts from the same place.
    if (dado.right() > report.bandWidth()) {
        m_cabecalho.removeItem(titulo);
        m_detalhe.removeItem(dado);
        return false;
    }
    return true;
}
