// The host contract, exercised the way a host does it: the built plug-in loaded by file name and
// its entry points looked up by their plain C names.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "ErpFixture.h"
#include "data/Database.h"
#include "lang/LanguageDispatcher.h"
#include "soap/InvokableRegistry.h"
#include "ui/ComponentSuite.h"

using namespace vorne;

namespace {

struct Plugin {
    void* handle = dlopen(VORNE_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    using DBSyncFn = void (*)(quintptr, void*, quintptr);
    using LibExitFn = void (*)();
    DBSyncFn dbSync = handle ? reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync")) : nullptr;
    LibExitFn libExit = handle ? reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit")) : nullptr;
    ~Plugin()
    {
        if (handle)
            dlclose(handle);
    }
};

int activeLanguage()
{
    data::Database* db = data::Database::find("Data_Base");
    if (!db || !db->parent())
        return 0;
    auto* dispatcher = db->parent()->findChild<lang::LanguageDispatcher*>("siLangDispatcher_Main");
    return dispatcher ? dispatcher->activeLanguage() : 0;
}

} // namespace

TEST(PluginContract, LoadHandOverLanguageExitUnload)
{
    test::ErpFixture erp;
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    {
        Plugin plugin;
        ASSERT_NE(plugin.handle, nullptr) << dlerror();
        // The start-up never runs inside the loader, where the module's own initialisers may not
        // have run yet: it waits for the host's event loop.
        EXPECT_EQ(data::Database::find("data_base"), nullptr);
        QCoreApplication::processEvents();
        // The search panels of the module's own lookups have their operators (they were empty when
        // the lookups were made before the module's constants).
        for (const char* lookup : {"F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report"}) {
            QWidget* dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(lookup))
                    dialog = w;
            ASSERT_NE(dialog, nullptr) << lookup;
            auto* operators = dialog->findChild<QComboBox*>("ComboBox2");
            ASSERT_NE(operators, nullptr) << lookup;
            EXPECT_EQ(operators->count(), 9) << lookup;
        }
        ASSERT_NE(plugin.dbSync, nullptr);
        ASSERT_NE(plugin.libExit, nullptr);
        for (const char* entry : {"executa_condicao_pagamento", "ex_impressao_frete_ctrc_quelmar",
                                  "ex_Impressao_Frete_CTRC_Ostrevin"})
            EXPECT_NE(dlsym(plugin.handle, entry), nullptr) << entry;
        // The module's own globals stay inside it: the host sees the entry points only.
        EXPECT_EQ(dlsym(plugin.handle, "F_Condicao_Pagamento"), nullptr);
        EXPECT_TRUE(ui::ComponentSuite::initialized());
        EXPECT_GT(soap::InvokableRegistry::instance().count(), 0); // bindings registered at load
        ASSERT_NE(data::Database::find("data_base"), nullptr); // the data module exists from load on
        EXPECT_FALSE(data::Database::find("Data_Base")->connected()); // no database work at load

        erp.addSession("*BDE*SERVER NAME", erp.path, 1);
        erp.addSession("*BDE*LANGUAGE", "1", 2);
        plugin.dbSync(0xdead, erp.connection.get(), 0xbeef);
        data::Database* db = data::Database::find("Data_Base");
        EXPECT_EQ(db->params(), (QStringList{"SERVER NAME=" + erp.path, "LANGUAGE=1"}));
        EXPECT_EQ(db->handle(), erp.connection.get());
        EXPECT_EQ(activeLanguage(), 1);

        plugin.dbSync(0, erp.connection.get(), 0); // no new rows
        EXPECT_TRUE(db->params().isEmpty());
        EXPECT_EQ(activeLanguage(), 1);

        erp.addSession("*BDE*LANGUAGE", "3", 1);
        plugin.dbSync(0, erp.connection.get(), 0);
        EXPECT_EQ(activeLanguage(), 3);

        EXPECT_GT(int(QApplication::topLevelWidgets().size()), windowsBefore); // its global windows
        plugin.libExit();
        EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windowsBefore); // no window survives
        EXPECT_EQ(data::Database::find("Data_Base"), nullptr);
        EXPECT_FALSE(ui::ComponentSuite::initialized());
    }
    EXPECT_EQ(soap::InvokableRegistry::instance().count(), 0); // and removed at unload
    // The host's connection is still its own and open.
    EXPECT_EQ(erp.scalar("SELECT COUNT(*) FROM DUAL").toInt(), 1);
}
