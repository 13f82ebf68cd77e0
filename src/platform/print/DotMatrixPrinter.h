#pragma once
// The dot-matrix print component a host puts on its screens.
//
// A job is composed by line and column on pages of a pre-printed continuous form, then rendered
// at close to the output the host configured. Column unit: one character at the job's default
// pitch (`FonteTamanhoPadrao`); a text at another pitch is wider or narrower in those units.
// Font selectors: 0 = the default pitch, 16 = 10 cpi, 64 = condensed 17 cpi.
//
// The four job settings are read when the job opens; changing them during a job affects the next
// one. Errors (job already open, job not open, position outside the page) throw; a print whose
// column lies past `TamanhoQteColunas` is refused without error: it is left out, recorded in the
// job's refused list and signalled, and the run goes on. A print may name the box of the form it
// belongs in; a text that would pass the box (by default the form's last column) is cut at it
// and the part left out recorded in the job's cut list: nothing prints over a neighbouring box or
// past the form. A job closed without any print and without a new page has no page and outputs
// nothing.
//
// Output settings: kind and target, printer model, offsets to calibrate against the pre-printed
// form and copies (both apply to printer bytes only: the text grid, PDF and preview show the form
// as composed).
//
// Progress: a caller walking many pages tells the component the steps of its job; with the
// progress window on, a window shows them once the job lasts about a second, with Cancelar, and
// input to every other window is dropped until the walk ends.
#include "print/EscPRenderer.h"
#include "print/PrintDocument.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vorne::print {

class DeviceStream;

enum class OutputKind {
    Preview,    // modal preview window
    Pdf,        // PDF file (target: file name)
    Text,       // text grid file, UTF-8 (target: file name)
    EscPFile,   // printer bytes to a file (target: file name)
    EscPDevice, // printer bytes to a device (target: device path), each page as the job goes
    EscPQueue,  // printer bytes to a raw print queue (target: queue name, empty = default queue)
    None        // pages kept in lastJob() only, for callers that render them themselves
};

class DotMatrixPrinter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int TamanhoQteLinhas READ tamanhoQteLinhas WRITE setTamanhoQteLinhas)
    Q_PROPERTY(int TamanhoQteColunas READ tamanhoQteColunas WRITE setTamanhoQteColunas)
    Q_PROPERTY(vorne::print::LinesPerInch TamanhoQteLPP READ tamanhoQteLPP WRITE setTamanhoQteLPP)
    Q_PROPERTY(vorne::print::Pitch FonteTamanhoPadrao READ fonteTamanhoPadrao WRITE setFonteTamanhoPadrao)

