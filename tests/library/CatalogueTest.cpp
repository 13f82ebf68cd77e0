// Every window of the module speaks the three languages: the lookups, the filter builder, the
// message window and the accounting screen have each of their texts in the Spanish and English
// catalogues (the payment-condition windows are checked with their own tests). So does every text
// the program writes itself (messages, summaries, status values), found by lupdate through its
// marks (lang/Catalogue.h) in the sources of the library, the platform and the host.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "CatalogueCheck.h"
#include "ErpFixture.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "library/Library.h"
#include "library/U_Erro.h"
#include "lookup/TF_FiltroGlobal.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "ui/Application.h"

using namespace vorne;
using namespace vorne::library;

namespace {

// A <source> of a .ts file: lupdate writes characters XML cannot hold as <byte value="xd"/>.
QString sourceText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"source") {
        if (xml.atEnd())
            break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QStringLiteral("value")).toString().mid(1).toUShort(nullptr, 16));
    }
    return text;
}

struct MarkedText {
    QString context;
    QString source;
    QString location;
};

// The marked texts of the sources, as lupdate extracts them into a fresh .ts file.
std::vector<MarkedText> markedTexts(QString& problem)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("marked.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VORNE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-locations"), QStringLiteral("absolute"), QStringLiteral("-I"),
                   QStringLiteral(VORNE_SOURCE_DIR "/platform"), QStringLiteral(VORNE_SOURCE_DIR),
                   QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        problem = QStringLiteral("lupdate failed: ") + QString::fromUtf8(lupdate.readAll());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("lupdate wrote nothing");
        return {};
    }
    std::vector<MarkedText> texts;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            texts.push_back({context, {}, {}});
        else if (xml.name() == u"location" && !texts.empty() && texts.back().location.isEmpty())
            texts.back().location = xml.attributes().value(QStringLiteral("filename")).toString() + u':'
                                    + xml.attributes().value(QStringLiteral("line")).toString();
        else if (xml.name() == u"source" && !texts.empty())
            texts.back().source = sourceText(xml);
    }
    if (xml.hasError())
        problem = QStringLiteral("lupdate's output unreadable: ") + xml.errorString();
    return texts;
}

} // namespace

// A message, summary or status text written without its translations fails here, with where it is.
TEST(Catalogues, EveryMarkedTextOfTheProgramIsTranslated)
{
    QString problem;
    const std::vector<MarkedText> texts = markedTexts(problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // The marks are in use: the freight screen's print summary is one of them.
    ASSERT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const MarkedText& t) { return t.source == QStringLiteral("%1 conhecimentos impressos em %2"); }));
    QStringList missing;
    for (const MarkedText& t : texts)
        if (t.context != QLatin1String(lang::kTranslationContext))
            missing << QStringLiteral("%1: \"%2\" marked in context %3, not %4")
                           .arg(t.location, t.source, t.context, QLatin1String(lang::kTranslationContext));
    for (const char* language : {"es", "en"}) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/vorne/translations/vorne_") + QLatin1String(language)));
        for (const MarkedText& t : texts)
            if (catalogue.translate(lang::kTranslationContext, t.source.toUtf8().constData()).isEmpty())
                missing << QStringLiteral("%1: %2: \"%3\"").arg(QLatin1String(language), t.location, t.source);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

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
