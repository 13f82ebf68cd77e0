// The accounting-inconsistency screen on its own: the report's company and period lines, the
// grid with its row count and cut description, and the printed report with the whole one.
#include "ErrorWindowFixture.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "core/FormatSettings.h"
#include "datamodule/SharedServices.h"
#include "framework/TcxGridDBTableView.h"
#include "report/ReportDocument.h"
#include "ui/PlainControls.h"

using namespace vorne;
using vorne::test::ErrorWindowFixture;

namespace {

class AccountingScreen : public ErrorWindowFixture {
protected:
    TF_ProcessarContabilizacaoInconsistencia* openScreen()
    {
        erp.connection->exec(QStringLiteral("BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
        auto* screen = app().create<TF_ProcessarContabilizacaoInconsistencia>(app());
        screen->Q_Inconsistencia->open();
        return screen;
    }
};

// Texts the items of that name printed, page after page.
QStringList printed(const report::ReportDocument& document, const QString& itemName)
{
    QStringList texts;
    for (int p = 0; p < document.pageCount(); ++p)
        for (const report::PlacedBand& band : document.page(p))
            for (const report::PlacedItem& placed : band.items)
                if (placed.item->name() == itemName)
                    texts << placed.content.text;
    return texts;
}

} // namespace

TEST_F(AccountingScreen, CompanyAndPeriodOfTheReport)
{
    const QString server = dateToStr(erp.scalar("SELECT SYSDATE FROM DUAL").toDateTime().date());
    const QString legalName =
        datamodule::asciiUpperCase(erp.scalar("SELECT RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").toString());
    ASSERT_FALSE(legalName.isEmpty());
    const struct {
        int company;
        QString expected;
    } cases[] = {{0, QStringLiteral("<Todas>")}, {1, legalName}};
    for (const auto& c : cases) {
        erp.connection->exec(QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(%1); END;").arg(c.company));
        auto* screen = openScreen();
        EXPECT_EQ(screen->sEmpresaContabil, c.expected);
        EXPECT_EQ(screen->sPeriodoContabil, server + QStringLiteral(" a ") + server);
        app().release(screen);
    }
}

TEST_F(AccountingScreen, GridCutsTheDescriptionTheReportPrintsItWhole)
{
    const QString longText = QString(180, u'a') + QString(120, u'b');
    registerInconsistency(QStringLiteral("08/03/2024"), 7, QStringLiteral("NF"), longText);
    registerInconsistency(QStringLiteral("02/03/2024"), 3, QStringLiteral("CTRC"), QStringLiteral("Conta inválida"));
    auto* screen = openScreen();

    auto* grid = screen->cxGrid1DBTableView1;
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(screen->cxGrid1DBTableView1Total->caption(), QStringLiteral("Total:2"));
    EXPECT_EQ(grid->column(0)->titleCaption(), QStringLiteral("Empresa"));
    EXPECT_EQ(grid->column(5)->fieldName(), QStringLiteral("DESCRICAO"));
    const auto cell = [&](int row, int column) { return grid->model()->data(grid->model()->index(row, column)).toString(); };
    EXPECT_EQ(cell(0, 3), QStringLiteral("CTRC")); // by date
    EXPECT_EQ(cell(1, 5), longText.left(250));

    report::ReportDocument document;
    screen->Impressora = [&](const report::ReportDocument& d) { document = d; };
    user->click(screen->B_Imprime);
    ASSERT_GE(document.pageCount(), 1);
    EXPECT_EQ(printed(document, QStringLiteral("pplbEmpresa")), QStringList{screen->sEmpresaContabil});
    EXPECT_EQ(printed(document, QStringLiteral("pplbPeriodo")), QStringList{screen->sPeriodoContabil});
    EXPECT_EQ(printed(document, QStringLiteral("ppDBText6")), (QStringList{QStringLiteral("Conta inválida"), longText}));
    EXPECT_TRUE(user->errors().isEmpty()) << user->errors().join('\n').toStdString();
    EXPECT_TRUE(user->dialogs().messages().isEmpty());
}
