#pragma once
// Designer-style placement: a control either keeps the position and size it was given, or is
// aligned to an edge of its parent (top, bottom, left, right, in that order of priority and then
// in the order aligned) or fills what is left (client). setAlign installs the layout on the
// parent the first time a child of it is aligned.
#include <QLayout>
#include <vector>

namespace vorne::ui {

enum class Align { None, Top, Bottom, Left, Right, Client };

void setAlign(QWidget* widget, Align align);

class AlignLayout : public QLayout {
    Q_OBJECT
public:
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    void addAligned(QWidget* widget, Align align);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& rect) override;

private:
    struct Item {
        QLayoutItem* item; // owned: QLayout's item protocol hands items over by raw pointer
        Align align;
    };
    std::vector<Item> m_items;
};

} // namespace vorne::ui
