// The host's print settings: what is stored, what a bad stored value gives, the output by file.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PrintSettings.h"
#include "PrintSettingsDialog.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"

#include <QLineEdit>

using namespace vorne;
using namespace vorne::host;
using print::OutputKind;

TEST(PrintSettings, DefaultsPreviewAndRoundTripsThroughTheSettingsFile)
{
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("host.ini")), QSettings::IniFormat);
    const PrintSettings defaults = PrintSettings::load(file);
    EXPECT_EQ(defaults.kind, OutputKind::Preview);
    EXPECT_EQ(defaults.copies, 1);

    PrintSettings chosen;
    chosen.kind = OutputKind::EscPQueue;
    chosen.target = QStringLiteral("matricial");
    chosen.move = print::HorizontalMove::Absolute;
    chosen.leftOffsetMm = 1.5;
    chosen.topOffsetMm = -2;
    chosen.copies = 3;
    chosen.save(file);
    const PrintSettings read = PrintSettings::load(file);
    EXPECT_EQ(read.kind, chosen.kind);
    EXPECT_EQ(read.target, chosen.target);
    EXPECT_EQ(read.move, chosen.move);
    EXPECT_EQ(read.leftOffsetMm, 1.5);
    EXPECT_EQ(read.topOffsetMm, -2);
    EXPECT_EQ(read.copies, 3);

    file.setValue(QStringLiteral("impressao/saida"), QStringLiteral("fax"));
    file.setValue(QStringLiteral("impressao/copias"), 0);
    const PrintSettings bad = PrintSettings::load(file);
    EXPECT_EQ(bad.kind, OutputKind::Preview);
    EXPECT_EQ(bad.copies, 1);
}

TEST(PrintSettings, OutputKindFollowsTheFileExtension)
{
    const struct {
        const char* file;
        OutputKind kind;
    } cases[] = {
        {"out/ctrc.pdf", OutputKind::Pdf},
        {"ctrc.TXT", OutputKind::Text},
        {"/tmp/ctrc.prn", OutputKind::EscPFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintSettings::kindForFile(QLatin1String(c.file)), c.kind) << c.file;
    for (const char* file : {"ctrc", "ctrc.doc", "pdf"})
        EXPECT_THROW(PrintSettings::kindForFile(QLatin1String(file)), Exception) << file;
}

// Offsets are read by the separators in force: "2,5" is 2.5 mm, never 25; what is not a number is
// refused at its box with the typed text kept.
TEST(PrintSettings, OffsetsAreTypedWithTheWorkstationSeparators)
{
    const FormatSettings saved = formatSettings();
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';
    PrintSettings start;
    start.kind = OutputKind::EscPDevice;
    start.target = QStringLiteral("/dev/usb/lp0");
    start.leftOffsetMm = 1.5;
    PrintSettingsDialog dialog(start);
    EXPECT_EQ(dialog.leftOffsetBox()->text(), QStringLiteral("1,5"));
    const struct {
        const char* typed;
        const char* problem; // nullptr: accepted
        double offset;
    } cases[] = {
        {"2,5", nullptr, 2.5}, {"-3", nullptr, -3}, {"", nullptr, 0},
        {"2.5", "\"2.5\" não é um número válido. Digite o número com \",\" antes dos decimais, como em 1.234,50.", 0},
        {"1.2.3", "\"1.2.3\" não é um número válido. Digite o número com \",\" antes dos decimais, como em 1.234,50.", 0},
        {"60", "O deslocamento deve ficar entre -50 e 50 mm.", 0},
    };
    for (const auto& c : cases) {
        dialog.topOffsetBox()->setText(QString::fromLatin1(c.typed));
        const QString problem = dialog.validate();
        if (c.problem) {
            EXPECT_EQ(problem, QString::fromUtf8(c.problem)) << c.typed;
            EXPECT_EQ(dialog.topOffsetBox()->text(), QString::fromLatin1(c.typed));
        } else {
            EXPECT_TRUE(problem.isEmpty()) << c.typed << ": " << problem.toStdString();
            EXPECT_DOUBLE_EQ(dialog.settings().topOffsetMm, c.offset) << c.typed;
        }
    }
    formatSettings() = saved;
}
