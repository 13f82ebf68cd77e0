#pragma once
// A wrapper VFS ("vorne_fault") over the system's default one that makes one chosen I/O call
// fail: the nth call of the armed kinds returns the armed result code; every other call goes
// through unchanged. Open a database with it by URI: "file:/path/erp.db?vfs=vorne_fault".
#include <sqlite3.h>

namespace vorne::test {

enum FaultKind : unsigned { FaultRead = 1, FaultWrite = 2, FaultSync = 4, FaultTruncate = 8, FaultAny = 15 };

class FaultVfs {
public:
    // Registers the VFS once (not as the default).
    static void install();
    // The `nth` call (1 = the next) of `kinds` from now on fails with `rc`; 0 disarms.
    static void arm(unsigned kinds, int nth, int rc);
    static void disarm() { arm(0, 0, SQLITE_OK); }
    // Calls of the armed kinds seen since the last arm().
    static int calls();
    // Whether the armed fault was delivered.
    static bool fired();
};

} // namespace vorne::test
