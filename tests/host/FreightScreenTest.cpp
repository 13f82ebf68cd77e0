// The host's freight-bill screen over the demo database with the built plug-in: a user selects
// bills, presses a print button, and the plug-in's export prints them on the screen's component.
#include <QFile>
#include <memory>

#include "CatalogueCheck.h"
#include "HostFixture.h"
#include "LayoutCheck.h"
#include "data/Field.h"
#include "data/Query.h"
#include "host/HostMainWindow.h"
#include "host/HostSession.h"
#include "host/PluginModule.h"
#include "host/PrintSettings.h"
#include "host/PrintSettingsDialog.h"
#include "host/TF_Fretes_CTRC.h"
#include "lang/QtTranslations.h"
#include "lang/WindowTranslator.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/GridLocalizer.h"
#include "ui/PlainControls.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QTranslator>

using namespace vorne;
using namespace vorne::host;
using namespace vorne::host::test;

namespace {

// One database, one load of the plug-in and one hand-over for the whole suite, as in a host.
struct Host {
    erpdb::test::ErpTestDatabase erp;
    HostSession session{SessionSettings{erp.path()}};
    PluginModule plugin{QStringLiteral(VORNE_PLUGIN_PATH)};

    Host()
    {
        session.writeSessionParameters();
        plugin.dbSync(session.connection());
    }
};

class FreightScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { host = new Host; }
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
    }

    FreightScreen()
    {
        PrintSettings settings;
        settings.kind = print::OutputKind::Text;
        settings.target = file;
        screen = std::make_unique<TF_Fretes_CTRC>(application, kHostDatabase, host->plugin, 1, settings);
        screen->show();
    }

    QList<int> listed()
    {
        QList<int> numeros;
        data::Query& q = screen->Q_Fretes();
        for (q.first(); !q.eof(); q.next())
            numeros << int(q.fieldByName(QStringLiteral("NUMERO_CTRC"))->asInteger());
        return numeros;
    }

    QString printed()
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static Host* host;
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("ctrc.txt"));
    ui::Application application;
    ui::ScriptedUser user{application};
    std::unique_ptr<TF_Fretes_CTRC> screen;
};

Host* FreightScreen::host = nullptr;

} // namespace

TEST_F(FreightScreen, OpensOnEveryBillOfTheCompanyWithTheHostReferenceSet)
{
    EXPECT_EQ(F_Fretes_CTRC, static_cast<framework::FreightBillScreen*>(screen.get()));
    const QList<int> numeros = listed();
    EXPECT_EQ(numeros.size(), 17); // the demo's company 1, over the period of its bills
    EXPECT_FALSE(screen->grab().isNull()); // painting reads every shown field's display settings
    for (int numero : numeros)
        EXPECT_EQ(billFacts(host->session.connection(), numero).empresa, 1) << numero;
    screen.reset();
    EXPECT_EQ(F_Fretes_CTRC, nullptr);
}