public:
    explicit DotMatrixPrinter(QObject* parent = nullptr);
    ~DotMatrixPrinter() override;

    // Job settings.
    int tamanhoQteLinhas() const { return m_lines; }
    void setTamanhoQteLinhas(int lines);
    int tamanhoQteColunas() const { return m_columns; }
    void setTamanhoQteColunas(int columns);
    LinesPerInch tamanhoQteLPP() const { return m_spacing; }
    void setTamanhoQteLPP(LinesPerInch spacing) { m_spacing = spacing; }
    Pitch fonteTamanhoPadrao() const { return m_pitch; }
    void setFonteTamanhoPadrao(Pitch pitch) { m_pitch = pitch; }

    // Output settings.
    OutputKind outputKind() const { return m_output; }
    QString outputTarget() const { return m_target; }
    void setOutput(OutputKind kind, const QString& target = {});
    HorizontalMove horizontalMove() const { return m_move; }
    void setHorizontalMove(HorizontalMove move) { m_move = move; }
    PrinterModel printerModel() const { return m_model; }
    void setPrinterModel(PrinterModel model) { m_model = model; }
    double leftOffsetMm() const { return m_leftOffsetMm; }
    double topOffsetMm() const { return m_topOffsetMm; }
    void setOffsets(double leftMm, double topMm);
    int copies() const { return m_copies; }
    void setCopies(int copies);
    // Where the preview's Imprimir sends the pages (a printer kind: EscPQueue, EscPDevice or
    // EscPFile); by default the print system's default queue.
    OutputKind previewPrinterKind() const { return m_previewPrinterKind; }
    QString previewPrinterTarget() const { return m_previewPrinterTarget; }
    void setPreviewPrinter(OutputKind kind, const QString& target = {});
    // Renders the document to a printer output (the configured one, or the preview's printer).
    void sendToPrinter(const PrintDocument& document, OutputKind kind, const QString& target) const;
    // The spooler program for raw queues ("lp").
    void setSpoolProgram(const QString& program) { m_spoolProgram = program; }
    // Shows the preview; by default a modal PrintPreviewDialog parented to the component's widget.
    void setPreviewHandler(std::function<void(const PrintDocument&)> handler);
    // The printer options the output settings stand for.
    EscPOptions escPOptions() const;

    // Job.
    bool isJobOpen() const { return m_job.has_value(); }
    void openJob();
    void newPage();
    // The text starts at `column` and is cut after `lastColumn` (0: the form's last column).
    void printAt(int line, int column, const QString& text, int font = FontDefault, int lastColumn = 0);
    // The text ends at `column`; one too long for the room from `firstColumn` starts there instead
    // and is cut at `column`.
    void printRight(int line, int column, const QString& text, int font = FontDefault, int firstColumn = 1);
    // Ends the job and outputs its pages (to a device: the pages not sent yet). The job is closed
    // even when the output fails.
    void closeJob();
    // The pages of the last closed job.
    const PrintDocument& lastJob() const { return m_last; }

    // Progress of the open job's walk: `total` steps (one per page, usually).
    bool showProgress() const { return m_showProgress; }
    void setShowProgress(bool show) { m_showProgress = show; }
    // How long a walk runs before its window shows.
    void setProgressDelay(int milliseconds) { m_progressDelayMs = milliseconds; }
    void beginProgress(int total);
    // `done` steps are finished; `text` and `detail` describe the next. False once the user asked
    // to cancel: the caller stops its walk and closes the job with the pages done.
    bool progress(int done, const QString& text, const QString& detail = {});
    // Ends the walk; the steps not done after a cancel are counted in the job as cancelled.
    void endProgress();
    // The caller stops the walk as the user asked before any window did: every step not done is
    // counted as cancelled.
    void cancelProgress();
    // Steps the caller left out of the open job on purpose, counted in it as skipped.
    void skipSteps(int steps);
    // The progress window while it shows (null otherwise).
    QWidget* progressWindow() const;

    // A field of the form to check on the alignment page: "[" at its first column, "]" at its
    // last, its name between.
    struct AlignmentMark {
        int line;
        int firstColumn;
        int lastColumn;
        QString name;
    };
    // Prints the alignment page with the current settings: rulers on the first and last lines,
    // the marks of the form's fields (line numbers and a bar every ten columns on the other
    // lines), and how to turn what came out into offsets.
    void printAlignmentTest(const QList<AlignmentMark>& marks = {});

signals:
    void printRefused(int line, int column, const QString& text);

private:
    PrintDocument& job();
    void place(int line, int column, int x, int endX, const QString& text, Pitch pitch, bool alignRight);
    void output(const PrintDocument& document);

    int m_lines = 66;
    int m_columns = 80;
    LinesPerInch m_spacing = LinesPerInch::Seis;
    Pitch m_pitch = Pitch::S10cpp;

    OutputKind m_output = OutputKind::Preview;
    QString m_target;
    HorizontalMove m_move = HorizontalMove::Relative;
    PrinterModel m_model = PrinterModel::Pins9;
    double m_leftOffsetMm = 0;
    double m_topOffsetMm = 0;
    int m_copies = 1;
    QString m_spoolProgram = QStringLiteral("lp");
    OutputKind m_previewPrinterKind = OutputKind::EscPQueue;
    QString m_previewPrinterTarget;
    std::function<void(const PrintDocument&)> m_preview;

    bool m_showProgress = false;
    int m_progressDelayMs = 1000;
    struct Progress;
    std::unique_ptr<Progress> m_progress;

    std::optional<PrintDocument> m_job;
    std::unique_ptr<DeviceStream> m_stream;
    bool m_pageTouched = false; // the first page counts once printed on or followed by a new page
    PrintDocument m_last;
};

} // namespace vorne::print
