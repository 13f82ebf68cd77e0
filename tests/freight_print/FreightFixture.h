#pragma once
// An ERP database with four freight bills that between them carry every case the two forms
// distinguish, a stand-in for the host's freight-bill screen over it, and Brazilian separators.
//
//   1501 (P, 05/03/2024): sender and receiver from the register, receiver city typed without
//        address, paid (QUEMPAGA 0), rate 12, ICMS 0, transported invoice 4521, consignee, remarks
//        over two lines; freight invoice without receivable (cash).
//   1502 (I, 06/03/2024): rural sender and rural receiver (receiver's city not typed, state typed),
//        paid by a third party (3), no transported invoice, no volume; receivable of kind "CO".
//   1503 (C, 07/03/2024): receiver with rural flag 2 and a fully typed address, paid (0);
//        receivable of the legacy lower-case kind "av".
//   1504 (P, 02/04/2024): to be paid (1), transported invoice through the linked sales invoice,
//        large values; receivable of kind "AV".
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "ErpTestDatabase.h"
#include "data/Database.h"
#include "framework/FreightBillScreen.h"
#include "ui/ScriptedDialogs.h"

namespace vorne::freight_print::test {

class TestScreen : public framework::FreightBillScreen {
public:
    TestScreen();

    data::Query& Q_Fretes() override { return fretes; }
    QList<data::Bookmark> DBGrid1SelectedRows() const override { return selected; }
    QVariant DBLookupComboBox1KeyValue() const override { return empresa; }
    bool cbPendentesChecked() const override { return pendentes; }
    bool cbImpressosChecked() const override { return impressos; }
    bool cbCanceladosChecked() const override { return cancelados; }
    QDate DaduriDateTimeEdit1Date() const override { return dataInicial; }
    QDate DaduriDateTimeEdit2Date() const override { return dataFinal; }
    print::DotMatrixPrinter& Impressora() override { return impressora; }
    data::Query& Q_PropriedadeRural() override { return propriedade; }

    // Selects the rows with these bill numbers, in the order given (as a user clicks them).
    void select(const QList<int>& numeros);
    // NUMERO_CTRC of every row of the list, in its order.
    QList<int> listed();

    data::Query fretes;
    data::Query propriedade;
    print::DotMatrixPrinter impressora;
    QList<data::Bookmark> selected;
    QVariant empresa = 1;
    bool pendentes = true, impressos = true, cancelados = true;
    QDate dataInicial{2024, 3, 1}, dataFinal{2024, 4, 30};
    int listOpens = 0;
};

class FreightTest : public ::testing::Test {
protected:
    FreightTest();
    ~FreightTest() override;

    erpdb::test::ErpTestDatabase erp{false};
    db::ConnectionPtr connection;
    data::Database database;
    std::unique_ptr<TestScreen> screen;
    framework::FreightBillScreen* hostReference = nullptr; // the host's variable the exports get the address of
    ui::ScriptedDialogs dialogs;                 // answers the run's questions (1503 is cancelled)

private:
    QChar m_decimal, m_thousands;
};

// The expected file's text; a mismatch also writes the actual text beside the build for diffing.
void expectMatchesFile(const QString& actual, const QString& expectedName);

} // namespace vorne::freight_print::test
