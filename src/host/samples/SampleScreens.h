#pragma once
// The reference host's sample screens on the screen framework, so that a person can use the list
// and detail bases (new, alter, delete, filter, sort, print) on the demo database.
class QMenu;

namespace vorne::host {

// Adds the sample screens' commands to `menu`. The screens run under an application object of
// their own, freed with the menu; their queries use "Data_Base", so the hand-over to the plug-in
// must have been made before a command is chosen.
void addSampleScreens(QMenu* menu);

} // namespace vorne::host
