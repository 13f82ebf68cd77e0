// Every window of the module speaks the three languages: the lookups, the filter builder, the
// message window and the accounting screen have each of their texts in the Spanish and English
// catalogues (the payment-condition windows are checked with their own tests).
#include <gtest/gtest.h>

#include "CatalogueCheck.h"
#include "ErpFixture.h"
#include "Library.h"
#include "TF_FiltroGlobal.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5.h"
#include "TF_PesquisaGlobal5Report.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "U_Erro.h"
#include "ui/Application.h"

using namespace vorne;
using namespace vorne::library;

TEST(Catalogues, EveryWindowOfTheModuleIsTranslated)
{
    test::ErpFixture erp;
    LibraryStartup();
    DBSync(erp.connection.get());
    ui::Application& app = LibraryApplication();
    auto* filtro = app.create<TF_FiltroGlobal>(app);
    auto* contabilizacao = app.create<TF_ProcessarContabilizacaoInconsistencia>(app);
    const struct {
        const char* name;
        QWidget* window;
    } windows[] = {
        {"F_PesquisaGlobal", F_PesquisaGlobal},
        {"F_PesquisaGlobal2", F_PesquisaGlobal2},
        {"F_PesquisaGlobal5", F_PesquisaGlobal5},
        {"F_PesquisaGlobal5Report", F_PesquisaGlobal5Report},
        {"F_Erro", F_Erro},
        {"F_FiltroGlobal", filtro},
        {"F_ProcessarContabilizacaoInconsistencia", contabilizacao},
    };
    for (const auto& w : windows) {
        ASSERT_NE(w.window, nullptr) << w.name;
        const QStringList missing = vorne::test::untranslatedTexts(w.window);
        EXPECT_TRUE(missing.isEmpty()) << w.name << ":\n" << missing.join(u'\n').toStdString();
    }
    app.release(filtro);
    app.release(contabilizacao);
    LibExit();
}
