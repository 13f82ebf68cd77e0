#pragma once
// A small listing used by the report tests: page header with a title, a silver column header,
// one detail line per row, and a footer with the page number. Heights are the listing's own.
#include <QImage>
#include <QRect>
#include <memory>

#include "report/MemoryRecordSource.h"
#include "report/Report.h"

namespace vorne::report::testing {

inline constexpr qreal kHeaderHeight = 56;
inline constexpr qreal kColumnHeaderHeight = 18;
inline constexpr qreal kDetailHeight = 14;
inline constexpr qreal kFooterHeight = 34;

struct Listing {
    explicit Listing(int rows);

    std::unique_ptr<MemoryRecordSource> source;
    Report report;
};

// Bounding box of the non-white pixels of `image` inside `region`; empty when there are none.
QRect inkBounds(const QImage& image, const QRect& region);

} // namespace vorne::report::testing
