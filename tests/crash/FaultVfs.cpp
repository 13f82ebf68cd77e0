/*
 * Adds a second SQLite VFS that hands file operations to the default one and can make a single
 * read, write, truncate or sync return a chosen error. xOpen places the real file right behind a
 * small header of its own and gives SQLite a method table whose entries find that real file and
 * forward to it. The four entries that can fail ask fault() first, which counts down the state set
 * by arm(). That state is shared by all files opened through this VFS, so the database and its
 * side files count together. install() has to run before a connection names the VFS.
 */
#include "FaultVfs.h"

#include <cstring>

namespace vorne::test {

namespace {

struct State {
    unsigned kinds = 0;
    // Matching calls left up to and including the failing one. At 0 nothing fails, so a delivered
    // fault does not repeat.
    int countdown = 0;
    int rc = SQLITE_OK;
    int calls = 0;
    bool fired = false;
};
State state;

// Null until install() has run, which is also how install() knows it has work to do.
sqlite3_vfs* base = nullptr;

// Our file: the base VFS's file follows it in the same allocation.
struct FaultFile {
    // Must stay the first member: SQLite sees only a sqlite3_file pointer, and self() casts that
    // same address back.
    sqlite3_file header;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultFile* self(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file); }

// SQLITE_OK, or the armed result when this call is the chosen one.
int fault(unsigned kind)
{
    if (!(state.kinds & kind))
        return SQLITE_OK;
    // Counting goes on after the fault. With a countdown of 3, two calls pass (3 to 2, 2 to 1) and
    // the third reaches 0 and fails.
    ++state.calls;
    if (state.countdown > 0 && --state.countdown == 0) {
        state.fired = true;
        return state.rc;
    }
    return SQLITE_OK;
}

int xClose(sqlite3_file* f)
{
    sqlite3_file* real = self(f)->real();
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    if (const int rc = fault(FaultRead))
        return rc;
    sqlite3_file* real = self(f)->real();
    return real->pMethods->xRead(real, buffer, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // The fault returns before the real file is touched, so a failed write leaves no partial data.
    if (const int rc = fault(FaultWrite))
        return rc;
    sqlite3_file* real = self(f)->real();
    return real->pMethods->xWrite(real, buffer, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (const int rc = fault(FaultTruncate))
        return rc;
    sqlite3_file* real = self(f)->real();
    return real->pMethods->xTruncate(real, size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (const int rc = fault(FaultSync))
        return rc;
    sqlite3_file* real = self(f)->real();
    return real->pMethods->xSync(real, flags);
}

// Defines a method that only forwards: `params` is its signature, `args` the same call with the
// real file in place of `f`. These operations are not counted and never fail by injection.
#define VORNE_FORWARD(name, params, args)                                                                              \
    int name params                                                                                                    \
    {                                                                                                                  \
        sqlite3_file* real = self(f)->real();                                                                         \
        return real->pMethods->name args;                                                                              \
    }
VORNE_FORWARD(xFileSize, (sqlite3_file * f, sqlite3_int64* size), (real, size))
VORNE_FORWARD(xLock, (sqlite3_file * f, int level), (real, level))
VORNE_FORWARD(xUnlock, (sqlite3_file * f, int level), (real, level))
VORNE_FORWARD(xCheckReservedLock, (sqlite3_file * f, int* out), (real, out))
VORNE_FORWARD(xFileControl, (sqlite3_file * f, int op, void* arg), (real, op, arg))
VORNE_FORWARD(xSectorSize, (sqlite3_file * f), (real))
VORNE_FORWARD(xDeviceCharacteristics, (sqlite3_file * f), (real))
VORNE_FORWARD(xShmMap, (sqlite3_file * f, int page, int size, int extend, void volatile** out), (real, page, size, extend, out))
VORNE_FORWARD(xShmLock, (sqlite3_file * f, int offset, int n, int flags), (real, offset, n, flags))
VORNE_FORWARD(xShmUnmap, (sqlite3_file * f, int deleteFlag), (real, deleteFlag))
VORNE_FORWARD(xFetch, (sqlite3_file * f, sqlite3_int64 offset, int amount, void** out), (real, offset, amount, out))
VORNE_FORWARD(xUnfetch, (sqlite3_file * f, sqlite3_int64 offset, void* p), (real, offset, p))
#undef VORNE_FORWARD

void xShmBarrier(sqlite3_file* f)
{
    // Written out because the macro's methods return int and this one returns nothing.
    sqlite3_file* real = self(f)->real();
    real->pMethods->xShmBarrier(real);
}

// Filled by position, so the order must match SQLite's struct. Version 3 announces the
// shared-memory and fetch entries, which forward unchecked and so need a base file that has them
// too.
const sqlite3_io_methods methods = {
    3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock, xFileControl,
    xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch,
};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    FaultFile* ours = self(file);
    // Zeroed so that a base open that fails without setting pMethods leaves it null for the test
    // below.
    std::memset(ours->real(), 0, size_t(base->szOsFile));
    const int rc = base->xOpen(base, name, ours->real(), flags, outFlags);
    // Without its methods SQLite does not close the file; with them, xClose closes the real one.
    ours->header.pMethods = ours->real()->pMethods ? &methods : nullptr;
    return rc;
}

sqlite3_vfs vfs;

} // namespace

void FaultVfs::install()
{
    if (base)
        return;
    base = sqlite3_vfs_find(nullptr);
    // The copy keeps the base's other functions, such as delete and access, so only xOpen differs.
    vfs = *base;
    vfs.zName = "vorne_fault";
    // SQLite allocates this many bytes per file: the header plus all that the base needs behind
    // it.
    vfs.szOsFile = int(sizeof(FaultFile)) + base->szOsFile;
    vfs.xOpen = xOpen;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
}

void FaultVfs::arm(unsigned kinds, int nth, int rc)
{
    // Replaces the whole state, so calls() and fired() must be read before the next arm or disarm.
    state = State{kinds, nth, rc, 0, false};
}

int FaultVfs::calls() { return state.calls; }
bool FaultVfs::fired() { return state.fired; }

} // namespace vorne::test
