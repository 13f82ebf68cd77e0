#pragma once
// The host's print settings window, in a clerk's words: first where the bills go (screen, PDF
// file, text file or the dot-matrix printer), then only that choice's own fields. For the printer:
// how it is reached (a queue of the print system, listed from it; its device; or a file of
// printer bytes), its model, how the head is positioned, each form's adjustment and copies.
// Each destination keeps its own value while the user tries the choices.
#include <QDialog>

#include "host/PrintSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vorne::host {

class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintSettingsDialog(const PrintSettings& settings, QWidget* parent = nullptr);

    PrintSettings settings() const;

    // Refuses, with a message saying what to fix, a missing file name or a device the user cannot
    // write to.
    void accept() override;
    // Why the settings cannot be kept, empty when they can (what accept() shows).
    QString problem() const;

    // The choices as offered (for tests and the screenshot).
    enum Output { Tela, Pdf, Texto, Impressora };
    enum Connection { Fila, Dispositivo, ArquivoPrn };
    void choose(Output output, Connection connection = Fila);
    QComboBox* queueBox() const { return m_queue; }
    QLineEdit* fileEdit() const { return m_file; }
    QLineEdit* deviceEdit() const { return m_device; }
    QDoubleSpinBox* quelmarLeftBox() const { return m_quelmarLeft; }

private:
    void outputChanged();
    void browse(QLineEdit* edit, const QString& filter);
    Output output() const;
    Connection connection() const;

    QComboBox* m_output;
    QGroupBox* m_fileGroup;
    QLineEdit* m_file;
    QString m_pdfFile;
    QString m_textFile;
    Output m_shownFile = Pdf;
    QGroupBox* m_printerGroup;
    QComboBox* m_connection;
    QComboBox* m_queue;
    QLabel* m_queueHint;
    QLineEdit* m_device;
    QLineEdit* m_prnFile;
    QPushButton* m_prnBrowse;
    QComboBox* m_model;
    QCheckBox* m_absolute;
    QDoubleSpinBox* m_quelmarLeft;
    QDoubleSpinBox* m_quelmarTop;
    QDoubleSpinBox* m_ostrevinLeft;
    QDoubleSpinBox* m_ostrevinTop;
    QSpinBox* m_copies;
};

} // namespace vorne::host
