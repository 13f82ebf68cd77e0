#pragma once
// Export of a grid's list to a file a spreadsheet opens: every row of its dataset (walked through
// the dataset's own navigation, so rows not yet read are read as the walk goes), the columns the
// user sees in their order, under the titles shown.
//
// CSV as Brazilian spreadsheets read it: UTF-8 with BOM, ';' between fields, decimal comma,
// dates dd/mm/yyyy; a field holding ';', '"' or a line break is quoted, '"' doubled. A text
// starting with '=', '+', '-', '@', a tab or a carriage return gets a leading apostrophe, so a
// spreadsheet never runs it as a formula. .xlsx through libxlsxwriter, numbers and dates typed.
//
// A walk longer than a second shows its progress with Cancelar; a cancelled export leaves no
// file (nor changes one that was there). The dataset is back on its record afterwards.
#include <QString>
#include <QVariant>

class QWidget;

namespace vorne::ui {

class DBGrid;

enum class ExportFormat { Csv, Xlsx };

// The format a file name asks for: .xlsx, anything else CSV.
ExportFormat exportFormatFor(const QString& path);

// One CSV field: the text quoted as needed.
QString csvField(const QString& text);
// A text cell as written to CSV: the formula guard, then the quoting.
QString csvTextField(const QString& text);

// Writes the grid's list to `path`; false when the user cancelled. Throws vorne::Exception with
// the reason when the file cannot be written.
bool exportGrid(DBGrid& grid, const QString& path, ExportFormat format, QWidget* progressParent = nullptr);

} // namespace vorne::ui
