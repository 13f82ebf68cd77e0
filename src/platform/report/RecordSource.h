#pragma once
// What a report reads its rows from: a forward cursor over records whose fields are read as the
// text to print. A dataset adapts to this; MemoryRecordSource serves tests and fixed lists.
// A report moves the cursor (first, next) while it lays out pages and leaves it at the end.
#include <QString>
#include <Qt>

namespace vorne::report {

class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;

    // Display text of a field of the current record; empty for null. Unknown names throw.
    virtual QString fieldText(const QString& fieldName) const = 0;
    // Horizontal alignment the field prints with when the item does not set one.
    virtual Qt::Alignment fieldAlignment(const QString& fieldName) const = 0;
};

} // namespace vorne::report
