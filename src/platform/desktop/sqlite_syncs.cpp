#include <sqlite3.h>

#include <charconv>
#include <cstring>

#include "platform/desktop/desktop.h"
#include "platform/files.h"

namespace platform {
namespace {

std::string failedSync;

/// SQLite asks for the folder of a log that it has made as it first syncs the log, syncs the folder, and passes over a
/// failure, since some systems cannot sync a folder at all. Here the game syncs it instead, and says when that fails.
int SyncFolderOf(const char* file, int* descriptor) {
    *descriptor = -1;
    const std::filesystem::path path(file);
    SynchroniseFolder(path.parent_path(), path);
    return SQLITE_CANTOPEN;  // to SQLite, a folder that it need not sync
}

/// SQLite answers a sync of one of its files that fails with an error that names neither the file nor the reason,
/// and tells both only to its log: "os_unix.c:LINE: (ERRNO) full_fsync(PATH) - ".
void NoteFailedSync(void*, int code, const char* message) {
    if (code != SQLITE_IOERR_FSYNC) return;
    constexpr std::string_view CALL = ") full_fsync(", END = ") - ";
    const std::string_view text(message);
    const size_t cause = text.find(" ("), call = text.find(CALL), end = text.rfind(END);
    int number = 0;
    if (cause == text.npos || call == text.npos || end == text.npos || end < call ||
        std::from_chars(text.data() + cause + 2, text.data() + call, number).ec != std::errc()) {
        return;
    }
    const size_t path = call + CALL.size();
    failedSync = fmt::format("cannot sync {}: {}", text.substr(path, end - path), std::strerror(number));
}

}  // namespace

void desktop::WatchSqliteSyncs() {
    static const bool isTaken = [] {
        // Only before SQLite has begun; else a failed sync of its files goes without its reason.
        sqlite3_config(SQLITE_CONFIG_LOG, &NoteFailedSync, nullptr);
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        return files && files->iVersion >= 3 && files->xSetSystemCall &&
               files->xSetSystemCall(files, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&SyncFolderOf)) ==
                   SQLITE_OK;
    }();
    static_cast<void>(isTaken);  // else SQLite syncs the folder itself, as before
}

std::string desktop::TakeFailedSqliteSync() {
    return std::exchange(failedSync, {});
}

}  // namespace platform
