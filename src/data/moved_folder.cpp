#include "data/moved_folder.h"

#include <map>
#include <optional>
#include <vector>

#include "data/local_data.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "toolkit/log/engine_log.h"

namespace moved_folder {
namespace {

namespace prefs = platform::prefs;

std::string OwnKeyOf(std::string_view record) {
    return LocalData::KeyIn(platform::DataFolder().string(), record);
}

/// The data folder and the record that a key was written for.
struct Owner {
    std::string folder;
    std::string_view record;
};

/// None for a key that is neither a record's own key, nor a row that the record names under it, nor a damaged copy of
/// either. A row's name holds no slash, so the folder is what stands before the record's name, whatever it names.
std::optional<Owner> OwnerOf(std::string_view key) {
    const size_t slash = key.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    const std::string_view head = key.substr(0, slash), name = key.substr(slash + 1);
    for (const RecordKind& kind : LocalData::Kinds()) {
        if (name == kind.name || platform::FoundUnder(name) == kind.name) return Owner{std::string(head), kind.name};
    }
    for (const RecordKind& kind : LocalData::Kinds()) {
        if (!kind.isRowName || !kind.isRowName(name) || !head.ends_with(kind.name)) continue;
        const std::string_view folder = head.substr(0, head.size() - kind.name.size());
        if (folder.size() > 1 && folder.ends_with('/'))
            return Owner{std::string(folder.substr(0, folder.size() - 1)), kind.name};
    }
    return std::nullopt;
}

/// Looked for once a run, by the first record that finds none of its keys here: after that there is nothing to take.
bool hasLookedElsewhere = false;

/// Where the records of several are here, they need not be one player's: none is taken, and they stay as they are.
/// Answers the records whose take-over could not be written.
Standing TakeOverFromAnotherFolder() {
    std::map<std::string, std::map<std::string_view, std::vector<std::string>>> found;
    const std::string own = platform::DataFolder().string();
    for (std::string& key : prefs::KeysStartingWith("/")) {
        const std::optional<Owner> owner = OwnerOf(key);
        if (owner && owner->folder != own) found[owner->folder][owner->record].push_back(std::move(key));
    }
    if (found.size() > 1) {
        std::vector<std::string_view> folders;
        for (const std::string& folder : std::views::keys(found)) folders.push_back(folder);
        EngineLog::LogE(
            "Saved records of several other data folders are here, and none is taken, so that no two players' "
            "records are mixed: {}",
            fmt::format("{}", fmt::join(folders, ", ")));
        return {};
    }
    if (found.empty()) return {};

    // All in one transaction, so that a kill leaves every key where it was or every key here.
    const auto& [folder, records] = *found.begin();
    prefs::Batch batch;
    std::vector<std::string_view> taken;
    for (const auto& [record, keys] : records) {
        if (IsHere(record)) continue;
        const std::string from = LocalData::KeyIn(folder, record), to = OwnKeyOf(record);
        for (const std::string& key : keys) {
            batch.SetString(to + key.substr(from.size()), prefs::GetString(key));
            batch.DeleteKey(key);
        }
        taken.push_back(record);
    }
    if (batch.IsEmpty()) return {};
    if (batch.Commit()) {
        for (const std::string_view record : taken) {
            EngineLog::LogE("The saved {} is taken over from the data folder {}", record, folder);
        }
        return {};
    }
    // Begun afresh, a record would be written under this folder's key, and no later start would take it over. So it
    // is read and written where it is, and nothing of this run's play is lost.
    Standing standing;
    for (const std::string_view record : taken) standing.emplace(record, folder);
    EngineLog::LogE(
        "The saved {} of the data folder {} cannot be taken over now: this run keeps them there, and the next start "
        "takes them over",
        fmt::format("{}", fmt::join(taken, ", ")), folder);
    return standing;
}

}  // namespace

bool IsHere(std::string_view record) {
    const std::string key = OwnKeyOf(record);
    const RecordKind* kind = LocalData::KindOf(record);
    // Another folder may lie below this one's key: its keys are not this record's rows.
    const auto isDamagedCopy = [](std::string_view rest) { return platform::FoundUnder(rest) == ""; };
    return prefs::HasKey(key) || (kind && kind->isRowName && prefs::HasKeyStartingWith(key + "/", kind->isRowName)) ||
           prefs::HasKeyStartingWith(key, isDamagedCopy);
}

Standing TakeOverIfMissing(std::string_view record) {
    if (hasLookedElsewhere || IsHere(record)) return {};
    hasLookedElsewhere = true;
    return TakeOverFromAnotherFolder();
}

}  // namespace moved_folder
