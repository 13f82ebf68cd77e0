// The reference host's sample screen end to end: a person's new, alter, refused save and delete
// on the demo charge kinds. With VORNE_SCREENSHOT_DIR set, the two windows are also saved there
// as PNG files to be looked at.
#include "FrameworkFixture.h"

#include "host/samples/TF_EspecieCobranca.h"
#include "host/samples/TF_EspecieCobrancaDetalhe.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QDir>

using namespace vorne;
using vorne::ui::Form;
using vorne::ui::ModalResult;

namespace framework_test {
namespace {

// Grabs the window as it looks at the moment of the call, so a modal window has to be photographed
// from inside its onModal callback, while it is open. An unset variable and an empty one both read
// as an empty string and turn the capture off.
void fotografa(QWidget& window, const char* name)
{
    const QString dir = qEnvironmentVariable("VORNE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(QDir(dir).filePath(QLatin1String(name)));
}

class SampleScreen : public FrameworkFixture {
protected:
    SampleScreen()
    {
        tela = std::make_unique<host::samples::TF_EspecieCobranca>(app, QStringLiteral("Data_Base"));
        tela->show();
        detalhe = tela->F_EspecieCobrancaDetalhe;
    }
    // Reads the table itself rather than the screen's query, so a match proves that the save
    // reached the database. Each row comes back as one string, its columns joined by "|" in SELECT
    // order; a key without a row gives an empty list.
    QStringList especie(int id)
    {
        return rows(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO, COBRANCA_ELETRONICA "
                                   "FROM VORNE_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = %1")
                        .arg(id));
    }

    std::unique_ptr<host::samples::TF_EspecieCobranca> tela;
    // Belongs to the list screen; it is valid only while tela lives and must not be deleted here.
    host::samples::TF_EspecieCobrancaDetalhe* detalhe;
};

TEST_F(SampleScreen, NewAlterAndDeleteAChargeKind)
{
    // The eleven demo rows are why the first new record is looked up below as 12 and the refused
    // one as 13.
    EXPECT_EQ(tela->Q_Especie->recordCount(), 11);
    fotografa(*tela, "especies.png");

    // Registered before the click, because the click opens the window modally and comes back only
    // once the callback has closed it.
    user.onModal([&](Form& f) {
        user.type(detalhe->E_Descricao, QStringLiteral("Boleto Banrisul"));
        user.type(detalhe->E_Tipo, QStringLiteral("CO"));
        user.type(detalhe->E_Banco, QStringLiteral("41"));
        user.check(detalhe->CB_Eletronica, true);
        fotografa(f, "especie_detalhe.png");
        user.press(f, Qt::Key_S, Qt::ControlModifier);
    });
    tela->B_Novo->click();
    EXPECT_EQ(especie(12), QStringList{QStringLiteral("Boleto Banrisul|CO|41|1")});

    // A save without a description is refused with a warning and the window stays open.
    user.onModal([&](Form& f) {
        user.press(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(f.isVisible());
        // The answer must be waiting before Escape is pressed, since Escape on a changed record
        // asks whether to save it.
        dialogs().answer(ModalResult::No);
        user.press(f, Qt::Key_Escape);
    });
    tela->B_Novo->click();
    // Stops the test here if a message is missing, as the lines below index entries 0 and 1.
    ASSERT_EQ(dialogs().shown().size(), 2u);
    EXPECT_EQ(dialogs().shown()[0].text, QStringLiteral("Informe a descrição da espécie de cobrança."));
    EXPECT_EQ(dialogs().shown()[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(dialogs().shown()[1].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_TRUE(especie(13).isEmpty());

    // Altering and deleting act on the query's current record, so the test must stop if the cursor
    // cannot be put on 12.
    ASSERT_TRUE(tela->Q_Especie->locate(QStringLiteral("ID_ESPECIE_COBRANCA"), 12));
    user.onModal([&](Form& f) {
        user.type(detalhe->E_Descricao, QStringLiteral("Boleto Banrisul S/A"));
        user.click(detalhe->B_Grava);
        (void)f;
    });
    tela->DBGrid1->onDblClick(tela->DBGrid1);
    EXPECT_EQ(especie(12), QStringList{QStringLiteral("Boleto Banrisul S/A|CO|41|1")});

    dialogs().answer(ModalResult::Yes);
    tela->B_Exclui->click();
    EXPECT_EQ(dialogs().shown().back().detail, QStringLiteral("Código: 12\nDescrição: Boleto Banrisul S/A"));
    EXPECT_TRUE(especie(12).isEmpty());
    EXPECT_EQ(tela->Q_Especie->recordCount(), 11);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

} // namespace
} // namespace framework_test
