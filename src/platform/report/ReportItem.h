#pragma once
// An item on a report band: label, data text, system data, image or shape.
//
// Geometry is in pixels (96 per inch) from the band's top-left corner, as designed. When its band
// is placed on a page the item captures what it shows at that moment (capture); the page is
// painted later from those captures, so a report can be laid out once and its pages painted in
// any order (preview navigation, "page N of M").
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace vorne::report {

class RecordSource;

// What the page being painted knows about itself.
struct PageContext {
    int pageNumber = 1;
    int pageCount = 1;
    QDateTime printTime;
};

// What an item shows, read when its band was placed.
struct ItemContent {
    QString text;
    QImage image;
    Qt::Alignment alignment;
};

class ReportItem {
public:
    explicit ReportItem(QString name) : m_name(std::move(name)) {}
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem&) = delete;
    ReportItem& operator=(const ReportItem&) = delete;

    const QString& name() const { return m_name; }

    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF& geometry) { m_geometry = geometry; }
    qreal left() const { return m_geometry.left(); }
    qreal top() const { return m_geometry.top(); }
    qreal width() const { return m_geometry.width(); }
    qreal height() const { return m_geometry.height(); }
    qreal right() const { return m_geometry.right(); }
    void setLeft(qreal left) { m_geometry.moveLeft(left); }
    void setTop(qreal top) { m_geometry.moveTop(top); }
    void setWidth(qreal width) { m_geometry.setWidth(width); }
    void setHeight(qreal height) { m_geometry.setHeight(height); }

    // A disabled item is neither captured nor painted.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Free number for the report's own use (marks such as "picture already loaded").
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    virtual ItemContent capture(const RecordSource* source) const = 0;
    // Height the item needs below its top for this content; only stretching items exceed their own.
    virtual qreal requiredHeight(const ItemContent& content) const { return height(); }
    // Paints into a band placed at bandRect (page pixels).
    virtual void paint(QPainter& painter, const QRectF& bandRect, const ItemContent& content,
                       const PageContext& page) const = 0;

private:
    QString m_name;
    QRectF m_geometry;
    bool m_enabled = true;
    int m_tag = 0;
};

} // namespace vorne::report
