/*
 * Carries the print choices between the host's settings file, the PrintSettings value and the
 * printer object. Two tables tie each output kind and printer model to its stored key and its
 * caption, and both loading and saving go through them. load starts from the defaults and
 * overwrites only what it recognises, save writes the same group back, and applyTo hands the
 * result to the printer with the offsets of one form.
 */
#include "host/PrintSettings.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <array>

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::host {

namespace {

using print::OutputKind;
using Form = PrintSettings::Form;

// The key is what the settings file holds, so changing one makes files already saved fall back to
// the default. The caption is UTF-8 text for the user.
struct KindName {
    OutputKind kind;
    const char* key;
    const char* caption;
};

// Every kind a user may choose; None stays for callers that render the pages themselves.
constexpr std::array kKinds{
    KindName{OutputKind::Preview, "preview", "Visualizar na tela"},
    KindName{OutputKind::Pdf, "pdf", "Arquivo PDF"},
    KindName{OutputKind::Text, "text", "Arquivo texto"},
    KindName{OutputKind::EscPFile, "escp-file", "Impressora matricial: arquivo"},
    KindName{OutputKind::EscPDevice, "escp-device", "Impressora matricial: dispositivo"},
    KindName{OutputKind::EscPQueue, "escp-queue", "Impressora matricial: fila de impressão"},
};

// Same split as KindName: a stored key that must stay stable and a caption that may change.
struct ModelName {
    print::PrinterModel model;
    const char* key;
    const char* caption;
};

constexpr std::array kModels{
    ModelName{print::PrinterModel::Pins9, "9-agulhas", "Matricial de 9 agulhas (Epson FX, LX e compatíveis)"},
    ModelName{print::PrinterModel::Pins24, "24-agulhas", "Matricial de 24 agulhas (Epson LQ e compatíveis)"},
    ModelName{print::PrinterModel::EscP2, "escp2", "Matricial mais recente, com ESC/P2 (Epson LQ-590, LX-350 e similares)"},
};

const QString kGroup = QStringLiteral("impressao");

// Builds the settings key for one offset of one form: Quelmar with "horizontal" gives
// "quelmar_deslocamento_horizontal_mm".
QString offsetKey(PrintSettings::Form form, const char* which)
{
    return PrintSettings::formName(form).toLower() + QStringLiteral("_deslocamento_") + QLatin1String(which)
        + QStringLiteral("_mm");
}

} // namespace

PrintSettings PrintSettings::load(QSettings& settings)
{
    PrintSettings s;
    settings.beginGroup(kGroup);
    const QString kind = settings.value(QStringLiteral("saida")).toString();
    // A missing or unknown key matches no entry and leaves the default kind, Preview.
    for (const KindName& k : kKinds)
        if (kind == QLatin1String(k.key))
            s.kind = k.kind;
    s.target = settings.value(QStringLiteral("destino")).toString();
    const QString printerKind = settings.value(QStringLiteral("impressora_saida")).toString();
    // Only dot-matrix kinds are accepted here: a stored "pdf" is ignored and the default queue
    // stays.
    for (const KindName& k : kKinds)
        if (printerKind == QLatin1String(k.key) && isPrinter(k.kind))
            s.printerKind = k.kind;
    s.printerTarget = settings.value(QStringLiteral("impressora_destino")).toString();
    // When the output is itself a printer, it replaces whatever was stored for the preview's
    // printer, so the two cannot disagree after loading.
    if (isPrinter(s.kind)) {
        s.printerKind = s.kind;
        s.printerTarget = s.target;
    }
    const QString model = settings.value(QStringLiteral("modelo")).toString();
    for (const ModelName& m : kModels)
        if (model == QLatin1String(m.key))
            s.model = m.model;
    if (settings.value(QStringLiteral("posicao_absoluta"), false).toBool())
        s.move = print::HorizontalMove::Absolute;
    // One pair once served both forms: it stays the start of each form's own.
    const double left = settings.value(QStringLiteral("deslocamento_esquerdo_mm"), 0.0).toDouble();
    const double top = settings.value(QStringLiteral("deslocamento_superior_mm"), 0.0).toDouble();
    // With an old shared left offset of 2.5 and no Quelmar key, Quelmar starts at 2.5; once its
    // own key exists, that one wins.
    for (Form form : {Form::Quelmar, Form::Ostrevin}) {
        s.offsets(form).leftMm = settings.value(offsetKey(form, "horizontal"), left).toDouble();
        s.offsets(form).topMm = settings.value(offsetKey(form, "vertical"), top).toDouble();
    }
    // Zero, negative numbers and text that is not a number (read as 0) all become one copy. There
    // is no upper limit here.
    s.copies = qMax(1, settings.value(QStringLiteral("copias"), 1).toInt());
    // Closes the group, otherwise the caller's later reads would still be inside it.
    settings.endGroup();
    return s;
}

void PrintSettings::save(QSettings& settings) const
{
    settings.beginGroup(kGroup);
    // A kind outside the table, such as None, is stored as empty text and loads again as Preview.
    settings.setValue(QStringLiteral("saida"), kindKey(kind));
    settings.setValue(QStringLiteral("destino"), target);
    settings.setValue(QStringLiteral("impressora_saida"), kindKey(printerKind));
    settings.setValue(QStringLiteral("impressora_destino"), printerTarget);
    settings.setValue(QStringLiteral("modelo"), modelKey(model));
    settings.setValue(QStringLiteral("posicao_absoluta"), move == print::HorizontalMove::Absolute);
    // Both forms get their own keys just below, so the old shared pair is no longer needed as
    // their start.
    settings.remove(QStringLiteral("deslocamento_esquerdo_mm"));
    settings.remove(QStringLiteral("deslocamento_superior_mm"));
    for (Form form : {Form::Quelmar, Form::Ostrevin}) {
        settings.setValue(offsetKey(form, "horizontal"), offsets(form).leftMm);
        settings.setValue(offsetKey(form, "vertical"), offsets(form).topMm);
    }
    settings.setValue(QStringLiteral("copias"), copies);
    settings.endGroup();
}

void PrintSettings::applyTo(print::DotMatrixPrinter& printer, Form form) const
{
    // The printer for the preview is set as well, whatever the output: the output itself when that
    // is a printer, otherwise the separately stored one.
    printer.setOutput(kind, target);
    if (isPrinter(kind))
        printer.setPreviewPrinter(kind, target);
    else if (isPrinter(printerKind))
        printer.setPreviewPrinter(printerKind, printerTarget);
    printer.setPrinterModel(model);
    printer.setHorizontalMove(move);
    printer.setOffsets(offsets(form).leftMm, offsets(form).topMm);
    printer.setCopies(copies);
}

bool PrintSettings::isPrinter(OutputKind kind)
{
    return kind == OutputKind::EscPFile || kind == OutputKind::EscPDevice || kind == OutputKind::EscPQueue;
}

// The lower-cased name is part of the stored offset keys, so renaming a form here loses its saved
// calibration.
QString PrintSettings::formName(Form form)
{
    return form == Form::Quelmar ? QStringLiteral("Quelmar") : QStringLiteral("Ostrevin");
}

// Captions hold accented letters and are decoded as UTF-8, while the keys are plain ASCII. A model
// outside the table gives an empty string.
QString PrintSettings::modelCaption(print::PrinterModel model)
{
    for (const ModelName& m : kModels)
        if (m.model == model)
            return QString::fromUtf8(m.caption);
    return {};
}

QString PrintSettings::modelKey(print::PrinterModel model)
{
    for (const ModelName& m : kModels)
        if (m.model == model)
            return QLatin1String(m.key);
    return {};
}

OutputKind PrintSettings::kindForFile(const QString& fileName)
{
    // A printer's device (or a pipe standing for one) takes the bytes as the run goes.
    struct stat info {};
    // This test comes before the extension, so a pipe named "saida.txt" counts as a device. A file
    // that does not exist yet fails stat and is judged by its extension.
    if (::stat(QFile::encodeName(fileName).constData(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)))
        return OutputKind::EscPDevice;
    // Only the part after the last dot counts, in any case: "lote.1.PDF" is a PDF.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return OutputKind::Pdf;
    if (suffix == QLatin1String("txt"))
        return OutputKind::Text;
    if (suffix == QLatin1String("prn"))
        return OutputKind::EscPFile;
    throw Exception(Catalogue::tr("Tipo de arquivo de saída não reconhecido: %1 (use .pdf, .txt, .prn ou o dispositivo da impressora).").arg(fileName));
}

QString PrintSettings::kindKey(OutputKind kind)
{
    for (const KindName& k : kKinds)
        if (k.kind == kind)
            return QLatin1String(k.key);
    return {};
}

QString PrintSettings::kindCaption(OutputKind kind)
{
    for (const KindName& k : kKinds)
        if (k.kind == kind)
            return QString::fromUtf8(k.caption);
    return {};
}

// Returns a new object owned by the caller. A file named by the environment variable is used as it
// is; otherwise Qt picks the INI file in the user's settings folder.
std::unique_ptr<QSettings> hostSettings()
{
    const QString file = qEnvironmentVariable("VORNE_HOST_SETTINGS");
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vorne"),
                                       QStringLiteral("vorne-host"));
}

} // namespace vorne::host
