/*
 * Lets the user edit a PrintSettings value and gives back a new one built from the widgets. The
 * constructor fills the widgets from the settings passed in, and two handlers then show only the
 * fields that fit the chosen output and printer connection. The PDF and text outputs share one
 * edit field, whose content is swapped as the output changes. Pressing OK runs problem() on the
 * current widgets, and the dialog closes only when it finds nothing to report; settings() itself
 * saves nothing.
 */
#include "host/PrintSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Catalogue.h"
#include "print/RawPrintOutput.h"

namespace vorne::host {

using print::OutputKind;

namespace {

// Only prefills the port field when the settings hold no device of their own.
const QString kDefaultDevice = QStringLiteral("/dev/usb/lp0");

// A spin box reads what is typed by the workstation's separators (the default locale, set at
// start-up) and refuses anything else, so "2,5" is never 25 mm.
QDoubleSpinBox* offsetBox(double value)
{
    // The range and decimals are set before the value because the box fits a value to them on
    // entry. With Qt's default minimum of 0, an offset of -3 would turn into 0. A value of 2.54 is
    // shown, and later returned, as 2.5, and anything beyond 50 mm either way is cut to the limit.
    auto* box = new QDoubleSpinBox;
    box->setLocale(QLocale());
    box->setRange(-50, 50);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

// Puts two labelled boxes on one form row. The layout gives the boxes and labels the row widget as
// their parent, so they are deleted with it.
QWidget* pair(QWidget* a, QWidget* b, const QString& labelA, const QString& labelB)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(labelA));
    layout->addWidget(a);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(labelB));
    layout->addWidget(b);
    layout->addStretch();
    return row;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(const PrintSettings& settings, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configurar impressão de conhecimentos"));

    // Each item carries its enum value as data, which output() reads. The constructor also uses
    // the enum values directly as item positions, so the items must stay in the order of the enum;
    // the same holds for m_connection.
    m_output = new QComboBox;
    m_output->addItem(QStringLiteral("Visualizar na tela"), Tela);
    m_output->addItem(QStringLiteral("Arquivo PDF"), Pdf);
    m_output->addItem(QStringLiteral("Arquivo texto (para conferir ou procurar)"), Texto);
    m_output->addItem(QStringLiteral("Impressora matricial"), Impressora);

    // File outputs: one name each, kept while the user switches between them.
    m_fileGroup = new QGroupBox(QStringLiteral("Arquivo"));
    m_file = new QLineEdit;
    auto* fileBrowse = new QPushButton(QStringLiteral("Procurar..."));
    auto* fileRow = new QHBoxLayout(m_fileGroup);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(fileBrowse);
    // The settings hold a single file target, so only the kind it belongs to gets it. With a saved
    // PDF, the text name starts from the default in the home folder.
    m_pdfFile = settings.kind == OutputKind::Pdf ? settings.target : QDir::home().filePath(QStringLiteral("conhecimentos.pdf"));
    m_textFile = settings.kind == OutputKind::Text ? settings.target : QDir::home().filePath(QStringLiteral("conhecimentos.txt"));

    m_printerGroup = new QGroupBox(QStringLiteral("Impressora matricial"));
    m_connection = new QComboBox;
    m_connection->addItem(QStringLiteral("Fila de impressão do sistema"), Fila);
    m_connection->addItem(QStringLiteral("Ligada direto neste computador (porta USB ou paralela)"), Dispositivo);
    m_connection->addItem(QStringLiteral("Gravar em arquivo para imprimir depois (.prn)"), ArquivoPrn);
    m_queue = new QComboBox;
    m_queue->setEditable(true);
    m_queueHint = new QLabel;
    m_queueHint->setWordWrap(true);
    const QStringList queues = print::RawPrintOutput::queues();
    m_queue->addItems(queues);
    // A saved queue name is used only if the saved printer is a queue; a device path or .prn file
    // in the same field would make no sense here.
    const QString current = settings.printerKind == OutputKind::EscPQueue && !settings.printerTarget.isEmpty()
        ? settings.printerTarget
        : print::RawPrintOutput::defaultQueue();
    // The box is editable, so a saved queue that the system no longer lists still appears and is
    // kept on OK.
    m_queue->setCurrentText(current);
    m_queueHint->setText(queues.isEmpty()
                             ? Catalogue::tr("Nenhuma fila encontrada no sistema de impressão: o administrador cria "
                                                   "uma fila \"raw\" para a impressora (lpadmin -p matricial -E -v URI "
                                                   "-m raw; lpinfo -v mostra a URI) ou use a ligação direta.")
                             : Catalogue::tr("Em branco: a fila padrão do sistema."));
    // The port and .prn fields follow the same rule as the queue: the saved target goes to the
    // field of its own kind, and the others get defaults.
    m_device = new QLineEdit(settings.printerKind == OutputKind::EscPDevice && !settings.printerTarget.isEmpty()
                                 ? settings.printerTarget
                                 : kDefaultDevice);
    m_prnFile = new QLineEdit(settings.printerKind == OutputKind::EscPFile && !settings.printerTarget.isEmpty()
                                  ? settings.printerTarget
                                  : QDir::home().filePath(QStringLiteral("conhecimentos.prn")));
    m_prnBrowse = new QPushButton(QStringLiteral("Procurar..."));
    auto* prnRow = new QWidget;
    auto* prnLayout = new QHBoxLayout(prnRow);
    prnLayout->setContentsMargins(0, 0, 0, 0);
    prnLayout->addWidget(m_prnFile, 1);
    prnLayout->addWidget(m_prnBrowse);
    m_model = new QComboBox;
    for (print::PrinterModel model : {print::PrinterModel::Pins9, print::PrinterModel::Pins24, print::PrinterModel::EscP2})
        m_model->addItem(PrintSettings::modelCaption(model), int(model));
    // Looks the model up by its data, so the order of the items does not matter here.
    m_model->setCurrentIndex(m_model->findData(int(settings.model)));
    m_absolute = new QCheckBox(QStringLiteral("Posicionar cada campo pela margem (mais preciso; desmarque se a "
                                              "impressora imprimir os campos fora do lugar)"));
    m_absolute->setChecked(settings.move == print::HorizontalMove::Absolute);
    m_quelmarLeft = offsetBox(settings.quelmar.leftMm);
    m_quelmarTop = offsetBox(settings.quelmar.topMm);
    m_ostrevinLeft = offsetBox(settings.ostrevin.leftMm);
    m_ostrevinTop = offsetBox(settings.ostrevin.topMm);
    m_copies = new QSpinBox;
    // A stored count above 99 is cut to 99 when shown, and so comes back as 99 from settings().
    m_copies->setRange(1, 99);
    m_copies->setValue(settings.copies);

    auto* printer = new QFormLayout(m_printerGroup);
    printer->addRow(QStringLiteral("Ligação:"), m_connection);
    printer->addRow(QStringLiteral("Fila:"), m_queue);
    printer->addRow(QString(), m_queueHint);
    printer->addRow(QStringLiteral("Porta:"), m_device);
    printer->addRow(QStringLiteral("Arquivo:"), prnRow);
    printer->addRow(QStringLiteral("Modelo:"), m_model);
    printer->addRow(QString(), m_absolute);
    printer->addRow(QStringLiteral("Ajuste do formulário Quelmar:"),
                    pair(m_quelmarLeft, m_quelmarTop, QStringLiteral("para a direita"), QStringLiteral("para baixo")));
    printer->addRow(QStringLiteral("Ajuste do formulário Ostrevin:"),
                    pair(m_ostrevinLeft, m_ostrevinTop, QStringLiteral("para a direita"), QStringLiteral("para baixo")));
    printer->addRow(QStringLiteral("Cópias:"), m_copies);

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Enviar os conhecimentos para:"), m_output);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_fileGroup);
    layout->addWidget(m_printerGroup);
    layout->addStretch();
    layout->addWidget(buttons);

    // Shows only the rows of the chosen connection. The form layout and the .prn row are captured
    // by value because the lambda runs long after the constructor's local variables are gone; the
    // objects themselves live as long as the dialog.
    const auto showConnection = [this, printer, prnRow] {
        const Connection c = connection();
        printer->setRowVisible(m_queue, c == Fila);
        printer->setRowVisible(m_queueHint, c == Fila);
        printer->setRowVisible(m_device, c == Dispositivo);
        printer->setRowVisible(prnRow, c == ArquivoPrn);
        adjustSize();
    };
    // accept is virtual, so the OK button reaches this class's version with its check before the
    // dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The filter is chosen at the click, since the same button serves both PDF and text files.
    connect(fileBrowse, &QPushButton::clicked, this, [this] {
        browse(m_file, output() == Pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("Texto (*.txt)"));
    });
    connect(m_prnBrowse, &QPushButton::clicked, this,
            [this] { browse(m_prnFile, QStringLiteral("Impressora (*.prn)")); });

    // The three printer kinds all select the one printer entry; which of them it is shows in the
    // connection box, set next from printerKind.
    switch (settings.kind) {
    case OutputKind::Pdf: m_output->setCurrentIndex(Pdf); break;
    case OutputKind::Text: m_output->setCurrentIndex(Texto); break;
    case OutputKind::EscPQueue:
    case OutputKind::EscPDevice:
    case OutputKind::EscPFile: m_output->setCurrentIndex(Impressora); break;
    default: m_output->setCurrentIndex(Tela); break;
    }
    m_connection->setCurrentIndex(settings.printerKind == OutputKind::EscPDevice ? Dispositivo
                                  : settings.printerKind == OutputKind::EscPFile ? ArquivoPrn
                                                                                 : Fila);
    // Must be set, with the matching name in the field, before outputChanged first runs, because
    // that method starts by storing the field under m_shownFile. With an empty field it would wipe
    // the remembered name. For the screen and printer outputs the hidden field holds the PDF name.
    m_shownFile = output() == Texto ? Texto : Pdf;
    m_file->setText(m_shownFile == Texto ? m_textFile : m_pdfFile);
    // Connected only after the starting choices are made, so the handlers do not run on
    // half-filled widgets. The two direct calls below then set the first visible state.
    connect(m_output, &QComboBox::currentIndexChanged, this, &PrintSettingsDialog::outputChanged);
    connect(m_connection, &QComboBox::currentIndexChanged, this, showConnection);
    outputChanged();
    showConnection();
}

PrintSettingsDialog::Output PrintSettingsDialog::output() const
{
    return Output(m_output->currentData().toInt());
}

PrintSettingsDialog::Connection PrintSettingsDialog::connection() const
{
    return Connection(m_connection->currentData().toInt());
}

// Selects by item data, and a change of index runs the same handlers as a choice made by the user.
void PrintSettingsDialog::choose(Output output, Connection connection)
{
    m_output->setCurrentIndex(m_output->findData(output));
    m_connection->setCurrentIndex(m_connection->findData(connection));
}

void PrintSettingsDialog::outputChanged()
{
    // The name typed for one file output stays with it.
    (m_shownFile == Texto ? m_textFile : m_pdfFile) = m_file->text();
    const Output now = output();
    // m_shownFile changes only for file outputs. Going from PDF to screen to text, the field still
    // counts as the PDF name while on screen, is stored as such on the next change, and then
    // receives the text name.
    if (now == Pdf || now == Texto) {
        m_shownFile = now;
        m_file->setText(now == Texto ? m_textFile : m_pdfFile);
    }
    // The file group serves only the two file outputs, so it is hidden for the screen and the
    // printer.
    m_fileGroup->setVisible(now == Pdf || now == Texto);
    // On screen, the printer is the one the preview's Imprimir button uses.
    m_printerGroup->setVisible(now == Impressora || now == Tela);
    m_printerGroup->setTitle(now == Tela ? Catalogue::tr("Impressora do botão Imprimir da visualização")
                                         : Catalogue::tr("Impressora matricial"));
    adjustSize();
}

// Builds the value from the widgets alone, starting from the defaults.
PrintSettings PrintSettingsDialog::settings() const
{
    PrintSettings s;
    // The printer part is read first because the printer output below copies its kind and target
    // from it. It is filled in for every output, so choosing PDF does not lose the printer chosen
    // for the preview.
    switch (connection()) {
    case Fila:
        s.printerKind = OutputKind::EscPQueue;
        s.printerTarget = m_queue->currentText().trimmed();
        break;
    case Dispositivo:
        s.printerKind = OutputKind::EscPDevice;
        s.printerTarget = m_device->text().trimmed();
        break;
    case ArquivoPrn:
        s.printerKind = OutputKind::EscPFile;
        s.printerTarget = m_prnFile->text().trimmed();
        break;
    }
    switch (output()) {
    // The target stays empty for the screen; the preview's printer is in printerTarget.
    case Tela:
        s.kind = OutputKind::Preview;
        break;
    case Pdf:
    case Texto:
        s.kind = output() == Pdf ? OutputKind::Pdf : OutputKind::Text;
        s.target = m_file->text().trimmed();
        break;
    case Impressora:
        s.kind = s.printerKind;
        s.target = s.printerTarget;
        break;
    }
    // Turns the item data back into the enum, the reverse of the cast to int made when the items
    // were added.
    s.model = print::PrinterModel(m_model->currentData().toInt());
    s.move = m_absolute->isChecked() ? print::HorizontalMove::Absolute : print::HorizontalMove::Relative;
    s.quelmar = {m_quelmarLeft->value(), m_quelmarTop->value()};
    s.ostrevin = {m_ostrevinLeft->value(), m_ostrevinTop->value()};
    s.copies = m_copies->value();
    return s;
}

QString PrintSettingsDialog::problem() const
{
    const PrintSettings s = settings();
    // On screen, a printer not reachable yet only matters once Imprimir is pressed.
    if (s.kind == OutputKind::Preview)
        return {};
    // A queue falls to the default case and is not checked, since a blank name stands for the
    // system's default queue. The file kinds are checked only for a name, not for whether it can
    // be written.
    switch (s.kind) {
    case OutputKind::Pdf:
    case OutputKind::Text:
    case OutputKind::EscPFile:
        return s.target.isEmpty() ? Catalogue::tr("Informe o nome do arquivo.") : QString();
    case OutputKind::EscPDevice: {
        const QString problem = print::RawPrintOutput::deviceProblem(s.target);
        // Makes a sentence of the returned phrase: "porta ocupada" becomes "Porta ocupada." The
        // empty test comes first because at(0) needs at least one character.
        return problem.isEmpty() ? QString() : problem.at(0).toUpper() + problem.mid(1) + u'.';
    }
    default:
        return {};
    }
}

void PrintSettingsDialog::accept()
{
    // On a problem the dialog stays open with everything typed still in place.
    if (const QString message = problem(); !message.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), message);
        return;
    }
    QDialog::accept();
}

void PrintSettingsDialog::browse(QLineEdit* edit, const QString& filter)
{
    // Cancelling gives an empty name, and the field then keeps what it had.
    const QString file = QFileDialog::getSaveFileName(this, windowTitle(), edit->text(), filter);
    if (!file.isEmpty())
        edit->setText(file);
}

} // namespace vorne::host
