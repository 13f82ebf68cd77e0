// The framework's windows as a person sees them: nothing cut off (each caption fits its control,
// each control inside its parent). With VORNE_SCREENSHOT_DIR set each window is also saved there
// as a PNG to be looked at.
#include "FrameworkFixture.h"
#include "Recortes.h"

#include "data/Query.h"
#include "framework/TF_Single_Form5.h"
#include "host/samples/TF_EspecieCobranca.h"
#include "host/samples/TF_EspecieCobrancaDetalhe.h"
#include "lookup/TF_FiltroGlobal.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "ui/DBGrid.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

#include <QDir>
#include <QHeaderView>
#include <memory>

using namespace vorne;
using vorne::ui::Form;

namespace framework_test {
namespace {

void confere(QWidget& janela, const char* arquivo)
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries that were found.
    EXPECT_EQ(recortes(janela), QStringList()) << arquivo;
    const QString dir = qEnvironmentVariable("VORNE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        janela.grab().save(QDir(dir).filePath(QLatin1String(arquivo)));
}

class Janelas : public FrameworkFixture {};

TEST_F(Janelas, ListDetailFilterAndLookupShowNothingClipped)
{
    host::samples::TF_EspecieCobranca lista(app, QStringLiteral("Data_Base"));
    lista.show();
    // Filter and sort come first, so the window is checked with its filter mark and sort arrow
    // showing, when it needs the most room.
    lista.AplicaFiltro(QStringLiteral("TIPO IS NOT NULL"));
    emit lista.DBGrid1->horizontalHeader()->sectionClicked(1);
    confere(lista, "lista.png");

    // AlteraRegistro works on the dataset passed to it, so the cursor is put on a known record
    // first.
    lista.Q_Especie->first();
    user.onModal([&](Form& f) {
        // The check has to run inside the modal step: the call that opens the window returns only
        // after it has been closed.
        confere(f, "detalhe.png");
        user.closeWith(f, ui::ModalResult::Cancel);
    });
    lista.F_EspecieCobrancaDetalhe->AlteraRegistro(*lista.Q_Especie);

    user.onModal([&](Form& f) {
        confere(f, "filtro.png");
        user.closeWith(f, ui::ModalResult::Cancel);
    });
    lista.B_Filtro->click();

    TF_PesquisaGlobal pesquisa(app);
    pesquisa.Query->sql().add(QStringLiteral(
        "SELECT Descricao \"Descrição\", Id_Especie_Cobranca \"Código\" FROM VORNE_FIN.Especie_Cobranca"));
    pesquisa.ResultField = 2;
    user.onModal([&](Form& f) {
        // Text is typed before the check, so the window is examined with a search entered and not
        // just in its empty state.
        user.type(pesquisa.Word_Search, QStringLiteral("bo"));
        confere(f, "pesquisa.png");
        user.closeWith(f, ui::ModalResult::Cancel);
    });
    pesquisa.Open();

    TF_Single_Form5 simples(app);
    // Shown without a modal loop, so it needs no scripted step and can be checked right after
    // show().
    simples.show();
    confere(simples, "simples.png");
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

} // namespace
} // namespace framework_test
