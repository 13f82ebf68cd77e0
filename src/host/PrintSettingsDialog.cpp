#include "PrintSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace vorne::host {

using print::OutputKind;

namespace {

constexpr OutputKind kChoices[] = {OutputKind::Preview,  OutputKind::Pdf,        OutputKind::Text,
                                   OutputKind::EscPFile, OutputKind::EscPDevice, OutputKind::EscPQueue};

bool isFile(OutputKind kind)
{
    return kind == OutputKind::Pdf || kind == OutputKind::Text || kind == OutputKind::EscPFile;
}

QDoubleSpinBox* offsetBox(double value)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(-50, 50);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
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
    form->addRow(QStringLiteral("Deslocamento horizontal:"), m_left);
    form->addRow(QStringLiteral("Deslocamento vertical:"), m_top);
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
    s.leftOffsetMm = m_left->value();
    s.topOffsetMm = m_top->value();
    s.copies = m_copies->value();
    return s;
}

void PrintSettingsDialog::accept()
{
    const PrintSettings s = settings();
    if (s.target.isEmpty() && s.kind != OutputKind::Preview && s.kind != OutputKind::EscPQueue) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Informe o destino da impressão."));
        m_target->setFocus();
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
