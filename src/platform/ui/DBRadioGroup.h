#pragma once
// Data-aware radio group (TDBRadioGroup; TcxDBRadioGroup under that class name): items with the
// values they store (the captions when no values are given), laid out in columns. The item
// whose value equals the field's text is selected. A user's choice (or setItemIndex from code)
// puts the dataset in edit mode, writes the value and runs the click handler; the change handler
// runs at every change, also when the record shown changes. The arrow keys choose the next or
// previous visible item, as a person choosing with the keyboard expects.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vorne::data {
class DataSource;
}

namespace vorne::ui {

class FieldLink;

class DBRadioGroup : public QGroupBox, public Component {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr, const QString& caption = {},
                          const QString& className = QStringLiteral("TDBRadioGroup"));
    QString className() const override { return m_className; }

    void setDataSource(data::DataSource* source);
    void setDataField(const QString& fieldName);

    void setItems(const QStringList& captions, const QStringList& values = {});
    QStringList items() const { return m_captions; }
    QStringList values() const { return m_values; }
    void setColumns(int columns);
    void setItemVisible(int index, bool visible);
    bool itemVisible(int index) const;

    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    QRadioButton* button(int index) const { return m_buttons.value(index); }

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onClick;
    NotifyEvent onChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void reload();
    void display(int index);
    QString valueAt(int index) const;

    QString m_className;
    FieldLink* m_link;          // child object
    QGridLayout* m_grid;        // owned by this widget
    QButtonGroup* m_group;      // child object
    QList<QRadioButton*> m_buttons; // children of this widget
    QStringList m_captions;
    QStringList m_values;
    int m_columns = 1;
    int m_index = -1;
};

} // namespace vorne::ui
