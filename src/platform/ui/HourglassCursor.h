#pragma once
// Shows the hourglass while a long operation runs; the cursor comes back when the guard goes
// out of scope, also when the operation throws. Guards nest.
namespace vorne::ui {

class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace vorne::ui
