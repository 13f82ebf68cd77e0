// The payment-condition windows in the hand-over's three languages: the Spanish and English
// catalogues translate every text of the list, its editor and the editor's dialogs (with the
// framework's toolbars and menus they inherit), and a language change re-translates them open.
#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "CatalogueCheck.h"
#include "LayoutCheck.h"
#include "PagamentoFixture.h"
#include "RegrasCondicaoPagamento.h"
#include "SituacaoCondicao.h"
#include "U_Condicao_Pagamento.h"
#include "U_Condicao_Pagamento_Data_Emissao.h"
#include "U_Condicao_Pagamento_Detalhe.h"
#include "U_Condicao_Pagamento_Entidade.h"
#include "U_Condicao_Pagamento_Parcela.h"
#include "U_Condicao_Pagamento_Parcela_Fixa.h"
#include "U_GruposPermitidosDetalhes.h"
#include "lang/QtTranslations.h"
#include "lang/WindowTranslator.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

using namespace vorne;

namespace pagamento_test {
namespace {

class IdiomasTest : public PagamentoFixture {
protected:
    IdiomasTest()
    {
        lista = app.create<TF_Condicao_Pagamento>(app);
        F_Condicao_Pagamento = lista;
        lista->show();
    }
    ~IdiomasTest() override
    {
        lang::QtTranslations::setLanguage(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        if (lista)
            app.release(lista);
    }
    void mudaIdioma(int idioma)
    {
        ASSERT_TRUE(lang::QtTranslations::setLanguage(idioma));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    QPointer<TF_Condicao_Pagamento> lista;
};

// Scope of the check: the windows converted to the catalogues (this list, its editor and dialogs).
TEST_F(IdiomasTest, EveryTextHasItsSpanishAndEnglishTranslation)
{
    ASSERT_GT(lang::WindowTranslator::sourceTexts(lista).size(), 50) << "the editor and its dialogs belong to the list";
    const QStringList faltam = vorne::test::untranslatedTexts(lista);
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(u'\n').toStdString();
}

TEST_F(IdiomasTest, LanguageChangeTranslatesTheOpenWindowsAndBack)
{
    ASSERT_NE(F_Condicao_Pagamento_Detalhe, nullptr);
    const struct {
        int idioma;
        const char* lista;
        const char* titulo;
        const char* novo;
        const char* editor;
    } casos[] = {
        {2, "Condiciones de Pago", "Condición", "&Nuevo", "Detalles Condición de Pago"},
        {3, "Payment Conditions", "Condition", "&New", "Payment Condition Details"},
        {1, "Condições Pagamento", "Condição", "&Novo", "Detalhes Condição Pagamento"},
    };
    for (const auto& c : casos) {
        mudaIdioma(c.idioma);
        EXPECT_EQ(lista->caption(), QString::fromUtf8(c.lista)) << c.idioma;
        EXPECT_EQ(lista->DBGrid1->column(0)->titleCaption(), QString::fromUtf8(c.titulo)) << c.idioma;
        EXPECT_EQ(lista->B_Novo->text(), QString::fromUtf8(c.novo)) << c.idioma;
        EXPECT_EQ(F_Condicao_Pagamento_Detalhe->caption(), QString::fromUtf8(c.editor)) << c.idioma;
    }
}

// Longer translations fit: labels grow clear of their boxes, captions fit their buttons and grid
// columns their titles, in the list, the editor and its dialogs, in every language.
TEST_F(IdiomasTest, TextsFitTheirPlacesInEveryLanguage)
{
    const QList<QWidget*> janelas{lista,
                                  F_Condicao_Pagamento_Detalhe,
                                  F_Condicao_Pagamento_Parcela,
                                  F_Condicao_Pagamento_Parcela_Fixa,
                                  F_Condicao_Pagamento_Data_Emissao,
                                  F_Condicao_Pagamento_Entidade,
                                  F_GruposPermitidosDetalhes};
    for (int idioma : {2, 3, 1}) {
        mudaIdioma(idioma);
        for (QWidget* janela : janelas) {
            ASSERT_NE(janela, nullptr);
            const QStringList apertados = vorne::test::crowdedTexts(janela);
            EXPECT_TRUE(apertados.isEmpty()) << idioma << " " << janela->objectName().toStdString() << ":\n"
                                             << apertados.join(u'\n').toStdString();
        }
    }
}

// A condition's state is kept in Portuguese in the list's rows (sorting and filters work on it) and
// shown in the language in force.
TEST_F(IdiomasTest, TheListShowsTheStateInTheLanguageInForce)
{
    data::DataSet* ds = lista->DBGrid1->dataSet();
    ASSERT_NE(ds, nullptr);
    ds->close();
    ds->open();
    const data::Field* situacao = ds->fieldByName(QStringLiteral("SITUACAO"));
    const QString guardada = situacao->asString();
    ASSERT_TRUE(guardada == pagamento::kCompleta || guardada == pagamento::kIncompleta);
    const bool completa = guardada == pagamento::kCompleta;
    const struct {
        int idioma;
        const char* mostrada;
    } casos[] = {{2, completa ? "Completa" : "Incompleta"}, {3, completa ? "Complete" : "Incomplete"}, {1, completa ? "Completa" : "Incompleta"}};
    for (const auto& c : casos) {
        mudaIdioma(c.idioma);
        EXPECT_EQ(situacao->asString(), guardada) << c.idioma;
        EXPECT_EQ(situacao->displayText(), QString::fromUtf8(c.mostrada)) << c.idioma;
    }
}

// The rule messages the editor raises and its state line follow the language too: every message
// has both translations, and the state line is written in the language in force.
TEST_F(IdiomasTest, RuleMessagesAndTheStateLineFollowTheLanguage)
{
    using namespace pagamento;
    const QString mensagens[] = {
        kMsgPercentualZero,     kMsgPorcentagemAcima,  kMsgPeriodoExistente,    kMsgVencimentoAntesEmissao,
        kMsgTotalizeParcelas,   kMsgSomaParcelas,      kMsgGrupoFamilia,        kMsgPercentualNegativo,
        kMsgDiasNegativos,      kMsgDiaMes,            kMsgLimiteDias,          kMsgPeriodoVazio,
        kMsgDiaInvalido,        kMsgPeriodoInvertido,  kMsgVencimentoVazio,     kMsgMesVazio,
        kMsgEntidadeVazia,      kMsgEntidadeInexistente, kMsgEntidadeRepetida,  kMsgGrupoRepetido,
    };
    for (const char* idioma : {"es", "en"}) {
        QTranslator catalogo;
        ASSERT_TRUE(catalogo.load(QStringLiteral(":/vorne/translations/vorne_") + QLatin1String(idioma)));
        for (const QString& mensagem : mensagens)
            EXPECT_FALSE(catalogo.translate(lang::kTranslationContext, mensagem.toUtf8().constData()).isEmpty())
                << idioma << ": " << mensagem.toStdString();
    }
    const pagamento::SituacaoCondicao incompleta{false, {QStringLiteral("dias 21 a 25 sem período")}};
    const struct {
        int idioma;
        const char* completa;
        const char* prefixo;
    } casos[] = {{2, "Situación: Completa", "Situación: Incompleta ("},
                 {3, "Status: Complete", "Status: Incomplete ("},
                 {1, "Situação: Completa", "Situação: Incompleta (dias 21 a 25 sem período)"}};
    for (const auto& c : casos) {
        mudaIdioma(c.idioma);
        EXPECT_EQ(pagamento::textoSituacao({true, {}}), QString::fromUtf8(c.completa)) << c.idioma;
        EXPECT_TRUE(pagamento::textoSituacao(incompleta).startsWith(QString::fromUtf8(c.prefixo))) << c.idioma;
    }
}

} // namespace
} // namespace pagamento_test
