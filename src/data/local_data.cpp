#include "data/local_data.h"

#include <map>
#include <optional>
#include <vector>

#include "data/journey_profile_data.h"
#include "data/moved_folder.h"
#include "data/user_profile_data.h"
#include "engine/base/archive.h"
#include "events/daily/daily_challenge_save.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "toolkit/log/engine_log.h"

namespace {

/// In the order they were loaded. They outlive the store, since objects still read them while the game quits.
std::vector<std::unique_ptr<UserData>> userDatas;

constexpr RecordKind KINDS[] = {
    {.name = UserProfileData::TYPE_NAME},
    {.name = JourneyProfileData::TYPE_NAME},
    {.name = DailyChallengeSave::TYPE_NAME, .isRowName = &DailyChallengeSave::IsRowName},
    {.name = BasicUserData::TYPE_NAME, .isKeptByPlay = false},
};

/// The records whose take-over could not be written, by the data folder under whose path they stay for the run.
moved_folder::Standing standing;

/// Damaged texts that could not be kept aside, by the key that holds them, and where they go. Nothing is written over
/// one but in the transaction that keeps it.
std::map<std::string, std::string, std::less<>> toSetAside;

void KeepDamaged(const std::string& key, const std::string& text, std::string_view reason) {
    const std::string copyKey = LocalData::AsideKey(key);
    LocalData::Batch batch;
    batch.SetString(copyKey, text);
    if (batch.Commit()) {
        EngineLog::LogE("The saved record cannot be read ({}). Starting afresh; it is kept as {}", reason, copyKey);
        return;
    }
    toSetAside[key] = copyKey;
    EngineLog::LogE(
        "The saved record cannot be read ({}). Starting afresh; it cannot be kept aside yet, and goes to {} with the "
        "record's next write",
        reason, copyKey);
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

}  // namespace

std::string LocalData::password() {
    return platform::settings::Text("recordPassword");
}

std::span<const RecordKind> LocalData::Kinds() {
    return KINDS;
}

const RecordKind* LocalData::KindOf(std::string_view name) {
    const auto kind = std::ranges::find(KINDS, name, &RecordKind::name);
    return kind == std::end(KINDS) ? nullptr : &*kind;
}

std::string LocalData::KeyOf(std::string_view typeName) {
    const auto stands = standing.find(typeName);
    return KeyIn(stands == standing.end() ? platform::DataFolder().string() : stands->second, typeName);
}

std::string LocalData::KeyIn(std::string_view folder, std::string_view typeName) {
    return fmt::format("{}/{}", folder, typeName);
}

std::string LocalData::AsideKey(const std::string& key) {
    std::string copyKey;
    for (int number = 1; copyKey.empty() || platform::prefs::HasKey(copyKey); ++number) {
        copyKey = fmt::format("{}{}{}", key, platform::DAMAGED, number);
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

void LocalData::WriteText(const std::string& key, std::string_view text) {
    const auto aside = toSetAside.find(key);
    if (aside == toSetAside.end()) return platform::prefs::SetString(key, text);
    Batch batch;
    batch.SetString(aside->second, platform::prefs::GetString(key));
    batch.SetString(key, text);
    if (batch.Commit()) toSetAside.erase(aside);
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
    if (!KindOf(typeName)) throw engine::Error(fmt::format("{} is not among the kinds of record", typeName));
    standing.merge(moved_folder::TakeOverIfMissing(typeName));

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
    // Rows that a record kept in parts left under its key would outlive the text, which is the whole record. Only a
    // row's own name tells: another folder's keys may lie below the key too, and the data folder's path may hold the
    // mark of a damaged copy.
    Batch batch;
    const std::string key = KeyOf(typeName);
    batch.SetString(key, text);
    const RecordKind* kind = KindOf(typeName);
    for (const std::string& row : KeysStartingWith(key + "/")) {
        const std::string_view name = std::string_view(row).substr(key.size() + 1);
        if (kind && kind->isRowName && kind->isRowName(name) && !platform::FoundUnder(name)) {
            batch.DeleteKey(row);
        }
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
