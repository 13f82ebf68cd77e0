#pragma once
// The host's print settings window: where freight bills go (preview, file, printer device or
// queue), the printer's positioning command, offsets against the pre-printed form and copies.
#include <QDialog>

#include "PrintSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vorne::host {

class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintSettingsDialog(const PrintSettings& settings, QWidget* parent = nullptr);

    PrintSettings settings() const;

    void accept() override;

private:
    void kindChanged();
    void browse();

    QComboBox* m_kind;
    QLineEdit* m_target;
    QPushButton* m_browse;
    QCheckBox* m_absolute;
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_top;
    QSpinBox* m_copies;
};

} // namespace vorne::host
