#pragma once
// How the host's freight-bill screen outputs its print jobs: output kind and its target (file,
// device or queue), the printer model, horizontal positioning, offsets to calibrate against each
// pre-printed form, and copies. Kept in the host's settings file (group "impressao"); the
// defaults preview on screen.
#include <QSettings>
#include <QString>
#include <memory>

#include "print/DotMatrixPrinter.h"

namespace vorne::host {

// Where one form sits in the printer, against where the layout expects it.
struct FormOffsets {
    double leftMm = 0;
    double topMm = 0;
};

struct PrintSettings {
    enum class Form { Quelmar, Ostrevin };

    print::OutputKind kind = print::OutputKind::Preview;
    QString target;
    // The dot-matrix printer the preview's Imprimir sends to (when the output is the printer
    // itself, the same one).
    print::OutputKind printerKind = print::OutputKind::EscPQueue;
    QString printerTarget;
    print::PrinterModel model = print::PrinterModel::Pins9;
    print::HorizontalMove move = print::HorizontalMove::Relative;
    FormOffsets quelmar;
    FormOffsets ostrevin;
    int copies = 1;

    const FormOffsets& offsets(Form form) const { return form == Form::Quelmar ? quelmar : ostrevin; }
    FormOffsets& offsets(Form form) { return form == Form::Quelmar ? quelmar : ostrevin; }

    // Unknown or out-of-range stored values give the defaults.
    static PrintSettings load(QSettings& settings);
    void save(QSettings& settings) const;
    // Throws vorne::Exception when the kind needs a target and has none. The offsets are the form's.
    void applyTo(print::DotMatrixPrinter& printer, Form form) const;

    static QString formName(Form form);
    // The printer models as offered to the user, and as stored.
    static QString modelCaption(print::PrinterModel model);
    static QString modelKey(print::PrinterModel model);

    // The output kind for an output file's extension (.pdf, .txt, .prn); throws on any other.
    static print::OutputKind kindForFile(const QString& fileName);
    static bool isPrinter(print::OutputKind kind);
    // Names of the output kinds as stored and as offered to the user, in OutputKind order.
    static QString kindKey(print::OutputKind kind);
    static QString kindCaption(print::OutputKind kind);
};

// The host's settings file (its name can be set by VORNE_HOST_SETTINGS, for tests and sites).
std::unique_ptr<QSettings> hostSettings();

} // namespace vorne::host
