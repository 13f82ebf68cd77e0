// The payment-condition windows in the hand-over's three languages: the Spanish and English
// catalogues translate every text of the list, its editor and the editor's dialogs (with the
// framework's toolbars and menus they inherit), and a language change re-translates them open.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMultiMap>
#include <QPointer>
#include <QTranslator>

#include "CatalogueCheck.h"
#include "LayoutCheck.h"
#include "PagamentoFixture.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "framework/ReportPreviewForm.h"
#include "lang/QtTranslations.h"
#include "lang/WindowTranslator.h"
#include "lookup/TF_FiltroGlobal.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"
#include "payment_conditions/SituacaoCondicao.h"
#include "payment_conditions/U_Condicao_Pagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "payment_conditions/U_Condicao_Pagamento_Data_Emissao.h"
#include "payment_conditions/U_Condicao_Pagamento_Detalhe.h"
#include "payment_conditions/U_Condicao_Pagamento_Entidade.h"
#include "payment_conditions/U_Condicao_Pagamento_Parcela.h"
#include "payment_conditions/U_Condicao_Pagamento_Parcela_Fixa.h"
#include "payment_conditions/U_GruposPermitidosDetalhes.h"
#include "ui/DataControls.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/GridLocalizer.h"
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
    QList<QWidget*> janelas{lista,
                            F_Condicao_Pagamento_Detalhe,
                            F_Condicao_Pagamento_Parcela,
                            F_Condicao_Pagamento_Parcela_Fixa,
                            F_Condicao_Pagamento_Data_Emissao,
                            F_Condicao_Pagamento_Entidade,
                            F_GruposPermitidosDetalhes};
    // The list's filter builder too ("Conteniendo" was cut in Spanish).
    QPointer<TF_FiltroGlobal> filtro = app.create<TF_FiltroGlobal>(app);
    filtro->show();
    janelas.append(filtro);
    for (int idioma : {2, 3, 1}) {
        mudaIdioma(idioma);
        for (QWidget* janela : janelas) {
            ASSERT_NE(janela, nullptr);
            const QStringList apertados = vorne::test::crowdedTexts(janela);
            EXPECT_TRUE(apertados.isEmpty()) << idioma << " " << janela->objectName().toStdString() << ":\n"
                                             << apertados.join(u'\n').toStdString();
        }
    }
    app.release(filtro);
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
    ASSERT_TRUE(guardada == payment_conditions::kCompleta || guardada == payment_conditions::kIncompleta);
    const bool completa = guardada == payment_conditions::kCompleta;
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
    using namespace payment_conditions;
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
    const payment_conditions::SituacaoCondicao incompleta{false, {QStringLiteral("dias 21 a 25 sem período")}};
    const struct {
        int idioma;
        const char* completa;
        const char* prefixo;
    } casos[] = {{2, "Situación: Completa", "Situación: Incompleta ("},
                 {3, "Status: Complete", "Status: Incomplete ("},
                 {1, "Situação: Completa", "Situação: Incompleta (dias 21 a 25 sem período)"}};
    for (const auto& c : casos) {
        mudaIdioma(c.idioma);
        EXPECT_EQ(payment_conditions::textoSituacao({true, {}}), QString::fromUtf8(c.completa)) << c.idioma;
        EXPECT_TRUE(payment_conditions::textoSituacao(incompleta).startsWith(QString::fromUtf8(c.prefixo))) << c.idioma;
    }
}

// The letter after a caption's '&' ("&&" is a plain '&'), lower-cased; null without one.
QChar acelerador(const QString& texto)
{
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != u'&')
            continue;
        if (texto[i + 1] != u'&')
            return texto[i + 1].toLower();
        ++i;
    }
    return {};
}

// Each choice of the editor's header can be made from the keyboard in every language: every item
// of "Data de Pagamento" and "Tipo de Pagamento" has an accelerator that no other button shown
// with it uses.
TEST_F(IdiomasTest, EveryHeaderChoiceHasItsOwnAcceleratorInEveryLanguage)
{
    auto* editor = F_Condicao_Pagamento_Detalhe.get();
    ASSERT_NE(editor, nullptr);
    for (int idioma : {2, 3, 1}) {
        mudaIdioma(idioma);
        QMultiMap<QChar, QString> usados;
        for (QAbstractButton* b : editor->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(editor) && !acelerador(b->text()).isNull())
                usados.insert(acelerador(b->text()), b->text());
        for (ui::DBRadioGroup* grupo : {editor->tela().cabecalho.DaduriDBRadioGroup1, editor->tela().cabecalho.cxDBRadioGroup1})
            for (int i = 0; i < grupo->items().size(); ++i) {
                const QString texto = grupo->button(i)->text();
                const QChar letra = acelerador(texto);
                EXPECT_FALSE(letra.isNull()) << idioma << ": " << texto.toStdString();
                EXPECT_EQ(usados.count(letra), 1) << idioma << ": " << QStringList(usados.values(letra)).join(", ").toStdString();
            }
    }
}