TEST_F(FreightScreen, PrintButtonPrintsTheSelectedBillsThroughTheExport)
{
    const struct {
        const char* name;
        ui::SpeedButton* TF_Fretes_CTRC::*button;
        int formLines;
        int numberLine, numberColumn; // where the bill's own number shows (Quelmar: the sender)
        const char* cut;              // the summary's count of values cut to fit their boxes
    } cases[] = {
        {"Quelmar", &TF_Fretes_CTRC::B_Quelmar, 48, 0, 0, ""},
        // 1010's cargo, "Carne bovina resfriada", would run into its quantity.
        {"Ostrevin", &TF_Fretes_CTRC::B_Ostrevin, 36, 3, 120, "\n1 campo cortado para caber no seu quadro do formulário"},
    };
    for (const auto& c : cases) {
        QFile::remove(file);
        EXPECT_TRUE(screen->selecionaConhecimentos({1010, 1004}).isEmpty());
        const qsizetype shown = user.dialogs().messages().size();
        user.dialogs().answer(ui::ModalResult::Yes); // 1010 is cancelled: printed all the same
        user.click(screen.get()->*c.button);
        EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join(u'\n').toStdString();
        // The cancelled bill is named first; the run ends with what it did.
        const QStringList messages = user.dialogs().messages().mid(shown);
        ASSERT_EQ(messages.size(), 2) << c.name;
        EXPECT_TRUE(messages.first().startsWith(QString::fromUtf8("O conhecimento 1010 está cancelado."))) << c.name;
        EXPECT_EQ(messages.last(), QStringLiteral("2 conhecimentos impressos em ") + file + QString::fromUtf8(c.cut)) << c.name;

        const QList<QStringList> pages = textPages(printed());
        ASSERT_EQ(pages.size(), 2) << c.name;
        const int numeros[] = {1004, 1010};
        for (int p = 0; p < 2; ++p) {
            ASSERT_EQ(pages[p].size(), c.formLines) << c.name;
            if (c.numberLine)
                EXPECT_EQ(pages[p].at(c.numberLine - 1).mid(c.numberColumn - 1),
                          QStringLiteral("%1").arg(numeros[p], 6, 10, QChar(u'0')));
            else // the sender's name whole from its column, as a search finds it
                EXPECT_EQ(pages[p].at(9).mid(10), billFacts(host->session.connection(), numeros[p]).remetente);
        }
        // The plug-in reopened the list: the selection is gone, the bills are still listed.
        EXPECT_TRUE(screen->DBGrid1SelectedRows().isEmpty()) << c.name;
        EXPECT_EQ(listed().size(), 17) << c.name;
    }
}

TEST_F(FreightScreen, PrintingWithoutSelectionAsksForOne)
{
    user.click(screen->B_Ostrevin);
    EXPECT_EQ(user.dialogs().messages(), QStringList{QStringLiteral("Selecione os conhecimentos a imprimir.")});
    EXPECT_FALSE(QFile::exists(file));
}

// An error inside the export (here the output file cannot be written) crosses back into the host
// as its own exception class and reaches the user as a message; the job is closed, the list back.
TEST_F(FreightScreen, ExportErrorReachesTheUserAndTheListIsRefreshed)
{
    PrintSettings settings;
    settings.kind = print::OutputKind::Text;
    settings.target = dir.filePath(QStringLiteral("sem-pasta/ctrc.txt"));
    screen->applyPrintSettings(settings);
    screen->selecionaConhecimentos({1001});
    user.click(screen->B_Quelmar);
    const QStringList messages = user.dialogs().messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("sem-pasta/ctrc.txt"))) << messages.first().toStdString();
    // The system's reason in Portuguese: Qt's own catalogue words it when installed, ours otherwise.
    const QString& message = messages.first();
    EXPECT_TRUE(message.endsWith(QStringLiteral(": arquivo ou pasta inexistente"))
                || message.endsWith(QStringLiteral(": Não existe o arquivo ou pasta")))
        << message.toStdString();
    EXPECT_FALSE(screen->Impressora().isJobOpen());
    EXPECT_TRUE(screen->DBGrid1SelectedRows().isEmpty());
    EXPECT_EQ(listed().size(), 17);
}

TEST_F(FreightScreen, SituationBoxesRefreshTheList)
{
    const struct {
        bool pendentes, impressos, cancelados;
        QStringList situations;
    } cases[] = {
        {true, false, false, {"P"}},
        {false, true, true, {"I", "C"}},
        {false, false, false, {}},
        {true, true, true, {"P", "I", "C"}},
    };
    for (const auto& c : cases) {
        user.check(screen->cbPendentes, c.pendentes);
        user.check(screen->cbImpressos, c.impressos);
        user.check(screen->cbCancelados, c.cancelados);
        QSet<QString> seen;
        data::Query& q = screen->Q_Fretes();
        for (q.first(); !q.eof(); q.next())
            seen.insert(q.fieldByName(QStringLiteral("SITUACAO"))->asString());
        EXPECT_EQ(seen, QSet<QString>(c.situations.begin(), c.situations.end()))
            << c.pendentes << c.impressos << c.cancelados;
    }
}

