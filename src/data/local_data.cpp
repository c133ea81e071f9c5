#include "data/local_data.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/base/archive.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "toolkit/log/engine_log.h"

namespace {

/// In the order they were loaded. They outlive the store, since objects still read them while the game quits.
std::vector<std::unique_ptr<UserData>> userDatas;

/// Every kind of record. The records of a folder that has moved follow it together, so `Load` takes no other kind.
constexpr std::string_view RECORDS[] = {"UserProfileData", "JourneyProfileData", "DailyChallengeSave", "BasicUserData"};

void KeepDamaged(const std::string& key, const std::string& text, std::string_view reason) {
    const std::string copyKey = LocalData::AsideKey(key);
    platform::prefs::SetString(copyKey, text);
    EngineLog::LogE("The saved record cannot be read ({}). Starting afresh; it is kept as {}", reason, copyKey);
}

/// Beyond it, play could count a number over the edge of `int`.
constexpr int64_t LARGEST_COUNT = 1'000'000'000;

bool IsNearTheEdge(const engine::Json& value) {
    return value.IsInteger() && (value.AsInt64() > LARGEST_COUNT || value.AsInt64() < -LARGEST_COUNT);
}

bool HasCountNearTheEdge(const engine::Json& value) {
    if (value.IsArray()) return std::ranges::any_of(value.AsArray(), HasCountNearTheEdge);
    if (value.IsObject()) {
        return std::ranges::any_of(value.AsObject(),
                                   [](const auto& member) { return HasCountNearTheEdge(member.second); });
    }
    return IsNearTheEdge(value);
}

/// With no count near the edge.
engine::Json WithRoomToCount(const engine::Json& value) {
    if (value.IsArray()) {
        engine::Json::Array elements;
        elements.reserve(value.AsArray().size());
        for (const engine::Json& element : value.AsArray()) elements.push_back(WithRoomToCount(element));
        return elements;
    }
    if (value.IsObject()) {
        engine::Json::Object members;
        members.reserve(value.AsObject().size());
        for (const auto& [name, member] : value.AsObject()) members.emplace_back(name, WithRoomToCount(member));
        return members;
    }
    if (IsNearTheEdge(value)) {
        EngineLog::LogW("A saved count cannot be {}, and is cut down", value.AsInt64());
        return std::clamp(value.AsInt64(), -LARGEST_COUNT, LARGEST_COUNT);
    }
    return value;
}

/// Whether this folder has any of the record's keys: its own, one of its parts, or a damaged copy of it.
bool IsHere(std::string_view record) {
    const std::string key = LocalData::KeyOf(record);
    return platform::prefs::HasKey(key) || platform::prefs::HasKeyStartingWith(key + "/") ||
           platform::prefs::HasKeyStartingWith(key + std::string(LocalData::DAMAGED));
}

/// The data folder and the record that a key was written for.
struct Owner {
    std::string folder;
    std::string_view record;
};

bool IsKeyOrDamagedCopy(std::string_view name, std::string_view record) {
    if (!name.starts_with(record)) return false;
    const std::string_view rest = name.substr(record.size());
    if (rest.empty()) return true;
    const std::string_view number = rest.substr(std::min(rest.size(), LocalData::DAMAGED.size()));
    return rest.starts_with(LocalData::DAMAGED) && !number.empty() &&
           std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// None for a key of no record. A record's parts lie below its key and none is named after a record, so the record
/// named last in a key is the one that it belongs to, whatever the folder's path names.
std::optional<Owner> OwnerOf(std::string_view key) {
    const size_t slash = key.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    for (const std::string_view record : RECORDS) {
        if (IsKeyOrDamagedCopy(key.substr(slash + 1), record)) return Owner{std::string(key.substr(0, slash)), record};
    }
    std::optional<Owner> part;
    for (size_t end = 0; const std::string_view record : RECORDS) {
        const size_t found = key.rfind(fmt::format("/{}/", record));
        if (found != std::string_view::npos && found > end) {
            end = found;
            part = Owner{std::string(key.substr(0, found)), record};
        }
    }
    return part;
}

/// A folder that is copied or moved keeps the keys of the place where it was played. The records that this folder
/// lacks come from the one other folder whose records are here, all in one transaction, so that a kill leaves every
/// key where it was or every key here. Where the records of several are here, they need not be one player's: none is
/// taken, and they stay as they are.
void TakeOverFromAnotherFolder() {
    std::map<std::string, std::map<std::string_view, std::vector<std::string>>> found;
    const std::string own = platform::DataFolder().string();
    for (std::string& key : platform::prefs::KeysStartingWith("/")) {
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
        return;
    }
    if (found.empty()) return;

    const auto& [folder, records] = *found.begin();
    platform::prefs::Batch batch;
    std::vector<std::string_view> taken;
    for (const auto& [record, keys] : records) {
        if (IsHere(record)) continue;
        const std::string from = fmt::format("{}/{}", folder, record), to = LocalData::KeyOf(record);
        for (const std::string& key : keys) {
            batch.SetString(to + key.substr(from.size()), platform::prefs::GetString(key));
            batch.DeleteKey(key);
        }
        taken.push_back(record);
    }
    if (batch.IsEmpty() || !batch.Commit()) return;
    for (const std::string_view record : taken) {
        EngineLog::LogE("The saved {} is taken over from the data folder {}", record, folder);
    }
}

/// Looked for once a run, by the first record that finds none of its keys here: after that there is nothing to take.
bool hasLookedElsewhere = false;

}  // namespace

std::string LocalData::password() {
    return platform::settings::Text("recordPassword");
}

std::string LocalData::KeyOf(std::string_view typeName) {
    return fmt::format("{}/{}", platform::DataFolder().string(), typeName);
}

std::string LocalData::AsideKey(const std::string& key) {
    std::string copyKey;
    for (int number = 1; copyKey.empty() || platform::prefs::HasKey(copyKey); ++number) {
        copyKey = fmt::format("{}{}{}", key, DAMAGED, number);
    }
    return copyKey;
}

engine::Json LocalData::ParseStored(std::string_view text) {
    engine::Json stored = engine::Json::Parse(text);
    if (HasCountNearTheEdge(stored)) return WithRoomToCount(stored);
    return stored;  // not copied: an old record reads as tens of megabytes
}

bool LocalData::ReadText(const std::string& key, const std::function<void(const engine::Json&)>& read) {
    try {
        // An old record can be tens of megabytes, so neither its text nor a copy of what it reads as outlives need.
        const std::optional<engine::Json> stored = [&]() -> std::optional<engine::Json> {
            const std::string text = platform::prefs::GetString(key);
            if (text.empty()) return std::nullopt;
            return ParseStored(text);
        }();
        if (!stored) return false;
        read(*stored);
        return true;
    } catch (const engine::Error& error) {
        KeepDamaged(key, platform::prefs::GetString(key), error.what());
        return false;
    }
}

std::vector<std::string> LocalData::KeysStartingWith(const std::string& prefix) {
    return platform::prefs::KeysStartingWith(prefix);
}

std::string LocalData::PartText(const std::string& key) {
    return platform::prefs::GetString(key);
}

UserData& LocalData::Load(std::string_view typeName, std::unique_ptr<UserData> (*make)()) {
    for (const std::unique_ptr<UserData>& record : userDatas) {
        if (record->TypeName() == typeName) return *record;
    }
    if (std::ranges::find(RECORDS, typeName) == std::end(RECORDS)) {
        throw engine::Error(fmt::format("{} is not among the kinds of record", typeName));
    }
    if (!IsHere(typeName) && !std::exchange(hasLookedElsewhere, true)) TakeOverFromAnotherFolder();

    Ins();  // from the first record on, someone must be there to save on focus and quit
    std::unique_ptr<UserData> record = make();
    if (!record->Read(KeyOf(typeName))) {
        record = make();
        record->OnInit();
        Save(*record);
    }
    // Kept first, so that what its own load writes finds it as the one instance.
    UserData& loaded = *userDatas.emplace_back(std::move(record));
    loaded.OnLoad();
    return loaded;
}

void LocalData::Save(UserData& data) {
    data.Write(KeyOf(data.TypeName()));
    data.dirty = false;
}

void LocalData::Replace(std::string_view typeName, std::string_view text) {
    const engine::Json replacement = WithRoomToCount(engine::Json::Parse(text));
    for (const std::unique_ptr<UserData>& record : userDatas) {
        if (record->TypeName() != typeName) continue;
        const engine::Json before = engine::ToJson(*record);
        try {
            engine::FromJson(replacement, *record);
        } catch (const engine::Error&) {
            engine::FromJson(before, *record);
            throw;
        }
        record->OnLoad();
        // Written as the record keeps itself, which for one kept in parts is not this one text.
        return Save(*record);
    }
    // Rows that a record kept in parts left under its key would outlive the text, which is the whole record.
    Batch batch;
    batch.SetString(KeyOf(typeName), text);
    const std::string rows = KeyOf(typeName) + "/";
    for (const std::string& row : KeysStartingWith(rows)) {
        // Only the row's own name tells: the data folder's path may hold the mark too.
        if (row.find(DAMAGED, rows.size()) == std::string::npos) batch.DeleteKey(row);
    }
    batch.Commit();
}

void LocalData::SaveAll(bool forced) {
    for (const std::unique_ptr<UserData>& record : userDatas) {
        if (forced || record->dirty) Save(*record);
    }
}

void LocalData::LateUpdate() {
    if ((engine::wall::UtcNow() - _lastSaveDataTime).TotalMinutes() > FrequencySaveDataTime) SaveAndRestartClock(false);
}

void LocalData::OnApplicationPause(bool paused) {
    if (paused) SaveAndRestartClock(false);
}

void LocalData::SaveAndRestartClock(bool forced) {
    SaveAll(forced);
    _lastSaveDataTime = engine::wall::UtcNow();
}
