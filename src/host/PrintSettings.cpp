#include "PrintSettings.h"

#include <QFileInfo>
#include <array>

#include "core/Exception.h"

namespace vorne::host {

namespace {

using print::OutputKind;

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

const QString kGroup = QStringLiteral("impressao");

} // namespace

PrintSettings PrintSettings::load(QSettings& settings)
{
    PrintSettings s;
    settings.beginGroup(kGroup);
    const QString kind = settings.value(QStringLiteral("saida")).toString();
    for (const KindName& k : kKinds)
        if (kind == QLatin1String(k.key))
            s.kind = k.kind;
    s.target = settings.value(QStringLiteral("destino")).toString();
    if (settings.value(QStringLiteral("posicao_absoluta"), false).toBool())
        s.move = print::HorizontalMove::Absolute;
    s.leftOffsetMm = settings.value(QStringLiteral("deslocamento_esquerdo_mm"), 0.0).toDouble();
    s.topOffsetMm = settings.value(QStringLiteral("deslocamento_superior_mm"), 0.0).toDouble();
    s.copies = qMax(1, settings.value(QStringLiteral("copias"), 1).toInt());
    settings.endGroup();
    return s;
}

void PrintSettings::save(QSettings& settings) const
{
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("saida"), kindKey(kind));
    settings.setValue(QStringLiteral("destino"), target);
    settings.setValue(QStringLiteral("posicao_absoluta"), move == print::HorizontalMove::Absolute);
    settings.setValue(QStringLiteral("deslocamento_esquerdo_mm"), leftOffsetMm);
    settings.setValue(QStringLiteral("deslocamento_superior_mm"), topOffsetMm);
    settings.setValue(QStringLiteral("copias"), copies);
    settings.endGroup();
}

void PrintSettings::applyTo(print::DotMatrixPrinter& printer) const
{
    printer.setOutput(kind, target);
    printer.setHorizontalMove(move);
    printer.setOffsets(leftOffsetMm, topOffsetMm);
    printer.setCopies(copies);
}

OutputKind PrintSettings::kindForFile(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return OutputKind::Pdf;
    if (suffix == QLatin1String("txt"))
        return OutputKind::Text;
    if (suffix == QLatin1String("prn"))
        return OutputKind::EscPFile;
    throw Exception(QStringLiteral("Tipo de arquivo de saída não reconhecido: %1 (use .pdf, .txt ou .prn).").arg(fileName));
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

std::unique_ptr<QSettings> hostSettings()
{
    const QString file = qEnvironmentVariable("VORNE_HOST_SETTINGS");
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vorne"),
                                       QStringLiteral("vorne-host"));
}

} // namespace vorne::host
