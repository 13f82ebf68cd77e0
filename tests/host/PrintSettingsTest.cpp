// The host's print settings: what is stored, what a bad stored value gives, the output by file.
#include <QDoubleSpinBox>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "host/PrintSettings.h"
#include "host/PrintSettingsDialog.h"

#include <QLineEdit>

using namespace vorne;
using namespace vorne::host;
using print::OutputKind;

// The last part spoils the same file that already holds the chosen values, so Preview and 1 copy
// there come from the handling of bad values and not from an empty file.
TEST(PrintSettings, DefaultsPreviewAndRoundTripsThroughTheSettingsFile)
{
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("host.ini")), QSettings::IniFormat);
    const PrintSettings defaults = PrintSettings::load(file);
    EXPECT_EQ(defaults.kind, OutputKind::Preview);
    EXPECT_EQ(defaults.copies, 1);

    // Kind and copies differ from the defaults just checked, and the two forms get different
    // offsets of mixed sign, so a dropped or swapped value shows in the comparison.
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
    // Only the old left offset is stored, in a file with no offsets per form that could take its
    // place.
    earlier.setValue(QStringLiteral("impressao/deslocamento_esquerdo_mm"), 2.5);
    const PrintSettings migrated = PrintSettings::load(earlier);
    EXPECT_EQ(migrated.quelmar.leftMm, 2.5);
    EXPECT_EQ(migrated.ostrevin.leftMm, 2.5);

    // "fax" names no output kind and 0 is no usable number of copies; loading replaces both
    // instead of throwing.
    file.setValue(QStringLiteral("impressao/saida"), QStringLiteral("fax"));
    file.setValue(QStringLiteral("impressao/copias"), 0);
    const PrintSettings bad = PrintSettings::load(file);
    EXPECT_EQ(bad.kind, OutputKind::Preview);
    EXPECT_EQ(bad.copies, 1);
}

TEST(PrintSettings, OutputKindFollowsTheFileExtension)
{
    // "ctrc.TXT" gives Text, so case does not matter, and folders before the name change nothing.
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
    // "pdf" has no dot, so it is a bare name and is refused like "ctrc".
    for (const char* file : {"ctrc", "ctrc.doc", "pdf"})
        EXPECT_THROW(PrintSettings::kindForFile(QLatin1String(file)), Exception) << file;
}

// Offsets are read by the separators in force: "2,5" is 2.5 mm, never 25; what is not a number is
// refused at its box with the typed text kept.
TEST(PrintSettings, OffsetsAreTypedWithTheWorkstationSeparators)
{
    const QLocale saved;
    // Set before the dialog is built, because a top-level widget takes the default locale when it
    // is made.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PrintSettings start;
    start.quelmar.leftMm = 1.5;
    PrintSettingsDialog dialog(start);
    QDoubleSpinBox* box = dialog.quelmarLeftBox();
    EXPECT_EQ(box->text(), QStringLiteral("1,5 mm"));
    // In Brazil the comma is the decimal separator and the point groups thousands. "60" is well
    // formed and still refused, as outside what the box accepts.
    const struct {
        const char* typed;
        bool accepted;
        double offset;
    } cases[] = {{"2,5", true, 2.5}, {"-3", true, -3}, {"2.5", false, 0}, {"1.2.3", false, 0}, {"60", false, 0}};
    for (const auto& c : cases) {
        QString typed = QString::fromLatin1(c.typed);
        int position = 0;
        // An Intermediate result counts as refused too.
        const bool accepted = box->validate(typed, position) == QValidator::Acceptable;
        EXPECT_EQ(accepted, c.accepted) << c.typed;
        if (accepted) {
            EXPECT_DOUBLE_EQ(box->valueFromText(typed), c.offset) << c.typed;
        }
    }
    // The default locale belongs to the whole process and would otherwise reach later tests.
    QLocale::setDefault(saved);
}
