#pragma once
// Data-aware edit (TDBEdit) and date edit (TcxDBDateEdit). Typing puts the dataset in edit mode;
// the typed text reaches the field when the control is left or the record is posted, before the
// exit handler runs. A text the field refuses keeps the focus in the edit. Esc brings back the
// field's text.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QLineEdit>

class QValidator;

namespace vorne::data {
class DataSource;
class Field;
} // namespace vorne::data

namespace vorne::ui {

class FieldLink;

class DBEdit : public QLineEdit, public Component {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TDBEdit"); }

    data::DataSource* dataSource() const;
    void setDataSource(data::DataSource* source);
    QString dataField() const;
    void setDataField(const QString& fieldName);
    data::Field* field() const;

    // Writes typed text into the field now (nothing when nothing was typed).
    void updateRecord();
    bool isModified() const { return m_modified; }
    void setReadOnly(bool readOnly);

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onChange;
    NotifyEvent onEnter;
    NotifyEvent onExit;
    KeyDownEvent onKeyDown;
    KeyPressEvent onKeyPress;

protected:
    // The text of the field as this control shows it; the value to write for a typed text.
    virtual QString textOfField(const data::Field& field) const;
    virtual void writeText(data::Field& field, const QString& text);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void reload();

private:
    // Typing limited to what the field's column holds: length of a text, digits and decimals of
    // a number.
    void limitToColumn(const data::Field* f, const QString& shown);
    bool editKey(const QKeyEvent* event) const;

    FieldLink* m_link; // child object
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_loading = false;
    int m_columnLimit = 0;                   // the length limit limitToColumn set last
    QValidator* m_columnValidator = nullptr; // child object: the validator limitToColumn set
};

// Masked date input "dd/mm/yyyy" without a time part; a blank date is null.
class DBDateEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TcxDBDateEdit"); }

protected:
    QString textOfField(const data::Field& field) const override;
    void writeText(data::Field& field, const QString& text) override;
};

} // namespace vorne::ui
