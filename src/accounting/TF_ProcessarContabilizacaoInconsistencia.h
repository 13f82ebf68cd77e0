#pragma once
// The accounting inconsistencies the online accounting check recorded, listed in a grid with a
// row count and printed as a report headed by the company and the period. The message window
// creates it for one refused operation, opens Q_Inconsistencia, shows it only when rows exist and
// releases it; the rows themselves are recorded and deleted by the message window, never here.
#include "core/GlobalRef.h"
#include "framework/TF_Single_Form5.h"

#include "report/Report.h"

#include <QPointer>
#include <QStringView>
#include <functional>
#include <memory>

namespace vorne::accounting {
// The statement of Q_Inconsistencia, by name (the statement tests run this very text).
inline constexpr QStringView kSQLInconsistencias = u"select i.*,\r\n"
                                                   u"       substr(i.descricao_erro, 1, 250) descricao\r\n"
                                                   u"  from vorne_fis.inconsistencia_contabilizacao i\r\n"
                                                   u"order by i.data,\r\n"
                                                   u"         i.especie";
} // namespace vorne::accounting

namespace vorne::data {
class DataSource;
class Query;
} // namespace vorne::data
namespace vorne::report {
class ReportDocument;
class ReportLabel;
} // namespace vorne::report
namespace vorne::ui {
class Label;
class Panel;
class SpeedButton;
class ToolButton;
} // namespace vorne::ui
class DataSetRecordSource;
class TcxGridDBTableView;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Reads the company and the server date: a failure there leaves no screen.
    explicit TF_ProcessarContabilizacaoInconsistencia(vorne::ui::Application& application);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    QString className() const override { return QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"); }

    void FormCreate();
    void B_ImprimeClick(QObject* sender);
    void RelatorioBeforePrint();

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    vorne::data::Query* Q_Inconsistencia;
    vorne::data::DataSource* DS_Inconsistencia;
    vorne::ui::ToolButton* ToolButton1;
    vorne::ui::SpeedButton* B_Imprime;
    vorne::ui::Panel* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    vorne::ui::Label* cxGrid1DBTableView1Total; // the view's footer: the row count under "Empresa"

    vorne::report::Report Relatorio;
    vorne::report::ReportLabel* pplbEmpresa;
    vorne::report::ReportLabel* pplbPeriodo;

    // Where "Printer" sends the laid-out report; the workstation's default printer unless replaced.
    std::function<void(const vorne::report::ReportDocument&)> Impressora;

private:
    void buildGrid();
    void buildReport();
    void updateTotal();

    std::unique_ptr<DataSetRecordSource> Q_Relatorio;
};

extern vorne::GlobalRef<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;
