#pragma once
// The decimal key of the numeric keypad types the decimal separator in force in every text and
// number box of the process, whatever the keyboard layout sends (a point on most layouts).
namespace vorne::ui {

// Idempotent; needs the Qt application object.
void installKeypadDecimalSeparator();

} // namespace vorne::ui
