/*
 * Writes the shown columns of a grid, for the records of its dataset, to a CSV or Excel file. Each
 * field becomes a small typed cell, and the writer chosen by the format turns cells into text or
 * spreadsheet values. The writer is driven in the order titles, rows, commit; its output stays in
 * a temporary file until the commit, so a cancel during the walk drops it. Events are processed
 * now and then along the way to keep the progress window and its cancel button responsive.
 */
#include "ui/GridExport.h"

#include "ui/DBGrid.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSet.h"
#include "data/Field.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryFile>

#include <memory>
#include <xlsxwriter.h>

namespace vorne::ui {

namespace {

// A cell as the export writes it: a text, a number with its decimals, or a date.
struct Cell {
    enum class Kind { Empty, Text, Number, Date } kind = Kind::Empty;
    QString text;
    double number = 0;
    int decimals = -1; // -1: as many as the value has
    QDateTime date;
};

Cell cellOf(const data::Field& field)
{
    Cell cell;
    if (field.isNull())
        return cell;
    // A numeric field with a display value set skips this branch and, not being a date, is
    // exported as its display text.
    if (field.isNumeric() && !field.dataSet().fieldOptions(field.fieldName()).displayValue) {
        cell.kind = Cell::Kind::Number;
        cell.number = field.asFloat();
        // Integers get 0 decimals and a scale of 2 gives 2; a non-integer whose scale is 0 or less
        // gets -1, so its fraction is not rounded away.
        cell.decimals = field.isInteger() ? 0 : (field.scale() > 0 ? field.scale() : -1);
    } else if (field.isDateTime()) {
        cell.kind = Cell::Kind::Date;
        cell.date = field.asDateTime();
    } else {
        cell.kind = Cell::Kind::Text;
        cell.text = field.displayText();
    }
    return cell;
}

class Writer {
public:
    virtual ~Writer() = default;
    virtual void titles(const QStringList& titles) = 0;
    virtual void row(const QList<Cell>& cells) = 0;
    // Puts the written file in place; until then the target is untouched.
    virtual void commit() = 0;
};

// 1234.5 with two decimals gives "1234,50"; with -1 it gets up to 15 significant digits and gives
// "1234,5". QString::number() adds no grouping, so the one point to replace is the decimal one.
QString csvNumber(const Cell& cell)
{
    QString text = cell.decimals >= 0 ? QString::number(cell.number, 'f', cell.decimals)
                                      : QString::number(cell.number, 'g', 15);
    return text.replace(u'.', u',');
}

QString csvDate(const QDateTime& date)
{
    return date.time() == QTime(0, 0) ? date.toString(QStringLiteral("dd/MM/yyyy"))
                                       : date.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

class CsvWriter : public Writer {
public:
    explicit CsvWriter(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            throw Exception(Catalogue::tr("Não foi possível gravar o arquivo %1: %2").arg(path, m_file.errorString()));
        // The UTF-8 byte order mark, from which spreadsheet programs can tell the encoding of
        // accented text.
        m_file.write("\xEF\xBB\xBF");
    }
    void titles(const QStringList& titles) override
    {
        QStringList fields;
        for (const QString& t : titles)
            fields.append(csvTextField(t));
        line(fields);
    }
    void row(const QList<Cell>& cells) override
    {
        QStringList fields;
        for (const Cell& c : cells) {
            // Numbers and dates skip csvTextField(): they hold no separator or quote, and a
            // negative "-5,00" would get an apostrophe and turn into text. An empty cell still
            // adds a field, so later columns stay in place.
            switch (c.kind) {
            case Cell::Kind::Empty: fields.append(QString()); break;
            case Cell::Kind::Text: fields.append(csvTextField(c.text)); break;
            case Cell::Kind::Number: fields.append(csvNumber(c)); break;
            case Cell::Kind::Date: fields.append(csvDate(c.date)); break;
            }
        }
        line(fields);
    }
    void commit() override
    {
        // Writes are not checked one by one: QSaveFile remembers a write error and commit() then
        // fails, leaving the target alone.
        if (!m_file.commit())
            throw Exception(Catalogue::tr("Não foi possível gravar o arquivo %1: %2").arg(m_file.fileName(), m_file.errorString()));
    }

private:
    void line(const QStringList& fields) { m_file.write((fields.join(u';') + QStringLiteral("\r\n")).toUtf8()); }
    QSaveFile m_file;
};

class XlsxWriter : public Writer {
public:
    explicit XlsxWriter(const QString& path) : m_path(path)
    {
        // Written beside the target and moved over it at the end: a cancel leaves the target as it was.
        QTemporaryFile temporary(QFileInfo(path).absoluteDir().filePath(QStringLiteral("XXXXXX.xlsx")));
        if (!temporary.open())
            throw Exception(Catalogue::tr("Não foi possível gravar o arquivo %1: %2").arg(path, temporary.errorString()));
        m_temporary = temporary.fileName();
        temporary.close();
        // The name is reserved and the handle closed for the library to write there; with
        // auto-remove off, the file outlives this local object and the writer's destructor removes
        // it.
        temporary.setAutoRemove(false);
        m_book = workbook_new(QFile::encodeName(m_temporary).constData());
        if (!m_book)
            throw Exception(Catalogue::tr("Não foi possível gravar o arquivo %1: %2").arg(path, QString()));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        m_dateFormat = workbook_add_format(m_book);
        format_set_num_format(m_dateFormat, "dd/mm/yyyy");
        m_dateTimeFormat = workbook_add_format(m_book);
        format_set_num_format(m_dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
    }
    ~XlsxWriter() override
    {
        // After a cancel the book is still open and closing it frees it, at the cost of writing a
        // file that is removed next. After a successful commit the pointer is null and the
        // temporary file already renamed.
        if (m_book)
            workbook_close(m_book);
        QFile::remove(m_temporary);
    }
    void titles(const QStringList& titles) override
    {
        for (int c = 0; c < titles.size(); ++c)
            worksheet_write_string(m_sheet, 0, lxw_col_t(c), titles[c].toUtf8().constData(), m_bold);
        m_row = 1;
    }
    void row(const QList<Cell>& cells) override
    {
        for (int c = 0; c < cells.size(); ++c) {
            const Cell& cell = cells[c];
            const auto col = lxw_col_t(c);
            switch (cell.kind) {
            case Cell::Kind::Empty: break;
            case Cell::Kind::Text:
                worksheet_write_string(m_sheet, m_row, col, cell.text.toUtf8().constData(), nullptr);
                break;
            case Cell::Kind::Number:
                worksheet_write_number(m_sheet, m_row, col, cell.number, numberFormat(cell.decimals));
                break;
            case Cell::Kind::Date: {
                const QDate d = cell.date.date();
                const QTime t = cell.date.time();
                lxw_datetime when{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
                worksheet_write_datetime(m_sheet, m_row, col, &when, t == QTime(0, 0) ? m_dateFormat : m_dateTimeFormat);
                break;
            }
            }
        }
        ++m_row;
    }
    void commit() override
    {
        // workbook_close() frees the book even when it reports an error, so the pointer is cleared
        // first to keep the destructor from closing it again.
        const lxw_error error = workbook_close(std::exchange(m_book, nullptr));
        if (error != LXW_NO_ERROR)
            throw Exception(Catalogue::tr("Não foi possível gravar o arquivo %1: %2")
                                .arg(m_path, QString::fromUtf8(lxw_strerror(error))));
        // QFile::rename() does not replace an existing file, so the old target has to go first.
        QFile::remove(m_path);
        if (!QFile::rename(m_temporary, m_path))
            throw Exception(Catalogue::tr("Não foi possível gravar o arquivo %1: %2").arg(m_path, QString()));
    }

private:
    // One format per number of decimals, "#,##0.00" style (general when the value decides).
    lxw_format* numberFormat(int decimals)
    {
        if (decimals < 0)
            return nullptr;
        // The first use of a count inserts a null pointer, filled below: 2 gives "#,##0.00" and 0
        // gives "#,##0". Later cells share the format, which belongs to the book.
        auto& format = m_numberFormats[decimals];
        if (!format) {
            format = workbook_add_format(m_book);
            const QByteArray pattern = "#,##0" + (decimals > 0 ? "." + QByteArray(decimals, '0') : QByteArray());
            format_set_num_format(format, pattern.constData());
        }
        return format;
    }

    QString m_path;
    QString m_temporary;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_dateFormat = nullptr;
    lxw_format* m_dateTimeFormat = nullptr;
    QHash<int, lxw_format*> m_numberFormats;
    lxw_row_t m_row = 0;
};

// The walk's hold on the dataset: the grid does not follow the moves, and the record the user
// was on is current again however the walk ends.
class Walk {
public:
    explicit Walk(data::DataSet& ds) : m_ds(ds)
    {
        m_ds.checkBrowseMode();
        m_mark = m_ds.bookmark();
        // Disabling comes last because a constructor that throws runs no destructor: a failure in
        // the steps before it must not leave the controls disabled.
        m_ds.disableControls();
    }
    ~Walk()
    {
        // The move back happens while the controls are still disabled, and only if the bookmark is
        // still valid.
        if (m_mark && m_ds.bookmarkValid(m_mark))
            m_ds.gotoBookmark(m_mark);
        m_ds.enableControls();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    data::DataSet& m_ds;
    data::Bookmark m_mark{};
};

} // namespace

ExportFormat exportFormatFor(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? ExportFormat::Xlsx : ExportFormat::Csv;
}

// The text a;"b" becomes "a;""b""". Inner quotes are doubled before the outer ones are added, or
// the outer ones would be doubled too.
QString csvField(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// "=1+2" becomes "'=1+2", so the field no longer starts with a character that spreadsheets can
// read as the start of a formula; the prefixed text is then quoted where needed.
QString csvTextField(const QString& text)
{
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStart.contains(text.front()))
        return csvField(u'\'' + text);
    return csvField(text);
}

bool exportGrid(DBGrid& grid, const QString& path, ExportFormat format, QWidget* progressParent)
{
    data::DataSet* ds = grid.dataSet();
    if (!ds || !ds->active())
        throw Exception(Catalogue::tr("A lista não está aberta."));
    const QList<Column*> columns = grid.shownColumns();
    QStringList titles;
    QList<QString> fieldNames;
    for (const Column* c : columns) {
        titles.append(c->titleCaption());
        fieldNames.append(c->fieldName());
    }
    std::unique_ptr<Writer> writer;
    if (format == ExportFormat::Xlsx)
        writer = std::make_unique<XlsxWriter>(path);
    else
        writer = std::make_unique<CsvWriter>(path);
    writer->titles(titles);

    QProgressDialog progress(Catalogue::tr("Exportando a lista..."), Catalogue::tr("Cancelar"), 0, 0, progressParent);
    progress.setWindowTitle(Catalogue::tr("Exportar"));
    progress.setObjectName(QStringLiteral("ProgressoExportacao"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(1000);
    progress.setAutoClose(false);
    // With a range of 0 to 0 the value 0 set below is also the maximum, which would reset the
    // dialog at once if this were on.
    progress.setAutoReset(false);
    progress.setValue(0); // starts the second after which the window shows
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    {
        // The block ends before the commit, so the walk's hold on the dataset is released even if
        // the commit then throws.
        const Walk walk(*ds);
        QList<data::Field*> fields;
        for (const QString& name : fieldNames)
            fields.append(ds->findField(name));
        int written = 0;
        for (ds->first(); !ds->eof(); ds->next()) {
            QList<Cell> cells;
            cells.reserve(fields.size());
            // A field not found by name gives an empty cell, keeping the other columns under their
            // titles.
            for (const data::Field* f : fields)
                cells.append(f ? cellOf(*f) : Cell{});
            writer->row(cells);
            ++written;
            // Events run at most once every 50 ms, so they do not slow down each row; the cancel
            // is read right after them, when a click can have arrived.
            if (sinceUpdate.elapsed() >= 50) {
                sinceUpdate.restart();
                progress.setLabelText(Catalogue::tr("Exportando a lista: %1 linhas").arg(written));
                // Until the window shows (and holds the input itself) nothing typed or clicked
                // reaches the list being walked.
                QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                                     : QEventLoop::ExcludeUserInputEvents);
                // Leaving here ends the walk first and destroys the writer later without commit(),
                // which discards its file.
                if (progress.wasCanceled())
                    return false;
            }
        }
    }
    writer->commit();
    return true;
}

} // namespace vorne::ui
