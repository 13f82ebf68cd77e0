// executa_condicao_pagamento as the host calls it: the built plug-in loaded by file name.
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "ErpDemoDatabase.h"
#include "data/Query.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

using namespace vorne;

namespace pagamento_test {
namespace {

// Loads the plug-in library as a host would and calls its exported functions by name, against a
// fresh copy of the demo database. The fixture opens the connection, hands it to DBSync before a
// test calls the entry point, and ends with LibExit before unloading. One test moves the server's
// clock around the three-hour limit of a modal call, the other follows non-modal windows until
// LibExit frees them. Windows are found through Qt's top-level widget list, since test and plug-in
// share one QApplication.
const QString kAvisoRelogio = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

class ExportTest : public ::testing::Test {
protected:
    ExportTest()
    {
        // The member initialisers have run by now: the library is loaded and its symbols are
        // looked up before the database is opened and handed over.
        connection = erpdb::openErpConnection(test::copyOfDemoDatabase(dir.filePath(QStringLiteral("erp.db"))));
        EXPECT_NE(handle, nullptr) << dlerror();
        dbSync(0, connection.get(), 0);
    }
    ~ExportTest() override
    {
        // LibExit runs while the library's code is still mapped and the connection still exists;
        // members are destroyed after this body, the connection before the directory that holds
        // its file.
        libExit();
        dlclose(handle);
    }

    template <class F>
    F simbolo(const char* nome) const
    {
        // A failed dlopen gives null pointers here, so the tests' ASSERT_NE on executa can stop
        // them.
        return handle ? reinterpret_cast<F>(dlsym(handle, nome)) : nullptr;
    }
    // The plug-in's own application object, reached through one of its windows.
    ui::Application& aplicacaoDoPlugin() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Erro"))
                return *ui::Application::of(w);
        throw std::runtime_error("F_Erro not found");
    }
    QList<ui::Form*> listas() const
    {
        QList<ui::Form*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Condicao_Pagamento"))
                out << static_cast<ui::Form*>(w);
        return out;
    }
    void relogioDoServidor(qint64 segundosAFrente)
    {
        // Positive seconds put the server ahead of this computer, negative ones behind it.
        static_cast<db::sqlite::SqliteConnection&>(*connection).setServerClockOffset(segundosAFrente);
    }

    QTemporaryDir dir;
    db::ConnectionPtr connection;
    // Must stay declared after dir and before the function pointers: their initialisers call
    // simbolo, which reads handle.
    void* handle = dlopen(VORNE_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    void (*dbSync)(quintptr, void*, quintptr) = simbolo<void (*)(quintptr, void*, quintptr)>("DBSync");
    void (*libExit)() = simbolo<void (*)()>("LibExit");
    void (*executa)(quintptr, unsigned char) =
        simbolo<void (*)(quintptr, unsigned char)>("executa_condicao_pagamento");
};

TEST_F(ExportTest, ModalListOnlyWithinThreeHoursAndFreedAfterwards)
{
    ASSERT_NE(executa, nullptr);
    ui::ScriptedUser user(aplicacaoDoPlugin());
    // One minute either side of three hours, in both directions: 10740 seconds opens the list,
    // 10860 does not.
    const struct {
        qint64 adiante;
        bool abre;
    } casos[] = {{3 * 3600 - 60, true}, {-(3 * 3600 - 60), true}, {3 * 3600 + 60, false}, {-(3 * 3600 + 60), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.adiante);
        relogioDoServidor(c.adiante);
        // Messages pile up over the loop, so each case compares against the count before its call.
        const auto avisos = user.dialogs().messages().size();
        int linhas = -1;
        // No modal handler is set for a refused case, so linhas keeps its -1 there.
        if (c.abre)
            user.onModal([&](ui::Form& f) {
                EXPECT_EQ(f.objectName(), "F_Condicao_Pagamento");
                linhas = f.component<data::Query>("Q_Condicao_Pagamento")->recordCount();
                user.closeWith(f, ui::ModalResult::Cancel);
            });
        executa(0xdead, 1);
        EXPECT_EQ(linhas, c.abre ? 22 : -1);
        EXPECT_EQ(user.dialogs().messages().size() - avisos, c.abre ? 0u : 1u);
        if (!c.abre) {
            EXPECT_EQ(user.dialogs().messages().last(), kAvisoRelogio);
        }
        EXPECT_TRUE(listas().isEmpty()); // freed in both cases
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

TEST_F(ExportTest, NonModalListsStayAliveHiddenUntilLibExit)
{
    ASSERT_NE(executa, nullptr);
    QPointer<ui::Form> primeira;
    {
        ui::ScriptedUser user(aplicacaoDoPlugin());
        // Ten hours is well past the limit the modal call enforces.
        relogioDoServidor(10 * 3600); // no clock check without the modal flag
        executa(0, 0);
        ASSERT_EQ(listas().size(), 1);
        primeira = listas().first();
        EXPECT_TRUE(primeira->isVisible());
        EXPECT_EQ(primeira->component<data::Query>("Q_Condicao_Pagamento")->recordCount(), 22);
        primeira->close();
        // Closing hides the form without deleting it, and the pointer is needed on the next line.
        ASSERT_FALSE(primeira.isNull());
        EXPECT_FALSE(primeira->isVisible());
        // A second call builds another list instead of showing the hidden one again, hence two.
        executa(0, 0);
        EXPECT_EQ(listas().size(), 2);
        EXPECT_TRUE(user.dialogs().messages().isEmpty());
        EXPECT_TRUE(user.errors().isEmpty());
    }
    // The scripted user, bound to the plug-in's application, left scope before this call.
    libExit();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_TRUE(listas().isEmpty());
    dbSync(0, connection.get(), 0); // the fixture's LibExit runs again on a started library
}

} // namespace
} // namespace pagamento_test
