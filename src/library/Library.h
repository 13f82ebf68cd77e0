#pragma once
// The library module: its application object, its global objects in start-up order, the
// hand-over of the host's session and the release at the end.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace vorne::db {
class Connection;
}
namespace vorne::ui {
class Application;
class Form;
} // namespace vorne::ui

namespace vorne::library {

class TDataModule_Library;

// Global references; each holds its object or is empty.
extern TDataModule_Library* DataModule_Library;

// The library's own application object (owner of every library window and global object).
ui::Application& LibraryApplication();

// Start-up at module load: library-mode suite start, the global objects in their order, the
// short date format. Runs once; later calls do nothing.
void LibraryStartup();
// The hand-over: adopts the host's open connection and its session parameters and language.
void DBSync(db::Connection* Handle);
// Frees the global objects in creation order (reference cleared first), then finalises the suite.
void LibExit();

// Workstation clock, replaceable by tests.
std::function<QDateTime()>& WorkstationClock();
// Shows a screen modally after the server-clock check, or non-modally without it. A modal screen
// is freed afterwards and `clearReference` runs, whether it was shown or not.
void ExibeCondicaoPagamento(ui::Form* Screen, bool Modal, const std::function<void()>& clearReference);

inline const QString kClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

} // namespace vorne::library
