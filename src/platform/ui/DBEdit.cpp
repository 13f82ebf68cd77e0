/*
 * Ties a line edit to one field of a data source. The link's callbacks load the field into the
 * text, and typed changes are written back when the focus leaves or the link asks for the record's
 * update. m_loading separates text set by reload from the user's changes, and m_modified marks
 * text not yet written, which decides between reloading and writing. A key that would change the
 * text first has the link enter edit mode. The date variant keeps this flow and replaces the
 * conversions between field and text.
 */
#include "ui/DBEdit.h"

#include "ui/Application.h"
#include "ui/FieldLink.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/DataSet.h"
#include "data/Field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace vorne::ui {

namespace {

// Typing stops at the digits and decimals the column holds. Only typing that lengthens the text
// is held back: a longer value already there can always be shortened. Whether the text is a
// number at all is decided when it is written (writeText).
class ColumnDigitsValidator final : public QValidator {
public:
    ColumnDigitsValidator(QLineEdit* edit, int precision, int scale)
        : QValidator(edit), m_shown(edit->text().size()), m_precision(precision), m_scale(scale)
    {
        // The edit reports a change only once it is accepted: its length is the one typing starts from.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_shown = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        if (input.size() <= m_shown)
            return Acceptable;
        QString digits = input.trimmed();
        digits.remove(formatSettings().thousandSeparator);
        if (digits.startsWith(u'-') || digits.startsWith(u'+'))
            digits.remove(0, 1);
        const qsizetype point = digits.indexOf(formatSettings().decimalSeparator);
        const qsizetype whole = point < 0 ? digits.size() : point;
        const qsizetype decimals = point < 0 ? 0 : digits.size() - point - 1;
        // With precision 10 and scale 2, up to 8 whole digits and 2 decimals pass: a ninth whole
        // digit or a third decimal is refused as it is typed.
        return whole > m_precision - m_scale || decimals > m_scale ? Invalid : Acceptable;
    }

    bool sameLimits(int precision, int scale) const { return precision == m_precision && scale == m_scale; }

private:
    qsizetype m_shown;
    int m_precision;
    int m_scale;
};

} // namespace

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    m_link->onDataChange = [this] { reload(); };
    // Once editing ends, the field's value replaces whatever was typed. When editing begins the
    // text is left alone, because keyPressEvent has yet to apply the key that started it.
    m_link->onStateChange = [this] {
        if (!m_link->editing())
            reload();
    };
    m_link->onUpdateRecord = [this] { updateRecord(); };
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        m_modified = true;
        if (onChange)
            Application::dispatch(this, [this] { onChange(this); });
    });
    reload();
}

data::DataSource* DBEdit::dataSource() const
{
    return m_link->dataSource();
}

void DBEdit::setDataSource(data::DataSource* source)
{
    m_link->setDataSource(source);
}

QString DBEdit::dataField() const
{
    return m_link->fieldName();
}

void DBEdit::setDataField(const QString& fieldName)
{
    m_link->setFieldName(fieldName);
}

data::Field* DBEdit::field() const
{
    return m_link->field();
}

void DBEdit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    QLineEdit::setReadOnly(readOnly);
}

QString DBEdit::textOfField(const data::Field& field) const
{
    // The focused edit holds the plain value to type over, the unfocused one the formatted text;
    // the focus events reload to switch between them.
    return hasFocus() ? field.asString() : field.displayText();
}

void DBEdit::writeText(data::Field& field, const QString& text)
{
    // Spaces alone clear a numeric field but are stored as text in any other.
    if (text.isEmpty() || (text.trimmed().isEmpty() && field.isNumeric())) {
        field.clear();
        return;
    }
    // Numbers are read by the workstation's separators only: a text that is not a number in them
    // is refused, never taken for another number.
    if (field.isNumeric()) {
        if (!field.isInteger()) {
            double value = 0;
            if (!tryStrToFloat(text, value))
                throw vorne::Exception(invalidNumberMessage(text));
            field.setAsFloat(value);
        } else {
            qint64 value = 0;
            if (!tryStrToInt(text, value))
                throw vorne::Exception(invalidNumberMessage(text, true));
            field.setAsInteger(value);
        }
        return;
    }
    field.setAsString(text);
}

void DBEdit::limitToColumn(const data::Field* f, const QString& shown)
{
    constexpr int kNoLimit = 32767; // QLineEdit's own
    const bool text = f && f->isString() && f->size() > 0;
    // A longer text stored already is shown whole, never cut by the limit; a limit the screen set
    // itself, or an input mask, stays.
    const int limit = text ? std::max(f->size(), int(shown.size())) : kNoLimit;
    // m_columnLimit remembers the limit set here, which tells it apart from one the screen chose.
    // A column of 10 holding 14 characters gets a limit of 14, and a reload with a shorter text
    // brings it back to 10.
    if (inputMask().isEmpty() && (maxLength() == kNoLimit || maxLength() == m_columnLimit)) {
        setMaxLength(limit);
        m_columnLimit = limit;
    }
    // A validator the screen set itself says more than the column (a day from 1 to 31): it stays.
    if (validator() && validator() != m_columnValidator)
        return;
    // A precision not above the scale, such as 0 and 0, gives no digit limit.
    const bool digits = f && f->isNumeric() && f->precision() > f->scale();
    const auto* current = static_cast<const ColumnDigitsValidator*>(m_columnValidator);
    if (digits && current && current->sameLimits(f->precision(), f->scale()))
        return;
    // The validator's limits are fixed at construction, so another precision or scale takes a new
    // object.
    setValidator(nullptr);
    delete m_columnValidator;
    m_columnValidator = nullptr;
    if (digits) {
        m_columnValidator = new ColumnDigitsValidator(this, f->precision(), f->scale()); // child of this edit
        setValidator(m_columnValidator);
    }
}

