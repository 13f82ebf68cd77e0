/*
 * Checks what DBSync changes in the library when the host hands over its connection, and when
 * ExibeCondicaoPagamento shows a screen. The fixture starts the library and makes a first
 * hand-over; the tests then add session rows, hand over again and look at the parameters, the
 * language, window texts and open datasets. The screen tests set the workstation clock against the
 * server's. Clock and library are shared by the whole process, so the fixture resets the one and
 * exits the other after each test.
 */
#include <QPointer>
#include <gtest/gtest.h>

#include "ErpFixture.h"
#include "core/Exception.h"
#include "data/Field.h"
#include "data/Query.h"
#include "datamodule/U_Datamodule_Library.h"
#include "lang/Translation.h"
#include "library/Library.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

using namespace vorne;
using namespace vorne::library;

namespace {

struct HandOver : ::testing::Test {
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so the connection outlives LibExit.
    test::ErpFixture erp;
    HandOver()
    {
        LibraryStartup();
        DBSync(erp.connection.get());
    }
    ~HandOver() override
    {
        // The tests install clocks that refer to their own local variables and to erp, so none may
        // stay behind once the test is over.
        WorkstationClock() = [] { return QDateTime::currentDateTime(); };
        LibExit();
    }
};

// Server time as the database reads it, to put the workstation clock a known distance away.
QDateTime serverNow(test::ErpFixture& erp) { return erp.scalar("SELECT SYSDATE FROM DUAL").toDateTime(); }

} // namespace

