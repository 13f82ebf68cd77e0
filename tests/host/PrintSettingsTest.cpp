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
