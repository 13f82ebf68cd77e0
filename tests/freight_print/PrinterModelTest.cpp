// Both forms' printer bytes read by an outside ESC/P interpreter as each printer model reads them
// (9-pin, 24-pin in letter quality as they start, ESC/P2): every text starts on the form's line
// and column, with relative and with absolute positioning.
#include "FreightFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "freight_print/FreightPrint.h"
#include "print/EscPRenderer.h"
#include "print/RawPrintOutput.h"

using namespace vorne::freight_print;
using vorne::framework::FreightBillScreen;
using namespace vorne::freight_print::test;
using namespace vorne::print;

namespace {

struct Word {
    int page = 0;
    int line = 0;
    double x = 0; // points from the paper's left edge
    QString text;
    // The job's previous text on the line ends where this one starts: the printer's head is already
    // there, and the interpreter's output reads both as one word.
    bool glued = false;
};

constexpr double PointsPerDot = 72.0 / DotsPerInch;
constexpr double PointsPerLine = 12; // 6 lines per inch

QString escapyRender()
{
    const QString configured = qEnvironmentVariable("ESCAPY_RENDER");
    return configured.isEmpty() ? QStringLiteral(ESCAPY_RENDER) : configured;
}

// The first word of each text where the printer should start it. Only the start is the job's
// positioning: the rest of a text advances at the printer's pitch (the interpreter's character
// widths are not a printer's).
QList<Word> expectedWords(const PrintDocument& job)
{
    QList<Word> words;
    for (int p = 0; p < job.pages.size(); ++p)
        for (const PrintItem& item : job.pages.at(p).items) {
            static const QRegularExpression word(QStringLiteral("\\S+"));
            const auto m = word.match(item.text);
            if (!m.hasMatch())
                continue;
            const int start = item.x + int(m.capturedStart()) * dotsPerChar(item.pitch);
            const auto& items = job.pages.at(p).items;
            const bool glued = m.capturedStart() == 0 && std::any_of(items.begin(), items.end(), [&](const PrintItem& other) {
                return &other != &item && other.line == item.line && !other.text.isEmpty()
                    && !other.text.back().isSpace() && other.x + int(other.text.size()) * dotsPerChar(other.pitch) == start;
            });
            words.append({p, item.line, start * PointsPerDot, m.captured(), glued});
        }
    return words;
}

QString unescaped(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words the interpreter printed, from the PDF's text boxes.
QList<Word> renderedWords(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression box(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Word> words;
    int page = -1;
    for (const auto& m : box.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.append({page, int(m.captured(2).toDouble() / PointsPerLine) + 1, m.captured(1).toDouble(),
                      unescaped(m.captured(3))});
    }
    return words;
}

} // namespace

TEST_F(FreightTest, EveryTextStartsOnItsColumnOnEachPrinterModel)
{
    const QString tool = escapyRender();
    if (!QFileInfo(tool).isExecutable() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "skipped: the ESC/P interpreter (../shared/tools/escapy-render) or pdftotext is absent";
    QTemporaryDir dir;
    const struct {
        const char* name;
        void (*print)(FreightBillScreen**, vorne::ui::Dialogs&);
        int lines;
    } layouts[] = {{"Quelmar", ImprimeFreteQuelmar, 48}, {"Ostrevin", ImprimeFreteOstrevin, 36}};
    const struct {
        const char* name;
        PrinterModel model;
    } models[] = {{"9pin", PrinterModel::Pins9}, {"24pin", PrinterModel::Pins24}, {"escp2", PrinterModel::EscP2}};
    for (const auto& layout : layouts) {
        screen->select({1501, 1502});
        layout.print(&hostReference, dialogs);
        const PrintDocument job = screen->impressora.lastJob();
        const QList<Word> expected = expectedWords(job);
        ASSERT_GT(expected.size(), 30) << layout.name;
        for (const auto& model : models)
            for (HorizontalMove move : {HorizontalMove::Relative, HorizontalMove::Absolute}) {
                const QString what = QStringLiteral("%1, %2, %3")
                                         .arg(QLatin1String(layout.name), QLatin1String(model.name),
                                              move == HorizontalMove::Relative ? QStringLiteral("ESC \\")
                                                                               : QStringLiteral("ESC $"));
                EscPOptions options;
                options.model = model.model;
                options.move = move;
                const QString prn = dir.filePath(QStringLiteral("job.prn"));
                const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
                RawPrintOutput::toFile(prn, EscPRenderer::render(job, options));
                QProcess render;
                render.start(tool, {prn, pdf, QString::number(layout.lines), QLatin1String(model.name)});
                ASSERT_TRUE(render.waitForFinished(120000) && render.exitCode() == 0)
                    << what.toStdString() << ": " << render.readAllStandardError().toStdString();
                const QList<Word> rendered = renderedWords(pdf);
                int missing = 0;
                for (const Word& w : expected) {
                    const bool found = std::any_of(rendered.begin(), rendered.end(), [&](const Word& r) {
                        if (r.page != w.page || r.line != w.line)
                            return false;
                        if (w.glued)
                            return r.text.indexOf(w.text) > 0;
                        // Half a condensed column either way is still the column.
                        return r.text.startsWith(w.text) && std::abs(r.x - w.x) < 3.5 * PointsPerDot;
                    });
                    if (!found && ++missing <= 5)
                        ADD_FAILURE() << what.toStdString() << ": \"" << w.text.toStdString() << "\" not at page "
                                      << w.page + 1 << ", line " << w.line << ", " << w.x << " pt";
                }
                EXPECT_EQ(missing, 0) << what.toStdString();
            }
    }
}

// On paper, as the interpreter reads the bytes: with values as long as their columns hold, every
// word printed belongs to one text of the form, none runs into its neighbour ("resfriada25").
TEST_F(FreightTest, LongValuesNeverRunIntoTheirNeighboursOnPaper)
{
    const QString tool = escapyRender();
    if (!QFileInfo(tool).isExecutable() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "skipped: the ESC/P interpreter (../shared/tools/escapy-render) or pdftotext is absent";
    connection->exec(QStringLiteral("UPDATE VORNE_VEN.ENTIDADE SET NOME = "
                                    "'Cooperativa Agroindustrial dos Produtores do Vale do Taquari' WHERE CODIGO_ENTIDADE = 1"));
    screen->fretes.close();
    screen->fretes.open();
    QTemporaryDir dir;
    const struct {
        const char* name;
        void (*print)(FreightBillScreen**, vorne::ui::Dialogs&);
        int lines;
    } layouts[] = {{"Quelmar", ImprimeFreteQuelmar, 48}, {"Ostrevin", ImprimeFreteOstrevin, 36}};
    for (const auto& layout : layouts) {
        screen->select({1501});
        layout.print(&hostReference, dialogs);
        const PrintDocument job = screen->impressora.lastJob();
        const QString prn = dir.filePath(QStringLiteral("job.prn"));
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        RawPrintOutput::toFile(prn, EscPRenderer::render(job, EscPOptions()));
        QProcess render;
        render.start(tool, {prn, pdf, QString::number(layout.lines), QStringLiteral("9pin")});
        ASSERT_TRUE(render.waitForFinished(120000) && render.exitCode() == 0)
            << layout.name << ": " << render.readAllStandardError().toStdString();
        const QList<Word> rendered = renderedWords(pdf);
        ASSERT_GT(rendered.size(), 30) << layout.name;
        for (const Word& w : rendered) {
            const auto& items = job.pages.first().items;
            const bool ofOneText = std::any_of(items.begin(), items.end(), [&](const PrintItem& item) {
                return item.line == w.line && item.text.contains(w.text);
            });
            EXPECT_TRUE(ofOneText) << layout.name << ": \"" << w.text.toStdString() << "\" on line " << w.line;
        }
    }
}
