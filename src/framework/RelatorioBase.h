#pragma once
// What the two report templates share: an A4 portrait report (10 mm margins, first-page header,
// last-page footer) with the page header (company logo, title, a line) and the page footer
// (system line, issue date and time, page number), the dataset it prints, and its outputs: a
// laid-out document, a PDF file and the modal preview window. The templates differ only in
// their design (fonts, texts, positions), given to the constructor.
//
// The logo is read through LogotipoEmpresa once per report object, when it is first printed.
// Printing walks the dataset's records; its current record is put back afterwards.
#include "report/Report.h"
#include "report/ReportImage.h"
#include "report/ReportShape.h"
#include "report/ReportTextItem.h"
#include "ui/Events.h"

#include <memory>

namespace vorne::data {
class DataSet;
}
namespace vorne::ui {
class Application;
}
class DataSetRecordSource;

class RelatorioBase {
public:
    // How a template draws its page header and footer.
    struct Desenho {
        QString titulo;
        QStringList fontesTitulo;
        qreal alturaRodape;
        QString sistema;
        bool sistemaAlinhadoAFaixa;
        QString nomeLinhaRodape;
        qreal esquerdaEmissao;
        qreal esquerdaDataHora;
        qreal larguraDataHora;
        qreal esquerdaPagina;
        qreal esquerdaNumeroPagina;
        bool imprimeVazio;
    };

    virtual ~RelatorioBase();
    RelatorioBase(const RelatorioBase&) = delete;
    RelatorioBase& operator=(const RelatorioBase&) = delete;

    virtual QString className() const = 0;

    vorne::report::Report& QuickRep() { return m_report; }
    const vorne::report::Report& QuickRep() const { return m_report; }
    bool isPortrait() const { return m_report.pageSetup().isPortrait(); }

    vorne::data::DataSet* DataSet() const { return m_dataSet; }
    void setDataSet(vorne::data::DataSet* dataSet);

    // Lays the report out over the dataset's records.
    vorne::report::ReportDocument layout();
    void exportPdf(const QString& path);
    // What a listing says of itself, under its rows: the filter in force (none: "Sem filtro"), the
    // number of rows and who printed it; the footer's page number becomes "X de Y".
    void IdentificaListagem(const QString& filtro, qint64 registros, const QString& usuario);

    // The preview window, maximised and zoomed to fit, shown modally.
    vorne::ui::ModalResult preview(vorne::ui::Application& application);

    // Page header.
    vorne::report::ReportBand* QRBand2;
    vorne::report::ReportImage* QRImage1;
    vorne::report::ReportLabel* QRLabel1;
    vorne::report::ReportShape* QRShape1;
    // Page footer.
    vorne::report::ReportBand* QRBand4;
    vorne::report::ReportLabel* QRLabel4;
    vorne::report::ReportLabel* QRLabel5;
    vorne::report::ReportSysData* QRSysData1;
    vorne::report::ReportLabel* QRLabel6;
    vorne::report::ReportSysData* QRSysData2;
    // Under the rows (IdentificaListagem only).
    vorne::report::ReportBand* QRBandResumo = nullptr;
    vorne::report::ReportLabel* QRLabelFiltro = nullptr;
    vorne::report::ReportLabel* QRLabelRegistros = nullptr;
    vorne::report::ReportLabel* QRLabelUsuario = nullptr;

protected:
    explicit RelatorioBase(const Desenho& desenho);

    // The footer's top line (named by the template).
    vorne::report::ReportShape* linhaRodape() const { return m_linhaRodape; }
    // Puts the company logo in QRImage1 the first time it is asked for.
    void CarregaLogotipo();

private:
    vorne::report::Report m_report;
    vorne::data::DataSet* m_dataSet = nullptr;
    std::unique_ptr<DataSetRecordSource> m_source;
    vorne::report::ReportShape* m_linhaRodape;
};
