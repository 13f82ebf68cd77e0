#pragma once
// The window of a long print job: what is being printed ("Imprimindo conhecimento 123 de 544"),
// a detail line, a bar and Cancelar. Cancelar only asks: the job stops after the page in hand.
//
// InputBlock drops mouse and key input meant for any other window while a job runs, so a click
// made meanwhile does not act once the job is over.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorne::print {

class PrintProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintProgressDialog(QWidget* parent = nullptr);

    void setStep(int done, int total, const QString& text, const QString& detail);
    bool cancelRequested() const { return m_cancel; }
    QPushButton* cancelButton() const { return m_cancelButton; }

protected:
    void reject() override; // Esc and the window's close button ask to cancel, as Cancelar does

private:
    QLabel* m_text;
    QLabel* m_detail;
    QProgressBar* m_bar;
    QPushButton* m_cancelButton;
    bool m_cancel = false;
};

class InputBlock : public QObject {
public:
    // `allowed`: the window that keeps its input (may be set later); null blocks every window.
    InputBlock();
    ~InputBlock() override;
    // The one window that keeps its input (none until set).
    void allow(QWidget* window) { m_allowed = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_allowed = nullptr;
};

} // namespace vorne::print
