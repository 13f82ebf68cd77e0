#pragma once
// How the host's freight-bill screen outputs its print jobs: output kind and its target (file,
// device or queue), horizontal positioning for printers without the absolute command, offsets to
// calibrate against the pre-printed form, and copies. Kept in the host's settings file (group
// "impressao"); the defaults preview on screen.
#include <QSettings>
#include <QString>
#include <memory>

#include "print/DotMatrixPrinter.h"

namespace vorne::host {

struct PrintSettings {
    print::OutputKind kind = print::OutputKind::Preview;
    QString target;
    print::HorizontalMove move = print::HorizontalMove::Relative;
    double leftOffsetMm = 0;
    double topOffsetMm = 0;
    int copies = 1;

    // Unknown or out-of-range stored values give the defaults.
    static PrintSettings load(QSettings& settings);
    void save(QSettings& settings) const;
    // Throws vorne::Exception when the kind needs a target and has none.
    void applyTo(print::DotMatrixPrinter& printer) const;

    // The output kind for an output file's extension (.pdf, .txt, .prn); throws on any other.
    static print::OutputKind kindForFile(const QString& fileName);
    // Names of the output kinds as stored and as offered to the user, in OutputKind order.
    static QString kindKey(print::OutputKind kind);
    static QString kindCaption(print::OutputKind kind);
};

// The host's settings file (its name can be set by VORNE_HOST_SETTINGS, for tests and sites).
std::unique_ptr<QSettings> hostSettings();

} // namespace vorne::host
