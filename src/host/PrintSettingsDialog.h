#pragma once
// The host's print settings window: where freight bills go (preview, file, printer device or
// queue), the printer's positioning command, offsets against the pre-printed form and copies.
#include <QDialog>

#include "PrintSettings.h"

class QCheckBox;
class QComboBox;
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
    // What keeps the settings from being accepted (the box concerned gets the focus, its text
    // kept); empty when they can be.
    QString validate();

    QLineEdit* leftOffsetBox() const { return m_left; }
    QLineEdit* topOffsetBox() const { return m_top; }

private:
    void kindChanged();
    void browse();

    QComboBox* m_kind;
    QLineEdit* m_target;
    QPushButton* m_browse;
    QCheckBox* m_absolute;
    QLineEdit* m_left;
    QLineEdit* m_top;
    QSpinBox* m_copies;
};

} // namespace vorne::host
