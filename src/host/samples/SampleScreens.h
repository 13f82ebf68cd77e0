#pragma once
// The reference host's sample screens on the screen framework, so that a person can use the list
// and detail bases (new, alter, delete, filter, sort, print) on the demo database.
class QMenu;
class QString;

namespace vorne::host::samples {

// Adds the sample screens' commands to `menu`. The screens run under an application object of
// their own, freed with the menu; their queries use the host's database `databaseName`. The
// framework's own look-ups and permissions go to the database the plug-in took over, so the
// hand-over must have been made before a command is chosen.
void addSampleScreens(QMenu* menu, const QString& databaseName);

} // namespace vorne::host::samples
