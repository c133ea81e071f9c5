/*
 * Slips hooks into the system-call table of SQLite's default VFS, so that a callback hears of each
 * hooked call on a file inside one folder just before it is made. The constructor registers itself
 * as the listener and installs the hooks; each hook reports through `Before`, then hands its
 * arguments to the saved original. The table and the listener belong to the whole process, so a
 * second listener is refused while one lives.
 */
#include "sqlite_writes/sqlite_writes.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

SqliteWrites* listening = nullptr;

sqlite3_vfs& Files() {
    // Null asks for the default VFS. The version is tested first because structures older than 3
    // have no `xSetSystemCall` field to read.
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (!files || files->iVersion < 3 || !files->xSetSystemCall) throw std::logic_error("SQLite has no system calls");
    return *files;
}

}  // namespace

/// Stands in SQLite's table in front of the calls by which it writes, and tells the one listening of those on its
/// folder before handing them on.
struct SqliteWriteHook {
    enum Which { WRITE, PWRITE, PWRITE64, FTRUNCATE };

    struct Call {
        const char* name;
        sqlite3_syscall_ptr hook;
        /// SQLite's own.
        sqlite3_syscall_ptr own;
    };

    template <class Function>
    static Function* Own(Which which) {
        return reinterpret_cast<Function*>(calls[which].own);
    }

    static void Before(int descriptor) {
        if (!listening) return;
        char path[PATH_MAX];
        // `readlink` adds no terminator and answers -1 on failure, which becomes an empty path
        // that matches no folder.
        const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
        const std::string_view file(path, length > 0 ? length : 0), folder = listening->_folder.native();
        // The slash keeps out siblings that share a prefix: for "/tmp/a", "/tmp/a/x" counts and
        // "/tmp/ab/x" does not.
        if (!file.starts_with(folder) || file.size() <= folder.size() || file[folder.size()] != '/') return;
        // The count rises before the callback runs, so on hearing 0 it already sees `Count()` at
        // 1.
        listening->_before(listening->_count++);
    }

    static ssize_t Write(int descriptor, const void* bytes, size_t size) {
        Before(descriptor);
        return Own<decltype(Write)>(WRITE)(descriptor, bytes, size);
    }
    static ssize_t Pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
        Before(descriptor);
        return Own<decltype(Pwrite)>(PWRITE)(descriptor, bytes, size, offset);
    }
    static ssize_t Pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
        Before(descriptor);
        return Own<decltype(Pwrite64)>(PWRITE64)(descriptor, bytes, size, offset);
    }
    static int Ftruncate(int descriptor, off_t size) {
        Before(descriptor);
        return Own<decltype(Ftruncate)>(FTRUNCATE)(descriptor, size);
    }

    // In the order of `Which`, by which `Own` indexes.
    static inline Call calls[] = {
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&Write), nullptr},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite), nullptr},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite64), nullptr},
        {"ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&Ftruncate), nullptr},
    };

    /// Puts these in SQLite's table, or its own back.
    static void Take(bool isTaken) {
        for (Call& call : calls) {
            // Fetched once, before the hook goes in; fetching again on removal would give back the
            // hook itself.
            if (!call.own) call.own = Files().xGetSystemCall(&Files(), call.name);
            if (!call.own) continue;  // a call that this build of SQLite does not make
            if (Files().xSetSystemCall(&Files(), call.name, isTaken ? call.hook : call.own) != SQLITE_OK) {
                throw std::logic_error(std::string("SQLite lets nothing stand in front of its ") + call.name);
            }
        }
    }
};

// The folder is made absolute and its links resolved, to match the paths that /proc reports.
SqliteWrites::SqliteWrites(const fs::path& folder, std::function<void(int)> before)
    : _folder(fs::weakly_canonical(fs::absolute(folder))), _before(std::move(before)) {
    if (listening) throw std::logic_error("SQLite's writes are listened to already");
    listening = this;
    SqliteWriteHook::Take(true);
}

SqliteWrites::~SqliteWrites() {
    SqliteWriteHook::Take(false);
    listening = nullptr;
}
