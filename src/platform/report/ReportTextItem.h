#pragma once
// Text items: the common text behaviour (font, colour, alignment, automatic width, alignment to
// the band, word wrap and stretching) and the three kinds of text: a fixed caption, a field of the
// current record, and system data (date, time, page number).
#include <QColor>
#include <QFont>
#include <optional>

#include "report/ReportItem.h"

namespace vorne::report {

class ReportTextItem : public ReportItem {
public:
    explicit ReportTextItem(QString name);

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // Background; transparent when invalid (the default).
    QColor background() const { return m_background; }
    void setBackground(const QColor& color) { m_background = color; }

    // Horizontal alignment inside the item (or inside the band when aligned to it).
    Qt::Alignment alignment() const { return m_alignment.value_or(Qt::AlignLeft); }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment & Qt::AlignHorizontal_Mask; }
    bool hasAlignment() const { return m_alignment.has_value(); }

    // Width follows the text; the edge the alignment names stays where it was designed.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }
    // The item sits at the band's left, centre or right edge according to its alignment.
    bool alignToBand() const { return m_alignToBand; }
    void setAlignToBand(bool on) { m_alignToBand = on; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    // The item (and its band) grows downwards until the whole wrapped text fits.
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }

    // Text as printed on a page.
    virtual QString displayText(const ItemContent& content, const PageContext& page) const { return content.text; }
    // Where the text lands on a band of the given width, in band pixels.
    QRectF placement(const QString& text, Qt::Alignment alignment, qreal bandWidth) const;

    qreal requiredHeight(const ItemContent& content) const override;
    void paint(QPainter& painter, const QRectF& bandRect, const ItemContent& content,
               const PageContext& page) const override;

protected:
    Qt::Alignment effectiveAlignment(const ItemContent& content) const;

private:
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_background;
    std::optional<Qt::Alignment> m_alignment;
    bool m_autoSize = true;
    bool m_alignToBand = false;
    bool m_wordWrap = false;
    bool m_stretch = false;
};

class ReportLabel : public ReportTextItem {
public:
    explicit ReportLabel(QString name, QString caption = {});
    const QString& caption() const { return m_caption; }
    void setCaption(QString caption) { m_caption = std::move(caption); }
    ItemContent capture(const RecordSource* source) const override;

private:
    QString m_caption;
};

// Prints a field of the report's record source; without an alignment of its own it takes the
// field's alignment.
class ReportDataText : public ReportTextItem {
public:
    explicit ReportDataText(QString name, QString fieldName = {});
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(QString fieldName) { m_fieldName = std::move(fieldName); }
    ItemContent capture(const RecordSource* source) const override;

private:
    QString m_fieldName;
};

class ReportSysData : public ReportTextItem {
public:
    enum class Kind { Date, Time, DateTime, PageNumber, PageCount, PageNumberOfCount };
    ReportSysData(QString name, Kind kind);
    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    // Printed before the value, as designed (for instance "Página: ").
    const QString& prefix() const { return m_prefix; }
    void setPrefix(QString prefix) { m_prefix = std::move(prefix); }

    ItemContent capture(const RecordSource* source) const override { return {}; }
    QString displayText(const ItemContent& content, const PageContext& page) const override;

private:
    Kind m_kind;
    QString m_prefix;
};

} // namespace vorne::report
