// The payment-condition windows in the hand-over's three languages: the Spanish and English
// catalogues translate every text of the list, its editor and the editor's dialogs (with the
// framework's toolbars and menus they inherit), and a language change re-translates them open.
#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "CatalogueCheck.h"
#include "PagamentoFixture.h"
#include "RegrasCondicaoPagamento.h"
#include "SituacaoCondicao.h"
#include "U_Condicao_Pagamento.h"
#include "U_Condicao_Pagamento_Detalhe.h"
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
