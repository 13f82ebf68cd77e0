#pragma once
// Small data-aware controls: text label (TDBText), check box with checked and unchecked values
// (TDBCheckBox) and drop-down-list combo box (TDBComboBox). A choice of the user puts the dataset
// in edit mode and writes the field at once.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace vorne::data {
class DataSource;
class Field;
} // namespace vorne::data

namespace vorne::ui {

class FieldLink;

class DBText : public QLabel, public Component {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TDBText"); }
    void setDataSource(data::DataSource* source);
    void setDataField(const QString& fieldName);
    void setFontColor(const QColor& color, bool bold = false);

private:
    FieldLink* m_link; // child object
};

// Checked when the field's text equals valueChecked (ignoring case). The click handler runs at
// every change of state, by the user or by the record shown.
class DBCheckBox : public QCheckBox, public Component {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr, const QString& caption = {});
    QString className() const override { return QStringLiteral("TDBCheckBox"); }
    void setDataSource(data::DataSource* source);
    void setDataField(const QString& fieldName);
    void setValues(const QString& valueChecked, const QString& valueUnchecked);
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onClick;

protected:
    void nextCheckState() override;

private:
    void reload();

    FieldLink* m_link; // child object
    QString m_valueChecked = QStringLiteral("True");
    QString m_valueUnchecked = QStringLiteral("False");
};

class DBComboBox : public QComboBox, public Component {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TDBComboBox"); }
    void setDataSource(data::DataSource* source);
    void setDataField(const QString& fieldName);
    // Each item stores the text it is given here; what it shows ("Items", one per line) is a
    // window text, so a translated list still writes the field's own words.
    void setItems(const QStringList& items);

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onChange;

private:
    void reload();
    void chosen(int index);

    FieldLink* m_link; // child object
    bool m_loading = false;
};

} // namespace vorne::ui