// The host's windows in the three languages: the catalogues translate every text of the menus,
// the freight-bill screen and the print settings, and a language change re-translates the open
// main window.
TEST_F(FreightScreen, HostMenusFollowTheLanguage)
{
    HostMainWindow window(host->session, host->plugin, application);
    ASSERT_GT(lang::WindowTranslator::sourceTexts(window.menuBar()).size(), 10);
    PrintSettingsDialog settings{PrintSettings{}};
    for (QWidget* shown : QList<QWidget*>{window.menuBar(), &*screen, &settings}) {
        const QStringList missing = vorne::test::untranslatedTexts(shown);
        EXPECT_TRUE(missing.isEmpty()) << shown->objectName().toStdString() << ":\n"
                                       << missing.join(u'\n').toStdString();
    }
    const auto menuTitles = [&] {
        QStringList titles;
        for (QAction* action : window.menuBar()->actions())
            titles << action->text();
        return titles;
    };
    const struct {
        int language;
        QStringList titles;
    } cases[] = {
        {2, {"&Sistema", "&Registros", "&Fletes"}},
        {3, {"&System", "&Records", "&Freight"}},
        {1, {"&Sistema", "&Cadastros", "&Fretes"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lang::QtTranslations::setLanguage(c.language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(menuTitles(), c.titles) << c.language;
    }
}

// What the screen writes itself follows the language too: a bill's state in the list (kept in
// Portuguese in the rows), the run's summary; and the longer texts fit their places.
TEST_F(FreightScreen, StatesAndSummaryFollowTheLanguage)
{
    const struct {
        int language;
        QStringList states; // Pendente, Impresso, Cancelado
        const char* summary;
    } cases[] = {
        {2, {"Pendiente", "Impreso", "Cancelado"}, "2 conocimientos impresos en "},
        {3, {"Pending", "Printed", "Cancelled"}, "2 freight bills printed to "},
        {1, {"Pendente", "Impresso", "Cancelado"}, "2 conhecimentos impressos em "},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lang::QtTranslations::setLanguage(c.language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        screen->Q_Fretes().first(); // the list is opened again after each run: its fields are new
        const data::Field* situacao = screen->Q_Fretes().fieldByName(QStringLiteral("DESCRICAO_SITUACAO"));
        const qsizetype stored = QStringList{"Pendente", "Impresso", "Cancelado"}.indexOf(situacao->asString());
        ASSERT_GE(stored, 0) << situacao->asString().toStdString();
        EXPECT_EQ(situacao->displayText(), c.states.at(stored)) << c.language;
        const QStringList crowded = vorne::test::crowdedTexts(screen.get());
        EXPECT_TRUE(crowded.isEmpty()) << c.language << ":\n" << crowded.join(u'\n').toStdString();
        EXPECT_TRUE(screen->selecionaConhecimentos({1010, 1004}).isEmpty());
        const qsizetype shown = user.dialogs().messages().size();
        user.dialogs().answer(ui::ModalResult::Yes); // 1010 is cancelled: printed all the same
        user.click(screen->B_Quelmar);
        EXPECT_EQ(user.dialogs().messages().mid(shown).value(1), QString::fromUtf8(c.summary) + file) << c.language;
    }
}

// The grid texts installed beside the host reach the plug-in's grids: an empty grid speaks
// Portuguese.
TEST_F(FreightScreen, EmptyGridsSpeakPortuguese)
{
    EXPECT_EQ(ui::GridLocalizer::currentText(QStringLiteral("sGridNoDataInfoText"), QStringLiteral("<No data to display>")),
              QStringLiteral("<Nenhum registro para exibir>"));
}
