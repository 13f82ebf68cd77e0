#pragma once
// A picture on a band. Stretched pictures fill the item (keeping their proportions when asked);
// others print at their own size in report pixels from the item's top-left corner, clipped.
#include "report/ReportItem.h"

namespace vorne::report {

class ReportImage : public ReportItem {
public:
    explicit ReportImage(QString name);

    const QImage& image() const { return m_image; }
    void setImage(QImage image) { m_image = std::move(image); }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }
    bool keepAspectRatio() const { return m_keepAspect; }
    void setKeepAspectRatio(bool on) { m_keepAspect = on; }

    ItemContent capture(const RecordSource* source) const override { return {{}, m_image, {}}; }
    void paint(QPainter& painter, const QRectF& bandRect, const ItemContent& content,
               const PageContext& page) const override;

private:
    QImage m_image;
    bool m_stretch = false;
    bool m_keepAspect = false;
};

} // namespace vorne::report
