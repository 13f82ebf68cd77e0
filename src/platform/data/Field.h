#pragma once
// A column of a dataset. Holds no value itself: it reads and writes the dataset's current record.
// The field class comes from the column's declared type, so screens can branch on it.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace vorne::data {

class DataSet;

enum class FieldType { String, Float, Integer, SmallInt, LargeInt, BCD, DateTime, Blob, Memo };

// Field class of an Oracle-style declared type (VARCHAR2, NUMBER(p,s), DATE, BLOB, CLOB...).
// `sample` decides for expressions without a declared type.
FieldType fieldTypeOf(const QString& declaredType, const QVariant& sample);
// Length of a text type, precision of a NUMBER(p,s); 0 when the type declares none.
int fieldSizeOf(const QString& declaredType);
// Decimals of a NUMBER(p,s); 0 for every other type.
int fieldScaleOf(const QString& declaredType);

// Display settings a screen gives a field; kept by the dataset across re-opens.
struct FieldOptions {
    QString displayLabel;
    QString displayFormat;
    QString editFormat;
    int displayWidth = 0;
    bool visible = true;
    bool readOnly = false;
    bool required = false;
    Qt::Alignment alignment;
    // The shown text of a stored text, as for a state stored as a word and shown in the language
    // in force. Only what is shown changes: the value, and so sorting and filtering, stay as stored.
    std::function<QString(const QString&)> displayValue;
    // The texts the field may store that displayValue shows otherwise: a shown text typed into a
    // filter is taken back to the stored one through them.
    QStringList storedValues;
};

class Field {
public:
    Field(DataSet& dataSet, int index, QString name, FieldType type, int size, FieldOptions* options, int scale = 0);

    DataSet& dataSet() const { return m_dataSet; }
    const QString& fieldName() const { return m_name; }
    int index() const { return m_index; }
    FieldType dataType() const { return m_type; }
    int size() const { return m_size; }
    // The column's declared limits: characters of a text, digits and decimals of a number
    // (NUMBER(7,2): precision 7, scale 2); 0 when the column declares none.
    int precision() const { return isNumeric() ? m_size : 0; }
    int scale() const { return m_scale; }
    // Why `value` does not fit the column (a Portuguese message naming the field), or empty.
    // A number is judged as the servers store it: rounded to the column's decimals first.
    QString fitError(const QVariant& value) const;
    // Greatest magnitude the column stores, as text in the user's format ("99.999,99"); empty
    // for a column without declared precision.
    QString largestValueText() const;

    bool isString() const { return m_type == FieldType::String; }
    bool isFloat() const { return m_type == FieldType::Float; }
    bool isBCD() const { return m_type == FieldType::BCD; }
    bool isInteger() const;
    bool isNumeric() const { return isFloat() || isBCD() || isInteger(); }
    bool isDateTime() const { return m_type == FieldType::DateTime; }
    bool isBlob() const { return m_type == FieldType::Blob || m_type == FieldType::Memo; }

    QString displayLabel() const;
    void setDisplayLabel(const QString& label) { m_options->displayLabel = label; }
    const QString& displayFormat() const { return m_options->displayFormat; }
    void setDisplayFormat(const QString& format) { m_options->displayFormat = format; }
    int displayWidth() const;
    void setDisplayWidth(int width) { m_options->displayWidth = width; }
    bool visible() const { return m_options->visible; }
    void setVisible(bool visible) { m_options->visible = visible; }
    bool readOnly() const { return m_options->readOnly; }
    void setReadOnly(bool readOnly) { m_options->readOnly = readOnly; }
    bool required() const { return m_options->required; }
    void setRequired(bool required) { m_options->required = required; }
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment) { m_options->alignment = alignment; }

    // Current value of the current record (null when the dataset is empty).
    QVariant value() const;
    void setValue(const QVariant& value);
    // Value as fetched from the database (null for a record inserted since).
    QVariant oldValue() const;
    // Value being written: the current one.
    QVariant newValue() const { return value(); }

    bool isNull() const { return value().isNull(); }
    void clear() { setValue(QVariant()); }

    QString asString() const { return textOf(value()); }
    // A value of this field's class as text, as asString() gives it.
    QString textOf(const QVariant& value) const;
    void setAsString(const QString& text);
    double asFloat() const;
    void setAsFloat(double value) { setValue(value); }
    qint64 asInteger() const;
    void setAsInteger(qint64 value) { setValue(value); }
    QDateTime asDateTime() const;
    void setAsDateTime(const QDateTime& value) { setValue(value); }
    QByteArray asBytes() const;
    void setAsBytes(const QByteArray& bytes) { setValue(bytes); }
    // Text with the display format applied, as grids show it.
    QString displayText() const { return displayTextOf(value()); }
    QString displayTextOf(const QVariant& value) const;
    // The stored text shown as `shown` (any case), or `shown` itself when none is.
    QString storedValueOf(const QString& shown) const;

    // A blob written since the record was fetched (or inserted).
    bool blobModified() const;

    // Runs after each change of the value (by code or by a data-aware control).
    std::function<void(Field&)> onChange;

    // Value converted to this field's class; throws with a Portuguese message when not possible.
    QVariant convert(const QVariant& value) const;

private:
    DataSet& m_dataSet;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    int m_scale;
    FieldOptions* m_options;
};

} // namespace vorne::data
