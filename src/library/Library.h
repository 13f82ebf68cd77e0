#pragma once
// The library module: its application object, its global objects in start-up order, the
// hand-over of the host's session and the release at the end.
#include "core/GlobalRef.h"
#include <QCoreApplication>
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

class TDataModule_Library;

// The global data module; empty before start-up and after LibExit.
extern vorne::GlobalRef<TDataModule_Library> DataModule_Library;

namespace vorne::library {

// The library's own application object (owner of every library window and global object).
ui::Application& LibraryApplication();

// Start-up: library-mode suite start, the global objects in their order, the short date format.
// It runs once the module is fully loaded (never inside the loader) and needs the host's Qt
// application; later calls do nothing. If it fails, nothing of it stays behind and the error
// comes out as a vorne::Exception with a Portuguese message; the next call tries again.
void LibraryStartup();
bool LibraryStartedUp();
// The hand-over: adopts the host's open connection and its session parameters and language.
void DBSync(db::Connection* Handle);
// Frees the global objects in creation order (reference cleared first), the screens the exports
// left alive, then finalises the suite. Also done by itself when the host's Qt application ends
// first; later calls do nothing.
void LibExit();

// Workstation clock, replaceable by tests.
std::function<QDateTime()>& WorkstationClock();
// Shows a screen modally after the server-clock check, or non-modally without it. A modal screen
// is freed afterwards and `clearReference` runs, whether it was shown or not.
void ExibeCondicaoPagamento(ui::Form* Screen, bool Modal, const std::function<void()>& clearReference);

inline const QString kClockWarning =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Data/hora do servidor é muito diferente do computador local."));

} // namespace vorne::library
