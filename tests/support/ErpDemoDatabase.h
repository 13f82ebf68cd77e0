#pragma once
// The demo ERP database for tests: made once per test process (it takes a while), then copied for
// each test that wants its own.
#include <QString>

namespace vorne::test {

// Copies the demo database to `path` (which must not exist) and returns it; throws on failure.
QString copyOfDemoDatabase(const QString& path);

} // namespace vorne::test
