// The host's print settings: what is stored, what a bad stored value gives, the output by file.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PrintSettings.h"
#include "core/Exception.h"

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
    chosen.model = print::PrinterModel::Pins24;
    chosen.quelmar = {1.5, -2};
    chosen.ostrevin = {-0.5, 3};
    chosen.copies = 3;
    chosen.save(file);
    const PrintSettings read = PrintSettings::load(file);
    EXPECT_EQ(read.kind, chosen.kind);
    EXPECT_EQ(read.target, chosen.target);
    EXPECT_EQ(read.move, chosen.move);
    EXPECT_EQ(read.model, print::PrinterModel::Pins24);
    EXPECT_EQ(read.quelmar.leftMm, 1.5);
    EXPECT_EQ(read.quelmar.topMm, -2);
    EXPECT_EQ(read.ostrevin.leftMm, -0.5);
    EXPECT_EQ(read.ostrevin.topMm, 3);
    EXPECT_EQ(read.copies, 3);

    // The one pair of offsets of earlier versions starts both forms' own.
    QSettings earlier(dir.filePath(QStringLiteral("earlier.ini")), QSettings::IniFormat);
    earlier.setValue(QStringLiteral("impressao/deslocamento_esquerdo_mm"), 2.5);
    const PrintSettings migrated = PrintSettings::load(earlier);
    EXPECT_EQ(migrated.quelmar.leftMm, 2.5);
    EXPECT_EQ(migrated.ostrevin.leftMm, 2.5);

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
