#pragma once
// Building a listing from the columns of a grid: each column becomes a bold title on the column
// header band and a data text on the detail band, 10 pixels to the right of the previous one.
// The first column that overflows a portrait page turns the page landscape (the footer items
// follow the right edge, 328 pixels further); a column that does not fit even then is left out.
#include <QFont>
#include <QString>

class RelatorioBase;
namespace vorne::report {
class ReportBand;
}

struct ColunaListagem {
    QString titulo;
    QString campo;
    int largura;
    Qt::Alignment alinhamentoTitulo;
    Qt::Alignment alinhamento;
};

class ColunasListagem {
public:
    ColunasListagem(RelatorioBase& relatorio, vorne::report::ReportBand& cabecalho,
                    vorne::report::ReportBand& detalhe);

    // False when the column was left out.
    bool adiciona(const ColunaListagem& coluna);

private:
    RelatorioBase& m_relatorio;
    vorne::report::ReportBand& m_cabecalho;
    vorne::report::ReportBand& m_detalhe;
    QFont m_fonte;
    int m_numero = 0;
};
