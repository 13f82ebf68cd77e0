#pragma once
// A horizontal strip of a report holding items. Its type decides where it prints: page header
// and column header at the top of every page, title once after the first page header, detail
// once per record, summary after the last record, page footer at the bottom of every page.
// Bands are as wide as the page inside the margins; heights are in pixels (96 per inch).
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "report/ReportItem.h"

namespace vorne::report {

class RecordSource;

// An item with what it showed when its band was placed.
struct PlacedItem {
    const ReportItem* item;
    ItemContent content;
};

enum class BandType { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

class ReportBand {
public:
    ReportBand(BandType type, QString name, qreal height);
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    BandType type() const { return m_type; }
    const QString& name() const { return m_name; }
    qreal height() const { return m_height; }
    void setHeight(qreal height) { m_height = height; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Background; transparent when invalid (the default).
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // Lines drawn along the chosen edges of the band.
    Qt::Edges frame() const { return m_frame; }
    void setFrame(Qt::Edges edges) { m_frame = edges; }
    qreal frameWidth() const { return m_frameWidth; }
    void setFrameWidth(qreal width) { m_frameWidth = width; }

    // Runs every time the band is about to be placed on a page; it may change the items.
    std::function<void(ReportBand&)> beforePrint;

    template <class Item, class... Args>
    Item& addItem(Args&&... args)
    {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        Item& added = *item;
        m_items.push_back(std::move(item));
        return added;
    }
    void removeItem(const ReportItem& item);
    const std::vector<std::unique_ptr<ReportItem>>& items() const { return m_items; }
    ReportItem* findItem(const QString& name) const;
    template <class Item>
    Item* item(const QString& name) const { return dynamic_cast<Item*>(findItem(name)); }
    // Right edge of the rightmost item; 0 on an empty band.
    qreal itemsRight() const;

    // The enabled items with their contents, read now.
    std::vector<PlacedItem> capture(const RecordSource* source) const;
    // Height the band takes with these items: its own, or more when stretching items need it.
    qreal heightFor(const std::vector<PlacedItem>& items) const;
    void paint(QPainter& painter, const QRectF& bandRect, const std::vector<PlacedItem>& items,
               const PageContext& page) const;

private:
    BandType m_type;
    QString m_name;
    qreal m_height;
    bool m_enabled = true;
    QColor m_color;
    Qt::Edges m_frame;
    qreal m_frameWidth = 1;
    std::vector<std::unique_ptr<ReportItem>> m_items;
};

} // namespace vorne::report