void DBEdit::reload()
{
    // While this is set, the textChanged handler neither marks the text as modified nor calls
    // onChange.
    m_loading = true;
    data::Field* f = field();
    const QString shown = f ? textOfField(*f) : QString();
    // Must come before setText, which cuts the text at the maximum length still in force from the
    // previous value.
    limitToColumn(f, shown);
    setText(shown);
    m_loading = false;
    m_modified = false;
}

void DBEdit::updateRecord()
{
    // Unchanged text is not written back, since it may be the formatted display text and not the
    // plain value.
    if (!m_modified)
        return;
    data::Field* f = field();
    if (!f || !m_link->editing())
        return;
    const QString typed = text();
    try {
        writeText(*f, typed);
    } catch (...) {
        // The user corrects the typed text where it is, whoever asked for the write.
        setFocus();
        selectAll();
        throw;
    }
    // Reached only after a successful write: a refused text stays marked as modified, so
    // focusInEvent does not reload over it.
    m_modified = false;
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_modified)
        reload(); // the edit text may differ from the display text
    // Returning to the window or from a popup does not count as entering the field; focusOutEvent
    // skips the same two reasons.
    if (onEnter && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Application::dispatch(this, [this] { onEnter(this); });
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // On false the error has already been handled by dispatch; the focus is taken back and onExit
    // is not called.
    if (!Application::dispatch(this, [this] { updateRecord(); })) {
        selectAll();
        setFocus();
        return;
    }
    // After a write the display text returns. Text that could not be written, with no field or the
    // link not editing, stays as typed.
    if (!m_modified)
        reload();
    if (onExit)
        Application::dispatch(this, [this] { onExit(this); });
}

bool DBEdit::editKey(const QKeyEvent* event) const
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return true;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    // Arrow keys carry no text and control characters are not printable, so neither starts an
    // edit.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void DBEdit::keyPressEvent(QKeyEvent* event)
{
    // A handler swallows the keystroke by setting the key to 0 or by failing; onKeyPress below
    // does the same with a null character.
    if (onKeyDown) {
        int key = event->key();
        if (!Application::dispatch(this, [&] { onKeyDown(this, key, event->modifiers()); }) || key == 0)
            return event->accept();
    }
    if (onKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
        if (!Application::dispatch(this, [&] { onKeyPress(this, key); }) || key.isNull())
            return event->accept();
    }
    // Escape first takes back unwritten typing and stops here; with nothing modified it goes on to
    // QLineEdit.
    if (event->key() == Qt::Key_Escape && m_modified) {
        reload();
        selectAll();
        return event->accept();
    }
    if (editKey(event) && !m_readOnly) {
        // Stays false when edit() throws or refuses, and the key is then dropped with the text
        // untouched.
        bool editable = false;
        if (!Application::dispatch(this, [&] { editable = m_link->edit(); }) || !editable)
            return event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

bool DBEdit::setTextProperty(const QString& property, const QString& value)
{
    if (!isProperty(property, "Hint"))
        return false;
    setToolTip(value);
    return true;
}

QString DBEdit::textProperty(const QString& property) const
{
    return isProperty(property, "Hint") ? toolTip() : QString();
}

DBDateEdit::DBDateEdit(QWidget* parent) : DBEdit(parent)
{
    // Having a mask also keeps limitToColumn from changing the maximum length.
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QString DBDateEdit::textOfField(const data::Field& field) const
{
    if (field.isNull())
        return {};
    return field.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

void DBDateEdit::writeText(data::Field& field, const QString& text)
{
    QString digits = text;
    // An empty masked edit still yields its two slashes, so the separators go before the test for
    // emptiness.
    digits.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (digits.trimmed().isEmpty()) {
        field.clear();
        return;
    }
    QDate date;
    // Blank positions are dropped, so 5_/1_/2024 is read as 5/1/2024.
    const QString typed = QString(text).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    if (!tryStrToDate(typed, date))
        throw vorne::Exception(
            Catalogue::tr("\"%1\" não é uma data válida. Digite dia, mês e ano, como em 31/12/2024.").arg(typed));
    // Only the date is typed, so a time the field held before is replaced by the start of the day.
    field.setAsDateTime(date.startOfDay());
}

} // namespace vorne::ui