// Texts the program writes or reads from the database are not left in Portuguese: the listing's
// title, the billing periods and due days of the kind-D list, the issue-date dialog's lists, the
// empty grid's text and the allowed charge kinds' type.
TEST_F(IdiomasTest, WordsTheProgramWritesFollowTheLanguage)
{
    ui::GridLocalizer textosGrade;
    textosGrade.loadFromText(QStringLiteral("[Languages]\n0=English\n1=Português\n[English]\n"
                                            "sGridNoDataInfoText=<No data to display>\n[Português]\n"
                                            "sGridNoDataInfoText=<Nenhum registro para exibir>\n"));
    textosGrade.setLanguageIndex(1);
    textosGrade.setActive(true);
    data::Query parcelas;
    data::UpdateSql upd;
    payment_conditions::configuraQ_Parcela_Condicao(parcelas, upd);
    parcelas.paramByName(QStringLiteral("sequencial_condicao")).setAsInteger(17); // QUINZ: 1-15 and 16-99
    parcelas.open();
    ASSERT_TRUE(parcelas.locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), 24));
    data::Query especies;
    data::UpdateSql updEspecies;
    payment_conditions::configuraQ_EspecieCobrancaPermitidas(especies, updEspecies);
    especies.paramByName(QStringLiteral("sequencial_condicao_pagamento")).setAsInteger(17); // allows kind 1
    especies.open();
    ASSERT_EQ(especies.fieldByName(QStringLiteral("DESCRICAO_TIPO"))->asString(), QStringLiteral("Cobrança"));
    auto* emissao = F_Condicao_Pagamento_Data_Emissao.get();
    ASSERT_NE(emissao, nullptr);
    const struct {
        int idioma;
        const char* titulo;
        const char* periodo;
        const char* vencimento;
        const char* ultimoDia;
        const char* mesAtual;
        const char* semDados;
        const char* especie;
    } casos[] = {
        {2, "Listado de Condiciones de Pago", "16 a Último día del Mes", "10 / Próximo Mes", "99 - último día del mes",
         "Mes Actual", "<Ningún registro para mostrar>", "Cobranza"},
        {3, "Payment Conditions Listing", "16 to Last Day of Month", "10 / Next Month", "99 - last day of month",
         "Current Month", "<No records to display>", "Collection"},
        {1, "Listagem Condições Pagamento", "16 a Último dia Mês", "10 / Próximo Mês", "99 - último dia mês",
         "Mês Atual", "<Nenhum registro para exibir>", "Cobrança"},
    };
    for (const auto& c : casos) {
        mudaIdioma(c.idioma);
        QStringList textos;
        user.onModal([&](ui::Form& f) {
            for (const auto& band : static_cast<vorne::framework::ReportPreviewForm&>(f).Preview->document().page(0))
                for (const auto& item : band.items)
                    textos << item.content.text;
            user.closeWith(f, ui::ModalResult::Cancel);
        });
        lista->B_Print->click();
        EXPECT_TRUE(textos.contains(QString::fromUtf8(c.titulo))) << c.idioma << ": " << textos.join(u'|').toStdString();
        EXPECT_EQ(parcelas.fieldByName(QStringLiteral("desc_periodo_faturamento"))->displayText(), QString::fromUtf8(c.periodo));
        EXPECT_EQ(parcelas.fieldByName(QStringLiteral("desc_periodo_vencimento"))->displayText(), QString::fromUtf8(c.vencimento));
        EXPECT_EQ(emissao->DBBox_Vencimento->itemText(31), QString::fromUtf8(c.ultimoDia)) << c.idioma;
        EXPECT_EQ(emissao->dcbMesVencimento->itemText(0), QString::fromUtf8(c.mesAtual)) << c.idioma;
        EXPECT_EQ(ui::DBGrid::noDataText(), QString::fromUtf8(c.semDados)) << c.idioma;
        EXPECT_EQ(especies.fieldByName(QStringLiteral("DESCRICAO_TIPO"))->displayText(), QString::fromUtf8(c.especie));
    }
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join(u'\n').toStdString();
}

// A choice from a translated list stores the field's own words, which the rules read.
TEST_F(IdiomasTest, ATranslatedListStoresTheFieldsOwnWords)
{
    data::Query parcelas;
    data::UpdateSql upd;
    payment_conditions::configuraQ_Parcela_Condicao(parcelas, upd);
    parcelas.paramByName(QStringLiteral("sequencial_condicao")).setAsInteger(17);
    parcelas.open();
    ASSERT_TRUE(parcelas.locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), 24)); // "Próximo Mês"
    data::DataSource fonte;
    fonte.setDataSet(&parcelas);
    ui::DBComboBox lista;
    lista.setDataSource(&fonte);
    lista.setDataField(QStringLiteral("desc_mes_vencimento"));
    lista.setItems({payment_conditions::kMesAtual, QStringLiteral("Próximo Mês")});
    lista.setObjectName(QStringLiteral("dcbMesVencimento"));
    mudaIdioma(3);
    lang::WindowTranslator::translate(&lista);
    EXPECT_EQ(lista.currentText(), QStringLiteral("Next Month"));
    const int atual = lista.findText(QStringLiteral("Current Month"));
    ASSERT_EQ(atual, 0);
    lista.setCurrentIndex(atual);
    emit lista.activated(atual);
    EXPECT_EQ(parcelas.fieldByName(QStringLiteral("desc_mes_vencimento"))->asString(), payment_conditions::kMesAtual);
    EXPECT_EQ(lista.currentText(), QStringLiteral("Current Month"));
}

} // namespace
} // namespace pagamento_test
