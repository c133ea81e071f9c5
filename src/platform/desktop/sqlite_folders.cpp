#include <sqlite3.h>

#include "platform/desktop/desktop.h"
#include "platform/files.h"

namespace platform {
namespace {

/// SQLite asks for the folder of a log that it has made as it first syncs the log, syncs the folder, and passes over a
/// failure, since some systems cannot sync a folder at all. Here the game syncs it instead, and says when that fails.
int SyncFolderOf(const char* file, int* descriptor) {
    *descriptor = -1;
    const std::filesystem::path path(file);
    SynchroniseFolder(path.parent_path(), path);
    return SQLITE_CANTOPEN;  // to SQLite, a folder that it need not sync
}

}  // namespace

void desktop::SyncSqliteFolders() {
    static const bool isTaken = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        return files && files->iVersion >= 3 && files->xSetSystemCall &&
               files->xSetSystemCall(files, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&SyncFolderOf)) ==
                   SQLITE_OK;
    }();
    static_cast<void>(isTaken);  // else SQLite syncs the folder itself, as before
}

}  // namespace platform