TEST_F(HandOver, ReplacesTheParameterListAndSwitchesLanguage)
{
    // The last argument gives the order: USER NAME is added first with 2, yet comes after LANGUAGE
    // with 1. The *BDE* mark is dropped from the names.
    erp.addSession("*BDE*USER NAME", "ana", 2);
    erp.addSession("*BDE*LANGUAGE", "3", 1);
    DBSync(erp.connection.get());
    data::Database& db = DataModule_Library->Database1;
    EXPECT_EQ(db.params(), (QStringList{"LANGUAGE=3", "USER NAME=ana"}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    EXPECT_TRUE(db.connected());
    EXPECT_EQ(db.handle(), erp.connection.get());

    // A second hand-over with no new rows: empty list, Portuguese.
    DBSync(erp.connection.get());
    // The list is replaced, not merged, so nothing of the first hand-over remains.
    EXPECT_TRUE(db.params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(HandOver, WindowTextsFollowTheHandedOverLanguage)
{
    ui::Application& app = LibraryApplication();
    auto* form = app.create<ui::Form>(app);
    form->setCaption("Condições de pagamento");
    auto* translation = form->create<lang::Translation>("siLang1", *form);
    // The texts stand in the order of the language numbers: 1 is Portuguese, 2 Spanish, 3 English.
    translation->addText("", "Caption", {"Condições de pagamento", "Condiciones de pago", "Payment terms"});
    // Through the dispatcher a hand-over alone changes the caption; the test never touches the
    // form again.
    translation->setDispatcher(&DataModule_Library->siLangDispatcher_Main);
    erp.addSession("*BDE*LANGUAGE", "3", 1);
    DBSync(erp.connection.get());
    EXPECT_EQ(form->caption(), "Payment terms");
    erp.addSession("*BDE*LANGUAGE", "2", 1);
    DBSync(erp.connection.get());
    EXPECT_EQ(form->caption(), "Condiciones de pago");
    DBSync(erp.connection.get()); // no rows: Portuguese
    EXPECT_EQ(form->caption(), "Condições de pagamento");
}

TEST_F(HandOver, NonNumericLanguageFallsBackToPortuguese)
{
    erp.addSession("*BDE*LANGUAGE", "inglês", 1);
    DBSync(erp.connection.get());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

// A hand-over under open screens: a list is read again on the new session, on its record; a record
// being edited keeps what was typed.
TEST_F(HandOver, OpenDatasetsGoOnAcrossIt)
{
    const QString rows = "SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL";
    data::Query lista;
    lista.setDatabaseName("Data_Base");
    lista.sql().add(rows);
    lista.open();
    // Record 2 of 3 is not where a freshly opened list stands, so losing the position would show.
    lista.setRecNo(2);
    data::Query editor;
    editor.setDatabaseName("Data_Base");
    editor.setCachedUpdates(true);
    editor.sql().add(rows);
    editor.open();
    editor.edit();
    // No row holds 7, so a second read of the rows could not produce it.
    editor.fieldByName("N")->setValue(7);
    DBSync(erp.connection.get());
    ASSERT_TRUE(lista.active());
    EXPECT_EQ(lista.recordCount(), 3);
    EXPECT_EQ(lista.recNo(), 2);
    ASSERT_TRUE(editor.active());
    EXPECT_EQ(editor.state(), data::DataSetState::Edit);
    EXPECT_EQ(editor.fieldByName("N")->value().toInt(), 7);
}

TEST_F(HandOver, ModalScreenOnlyWithinThreeHoursOfTheServerClock)
{
    ui::Application& app = LibraryApplication();
    // The limit itself still opens: 10800 seconds either way is accepted, 10860 is not.
    const struct {
        qint64 serverAheadSeconds;
        bool opens;
    } cases[] = {{2 * 3600 + 59 * 60, true}, {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 60, false},
                 {-(3 * 3600 + 60), false}};
    for (const auto& c : cases) {
        // Repeated when the server clock ticks a second between its read and the workstation's.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ui::ScriptedUser user(app);
            const QDateTime before = serverNow(erp);
            // Worked out from the server at each call, so the distance holds whatever the
            // machine's own time is. A positive value puts the workstation behind the server.
            WorkstationClock() = [&] { return serverNow(erp).addSecs(-c.serverAheadSeconds); };
            QPointer<ui::Form> screen = app.create<ui::Form>(app);
            int shown = 0;
            // Runs when the screen goes modal; closing it there lets the call below return.
            user.onModal([&](ui::Form& f) {
                ++shown;
                user.closeWith(f, ui::ModalResult::Ok);
            });
            bool cleared = false;
            ExibeCondicaoPagamento(screen, true, [&] { cleared = true; });
            // One tick can turn exactly 10800 seconds into 10801 and change the result. The third
            // attempt is judged in any case.
            if (serverNow(erp) != before && attempt < 2)
                continue;
            EXPECT_TRUE(cleared);
            EXPECT_TRUE(screen.isNull()); // freed in both cases
            EXPECT_EQ(shown, c.opens ? 1 : 0) << c.serverAheadSeconds;
            EXPECT_EQ(user.dialogs().messages(), c.opens ? QStringList() : QStringList{kClockWarning})
                << c.serverAheadSeconds;
            break;
        }
    }
}

TEST_F(HandOver, NonModalScreenOpensWithoutClockCheckAndCloseOnlyHides)
{
    ui::Application& app = LibraryApplication();
    QPointer<ui::Form> screen = app.create<ui::Form>(app);
    {
        ui::ScriptedUser user(app);
        // Ten hours is far over the limit for a modal screen, so a clock check here would leave a
        // message.
        WorkstationClock() = [&] { return serverNow(erp).addSecs(10 * 3600); };
        ExibeCondicaoPagamento(screen, false, {});
        EXPECT_TRUE(screen->isVisible());
        screen->close();
        ASSERT_FALSE(screen.isNull());
        EXPECT_FALSE(screen->isVisible());
        EXPECT_TRUE(user.dialogs().messages().isEmpty());
    }
    LibExit();
    EXPECT_TRUE(screen.isNull()); // gone with the module
    // The fixture's destructor calls LibExit again, so the library is started once more for it.
    LibraryStartup();
}

TEST_F(HandOver, FailingServerClockPropagatesAndTheScreenIsNotShown)
{
    ui::Application& app = LibraryApplication();
    QPointer<ui::Form> screen = app.create<ui::Form>(app);
    // With neither handle nor parameters the database has no session to read the server clock
    // from.
    DataModule_Library->Database1.setHandle(nullptr);
    DataModule_Library->Database1.setParams({});
    EXPECT_THROW(ExibeCondicaoPagamento(screen, true, {}), Exception);
    // The screen is freed even when the exception passes through the call.
    EXPECT_TRUE(screen.isNull());
}
