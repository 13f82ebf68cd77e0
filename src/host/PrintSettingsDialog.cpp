#include "PrintSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

#include "core/FormatSettings.h"

namespace vorne::host {

using print::OutputKind;

namespace {

constexpr OutputKind kChoices[] = {OutputKind::Preview,  OutputKind::Pdf,        OutputKind::Text,
                                   OutputKind::EscPFile, OutputKind::EscPDevice, OutputKind::EscPQueue};

bool isFile(OutputKind kind)
{
    return kind == OutputKind::Pdf || kind == OutputKind::Text || kind == OutputKind::EscPFile;
}

constexpr double kMaxOffsetMm = 50;

// Offsets are typed with the workstation's separators and read strictly: "2,5" is never 25 mm.
QLineEdit* offsetBox(double value)
{
    auto* box = new QLineEdit(formatFloat(QStringLiteral("0.0"), value));
    box->setAlignment(Qt::AlignRight);
    box->setToolTip(QStringLiteral("Milímetros, de -50 a 50 (por exemplo %1)").arg(formatFloat(QStringLiteral("0.0"), 2.5)));
    return box;
}

std::optional<double> offsetOf(const QLineEdit* box)
{
    double value = 0;
    if (box->text().trimmed().isEmpty())
        return 0.0;
    if (!tryStrToFloat(box->text(), value))
        return std::nullopt;
    return value;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(const PrintSettings& settings, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configurar impressão de conhecimentos"));
    m_kind = new QComboBox;
    for (OutputKind kind : kChoices)
        m_kind->addItem(PrintSettings::kindCaption(kind), int(kind));
    m_kind->setCurrentIndex(m_kind->findData(int(settings.kind)));
    m_target = new QLineEdit(settings.target);
    m_browse = new QPushButton(QStringLiteral("..."));
    m_absolute = new QCheckBox(QStringLiteral("Posicionamento absoluto (ESC $; alguns modelos de 9 agulhas não têm)"));
    m_absolute->setChecked(settings.move == print::HorizontalMove::Absolute);
    m_left = offsetBox(settings.leftOffsetMm);
    m_top = offsetBox(settings.topOffsetMm);
    m_copies = new QSpinBox;
    m_copies->setRange(1, 99);
    m_copies->setValue(settings.copies);

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(m_target, 1);
    targetRow->addWidget(m_browse);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Saída:"), m_kind);
    form->addRow(QStringLiteral("Destino:"), targetRow);
    form->addRow(QString(), m_absolute);
    form->addRow(QStringLiteral("Deslocamento horizontal (mm):"), m_left);
    form->addRow(QStringLiteral("Deslocamento vertical (mm):"), m_top);
    form->addRow(QStringLiteral("Cópias:"), m_copies);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &PrintSettingsDialog::kindChanged);
    connect(m_browse, &QPushButton::clicked, this, &PrintSettingsDialog::browse);
    kindChanged();
}

PrintSettings PrintSettingsDialog::settings() const
{
    PrintSettings s;
    s.kind = OutputKind(m_kind->currentData().toInt());
    s.target = s.kind == OutputKind::Preview ? QString() : m_target->text().trimmed();
    s.move = m_absolute->isChecked() ? print::HorizontalMove::Absolute : print::HorizontalMove::Relative;
    s.leftOffsetMm = offsetOf(m_left).value_or(0);
    s.topOffsetMm = offsetOf(m_top).value_or(0);
    s.copies = m_copies->value();
    return s;
}

QString PrintSettingsDialog::validate()
{
    for (QLineEdit* box : {m_left, m_top}) {
        if (!box->isEnabled())
            continue;
        const std::optional<double> offset = offsetOf(box);
        QString problem;
        if (!offset)
            problem = invalidNumberMessage(box->text());
        else if (*offset < -kMaxOffsetMm || *offset > kMaxOffsetMm)
            problem = QStringLiteral("O deslocamento deve ficar entre -50 e 50 mm.");
        if (!problem.isEmpty()) {
            box->setFocus();
            box->selectAll();
            return problem;
        }
    }
    const PrintSettings s = settings();
    if (s.target.isEmpty() && s.kind != OutputKind::Preview && s.kind != OutputKind::EscPQueue) {
        m_target->setFocus();
        return QStringLiteral("Informe o destino da impressão.");
    }
    return {};
}

void PrintSettingsDialog::accept()
{
    const QString problem = validate();
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        return;
    }
    QDialog::accept();
}

void PrintSettingsDialog::kindChanged()
{
    const auto kind = OutputKind(m_kind->currentData().toInt());
    m_target->setEnabled(kind != OutputKind::Preview);
    m_browse->setEnabled(isFile(kind));
    const bool printer = kind == OutputKind::EscPFile || kind == OutputKind::EscPDevice || kind == OutputKind::EscPQueue;
    m_absolute->setEnabled(printer);
    m_left->setEnabled(printer);
    m_top->setEnabled(printer);
    m_copies->setEnabled(printer);
    m_target->setPlaceholderText(kind == OutputKind::EscPDevice ? QStringLiteral("/dev/usb/lp0")
                                 : kind == OutputKind::EscPQueue ? QStringLiteral("fila padrão")
                                                                 : QString());
}

void PrintSettingsDialog::browse()
{
    const auto kind = OutputKind(m_kind->currentData().toInt());
    const QString filter = kind == OutputKind::Pdf    ? QStringLiteral("PDF (*.pdf)")
                           : kind == OutputKind::Text ? QStringLiteral("Texto (*.txt)")
                                                      : QStringLiteral("Impressora (*.prn)");
    const QString file = QFileDialog::getSaveFileName(this, windowTitle(), m_target->text(), filter);
    if (!file.isEmpty())
        m_target->setText(file);
}

} // namespace vorne::host
