// What the session is made of. Nothing outside the platform layer includes this.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/json.h"
#include "platform/remote_values.h"

namespace platform::desktop {

/// What stands behind the services.
struct Backing {
    bool offline = false;
    /// The server's address without a closing slash; empty when there is none.
    std::string baseUrl;
};

/// Removes the drafts and probes that a run cut short left in the data folder, which only this run uses now.
void RemoveLeftovers();

/// Throws `engine::Error`, as the lock would, when the folder cannot be made or written to; makes nothing.
void CheckDataFolder(std::filesystem::path folder);

/// Makes a folder the `DataFolder`, and holds it against other processes for as long as it lives.
class DataFolderLock {
public:
    /// An empty path stands for the user's folder. Throws `engine::Error` when it is unwritable or in use.
    explicit DataFolderLock(std::filesystem::path folder);
    ~DataFolderLock();

private:
    std::unique_ptr<DIR, int (*)(DIR*)> _folder{nullptr, &closedir};
};

/// Throws `engine::Error` when the file does not hold a JSON object, or is larger. The message never quotes the file's
/// content.
engine::Json ReadJsonObject(const std::filesystem::path& path, uintmax_t maxBytes = UINTMAX_MAX);
RemoteValues::Values ToRemoteValues(const engine::Json& object);

void LoadSettings();
/// Before SQLite opens anything: the folder syncs that SQLite makes for its logs say when they fail, and a failed sync
/// of one of its files keeps the file's name and the reason, which SQLite's error lacks.
void WatchSqliteSyncs();
/// "cannot sync PATH: REASON" for the last sync of SQLite's files that failed since the last call; empty when none did.
std::string TakeFailedSqliteSync();
void OpenPreferences();
void ClosePreferences();

void InstallDevice(const std::string& language);
void InstallHttp(const Backing& backing);
void InstallRemoteValues(const Backing& backing, RemoteValues::Values overrides);
/// Analytics and attribution, into `analytics.jsonl`.
void InstallJournal();
void FlushJournal();
/// The services of a phone that a desktop does not have.
void InstallAbsentServices();

void DeliverAnswers();
bool HasDueAnswers();
/// Also drops the answers that were not delivered.
void RemoveServices();

}  // namespace platform::desktop
