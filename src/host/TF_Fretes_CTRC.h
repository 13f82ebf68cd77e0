#pragma once
// The host's freight-bill screen: the bills of one company and period in the situations ticked,
// several of which the user selects and prints on a pre-printed form through the plug-in's print
// exports. The exports receive the address of the global reference F_Fretes_CTRC, which refers to
// the living screen; the plug-in reads the screen's members through it and reopens its list.
//
// The list and the rural-property query run on the host's own database component; the print
// component is configured from the host's print settings.
#include <QDate>
#include <QList>

#include "framework/FreightBillScreen.h"
#include "host/PrintSettings.h"
#include "ui/Form.h"

namespace vorne::data {
class DataSource;
}
namespace vorne::ui {
class CheckBox;
class DBGrid;
class GridTotals;
class SpeedButton;
} // namespace vorne::ui

namespace vorne::host {

class DateTimeEdit;
class LookupComboBox;
class PluginModule;

class TF_Fretes_CTRC : public ui::Form, public framework::FreightBillScreen {
    Q_OBJECT
public:
    enum class Layout { Quelmar, Ostrevin };

    // `databaseName`: the host's database component. Lists the company's bills over the period of
    // its bills (today when it has none), every situation ticked.
    TF_Fretes_CTRC(ui::Application& application, const QString& databaseName, PluginModule& plugin, int empresa,
                   const PrintSettings& settings);
    ~TF_Fretes_CTRC() override;

    // The statements of Q_Fretes and Q_PropriedadeRural, by name, so that the statement tests of
    // every back end run the very text sent.
    static QStringList billListSql();
    static QStringList ruralPropertySql();

    // --- what the plug-in reads ---
    data::Query& Q_Fretes() override { return *m_fretes; }
    QList<data::Bookmark> DBGrid1SelectedRows() const override;
    QVariant DBLookupComboBox1KeyValue() const override;
    bool cbPendentesChecked() const override;
    bool cbImpressosChecked() const override;
    bool cbCanceladosChecked() const override;
    QDate DaduriDateTimeEdit1Date() const override;
    QDate DaduriDateTimeEdit2Date() const override;
    print::DotMatrixPrinter& Impressora() override { return *RDprint1; }
    data::Query& Q_PropriedadeRural() override { return *m_propriedade; }

    // --- what the user does ---
    void setEmpresa(int empresa);
    void setPeriodo(const QDate& inicial, const QDate& final_);
    void setSituacoes(bool pendentes, bool impressos, bool cancelados);
    // Selects the listed bills with these numbers; returns the numbers not listed.
    QList<int> selecionaConhecimentos(const QList<int>& numeros);
    // Prints the selected bills through the plug-in's export of that layout, on the print
    // settings with that form's offsets. False when nothing was selected (the user is told).
    bool Imprime(Layout layout);
    // What the last run did: "N conhecimentos impressos em DESTINO", the bills the user cancelled,
    // the cancelled bills left out and the fields cut to fit their boxes of the form.
    QString resumoImpressao() const;
    void applyPrintSettings(const PrintSettings& settings);
    // The fields the alignment page of a form marks: where the form's boxes begin and end.
    static QList<print::DotMatrixPrinter::AlignmentMark> alignmentMarks(Layout layout);
    const PrintSettings& printSettings() const { return m_settings; }
    // The print settings window; what the user confirms is kept in the host's settings file.
    void ConfiguraImpressao();

    ui::SpeedButton* B_Quelmar = nullptr;
    ui::SpeedButton* B_Ostrevin = nullptr;
    ui::SpeedButton* B_Atualizar = nullptr;
    ui::SpeedButton* B_Configurar = nullptr;
    LookupComboBox* DBLookupComboBox1 = nullptr;
    DateTimeEdit* DaduriDateTimeEdit1 = nullptr;
    DateTimeEdit* DaduriDateTimeEdit2 = nullptr;
    ui::CheckBox* cbPendentes = nullptr;
    ui::CheckBox* cbImpressos = nullptr;
    ui::CheckBox* cbCancelados = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::GridTotals* Panel_Totais = nullptr; // child: under the list
    print::DotMatrixPrinter* RDprint1 = nullptr;

private:
    void buildFilters(QWidget* panel);
    void buildGrid();
    void buildQueries(const QString& databaseName);
    void periodoDaEmpresa();
    // Prints and tells the user how it went (the buttons).
    void imprimeEResume(Layout layout);

    PluginModule& m_plugin;
    PrintSettings m_settings;
    data::Query* m_fretes = nullptr;
    data::Query* m_propriedade = nullptr;
    data::Query* m_empresas = nullptr;
    data::Query* m_periodo = nullptr;
    data::DataSource* m_dsFretes = nullptr;
};

// The host's reference to its freight-bill screen (empty while none is open); the print exports
// get its address.
extern framework::FreightBillScreen* F_Fretes_CTRC;

} // namespace vorne::host
