#pragma once
// F1 on any window of the library: a short help page for that window in the language in force,
// made from the window itself so it never falls behind it: each toolbar button with its key,
// caption and hint (as translated on the window), the popup menu's other commands with their
// keys, and, on a window with a list, what the list's keys and title menu do.
#include <QString>

namespace vorne::ui {

class Form;

// The page, as HTML.
QString helpPage(const Form& form);
// Shows the page in a modal window ("F_Ajuda") over the form.
void showHelp(Form& form);

} // namespace vorne::ui
