#pragma once
// The engine's failures as the user reads them. Faults of the machine or of the file (disk full,
// I/O error, no memory, a database busy past its wait, a damaged file) get a Portuguese message
// saying what happened, the engine's own text kept after it for the technical details; every
// other error keeps the engine's message (constraint names, syntax), as the message window's
// translation expects.
#include <QString>

#include "drivers/DatabaseError.h"

struct sqlite3;

namespace vorne::db::sqlite {

// The user's text for an engine result code (primary or extended); empty when the engine's own
// message is the one to show.
QString engineFaultText(int rc);

// Whether `rc` says another connection held the database past the wait.
bool isBusy(int rc);

// The DatabaseError for `rc` on `db` (read before anything else runs on the connection).
DatabaseError engineError(sqlite3* db, int rc, const QString& sql);

} // namespace vorne::db::sqlite
