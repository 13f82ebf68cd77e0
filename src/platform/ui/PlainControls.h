#pragma once
// The plain (not data-aware) controls of the screens: panel, bevel, label, image, edit, memo,
// check box, radio button, combo box, group box and list box. Each is the Qt widget plus its
// class name, its translatable texts and the handlers the screens bind.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vorne::ui {

class Panel : public QFrame, public Component {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TPanel"); }
    void setColor(const QColor& color);
};

// A line or box drawn for looks (TBevel); by default a horizontal line.
class Bevel : public QFrame, public Component {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TBevel"); }
};

class Label : public QLabel, public Component {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});
    QString className() const override { return QStringLiteral("TLabel"); }
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setFontColor(const QColor& color);
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;
};

// A picture (TImage), optionally stretched to its size.
class Image : public QLabel, public Component {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TImage"); }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }
    void setStretch(bool stretch);

private:
    QPixmap m_picture;
};

// Single-line edit (TEdit). The exit handler runs when the focus moves to another control.
class Edit : public QLineEdit, public Component {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TEdit"); }
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onChange;
    NotifyEvent onEnter;
    NotifyEvent onExit;
    KeyDownEvent onKeyDown;
    KeyPressEvent onKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class Memo : public QPlainTextEdit, public Component {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TMemo"); }
    QStringList lines() const;
    void setLines(const QStringList& lines);
    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    void setBorder(bool on);
};

// Check box (TCheckBox). The click handler runs whenever the state changes, also from code.
class CheckBox : public QCheckBox, public Component {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = {});
    QString className() const override { return QStringLiteral("TCheckBox"); }
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;
    NotifyEvent onClick;
};

class RadioButton : public QRadioButton, public Component {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr, const QString& caption = {});
    QString className() const override { return QStringLiteral("TRadioButton"); }
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;
    NotifyEvent onClick;
};

// Combo box (TComboBox): editable (drop-down) or pick-only (drop-down list).
class ComboBox : public QComboBox, public Component {
    Q_OBJECT
public:
    enum class Style { DropDown, DropDownList };
    explicit ComboBox(QWidget* parent = nullptr, Style style = Style::DropDownList);
    QString className() const override { return QStringLiteral("TComboBox"); }
    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }
    QString text() const { return currentText(); }
    NotifyEvent onChange;
};

class GroupBox : public QGroupBox, public Component {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr, const QString& caption = {});
    QString className() const override { return QStringLiteral("TGroupBox"); }
    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;
};

class ListBox : public QListWidget, public Component {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TListBox"); }
    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const { return currentRow(); }
    void setItemIndex(int index) { setCurrentRow(index); }
    NotifyEvent onClick;
    NotifyEvent onDblClick;
};

} // namespace vorne::ui
