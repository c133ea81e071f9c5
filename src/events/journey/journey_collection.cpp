// The journeys of this run in their order: the part of `JourneyController` that needs no scene.

#include "data/config/remote_config.h"
#include "data/config/remote_records.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/assets/assets.h"
#include "events/journey/journey_controller.h"
#include "events/journey/level_rules.h"
#include "toolkit/log/engine_log.h"

namespace {

// The position here is the journey's index, which the profile keeps as `currentJourneyEvent`.
// Reordering the names would move players to another journey.
constexpr std::array<std::string_view, 3> BUILT_IN = {"harbour", "grove", "dunes"};
/// By the remote value "SpecialJourneyXmas", from 1.
constexpr std::array<std::string_view, 2> SEASONAL = {"snow", "fair"};

/// The levels handed out so far, and the journey that they belong to.
struct LevelHandles {
    // Compared with the current journey to tell whether the levels below are out of date.
    engine::Ref<JourneyLevelData> journey;
    std::vector<JourneyLevel> levels;
};

// A missing file throws, so the caller never receives an empty journey from here.
std::shared_ptr<JourneyLevelData> LoadJourney(std::string_view name) {
    const std::string path = fmt::format("levels/journeys/{}.json", name);
    const std::optional<std::string> text = assets::Read(path);
    if (!text) throw engine::Error(path + " is missing");
    return std::make_shared<JourneyLevelData>(journey::ParseJourney(*text));
}

// Counts the seasonal journey too: three at first, four once `ImportXmasJourney` has added one.
int BuiltInCount() {
    return static_cast<int>(JourneyController::journeyCollection().journeyLevelData.size());
}

bool IsOverrideOn() {
    const auto* config = RemoteConfig::GetValue<LevelRemoteConfig>("LevelCollection");
    return config && config->IsUsingRemoteAndroid;
}

/// The downloaded level collection's version of a journey, or none.
engine::Ref<JourneyLevelData> OverrideOf(int journeyIndex) {
    if (!IsOverrideOn()) return {};
    const auto collection = JourneyBundleManager::Instance()->GetJourneyManual();
    if (!collection) {
        EngineLog::LogI("[LevelCollection] journeyFromCloud = null");
        return {};
    }
    const engine::Ref<JourneyLevelData> journey = collection->GetJourneyData(journeyIndex);
    if (!journey) EngineLog::LogI("[LevelCollection] journeyFromCloud collection is null");
    return journey;
}

/// A downloaded level that cannot be played leaves the built-in one in place.
void ApplyOverride(JourneyLevelData& data) {
    // The downloaded level is looked up by the profile's current journey, not by `data`, so `data`
    // must be the current journey.
    for (int index = 0; index < data.LevelCount(); ++index) {
        const LevelData* downloaded = JourneyController::GetLevelDataCloneFromCloud(index);
        // The first level without a download ends the loop, and the rest keep what they have. The
        // same exit serves when there is no override at all.
        if (!downloaded) return;

        // The check uses this journey's own gem set, since the level will be shown with that art.
        // It has to come before the copy, which writes into the journey itself.
        if (const auto fault = journey::FindFault(*downloaded, data.journeyAsset.gemSet)) {
            EngineLog::LogE("[LevelCollection] Level {} is rejected: {}", index + 1, *fault);
        } else {
            data.levelDatas[index].CopyOnlyData(*downloaded);
        }
    }
}

LevelHandles& Handles() {
    static LevelHandles handles;
    return handles;
}

}  // namespace

Journey& JourneyController::journeyCollection() {
    // The files are read once, on the first call. If one of them throws, the static stays unset
    // and the next call tries again.
    static Journey collection = [] {
        Journey builtIn;
        for (const std::string_view name : BUILT_IN) builtIn.journeyLevelData.push_back(LoadJourney(name));
        return builtIn;
    }();
    return collection;
}

// Built-in journeys come first and the bundles' follow. With three built in, index 4 is the
// bundles' journey 1; with a seasonal one added, it is their journey 0.
engine::Ref<JourneyLevelData> JourneyController::GetJourneyLevelData(int journeyIndex) {
    if (journeyIndex < BuiltInCount()) return journeyCollection().GetJourneyData(journeyIndex);
    return JourneyAssetBundleManager::Instance()->GetJourney(journeyIndex - BuiltInCount());
}

int JourneyController::GetCountJourney() {
    try {
        return BuiltInCount() + JourneyAssetBundleManager::Instance()->GetNumJourneyAvail();
    } catch (const engine::Error&) {
        // With a count of 0, `HasNextJourney` answers no, so a failed load does not move the
        // player on.
        return 0;
    }
}

engine::Ref<JourneyLevelData> JourneyController::CurrentJourney() {
    return GetJourneyLevelData(UserProfileData::Ins().currentJourneyEvent);
}

const GemCollector& JourneyController::CurrentGemSet() {
    const engine::Ref<JourneyLevelData> current = CurrentJourney();
    // When the current journey is not there, the first journey's gems stand in. The reference
    // points into the journey's data and must not outlive it.
    return (current ? current : GetJourneyLevelData(0))->journeyAsset.gemSet;
}

std::vector<JourneyLevel>& JourneyController::JourneyLevels() {
    // Levels are rebuilt when first asked for after a change of journey, so code that changes
    // `currentJourneyEvent` need not refresh them.
    if (Handles().journey != CurrentJourney()) RefreshLevels();
    return Handles().levels;
}

void JourneyController::RefreshLevels() {
    auto& [journey, levels] = Handles();
    // The same journey keeps its handles, which the profile and the games may be holding.
    if (journey != CurrentJourney()) levels.clear();
    journey = CurrentJourney();
    if (!journey) return;

    // The override goes first, so that the handles below are filled from the downloaded levels.
    ApplyOverride(*journey);
    // For the same journey the size is unchanged, so nothing is reallocated and pointers to the
    // handles stay good.
    levels.resize(journey->levelDatas.size());
    for (int index = 0; JourneyLevel & level : levels) {
        level.LevelData = journey->levelDatas[index];
        level.hasBadge = level.LevelData.hasBadge;
        // Indices count from 0 and levels from 1: `levelDatas[0]` becomes level 1.
        level.level = index++;
    }
}

engine::Ref<JourneyLevel> JourneyController::GetJourneyNodeByLevel(int level) {
    std::vector<JourneyLevel>& levels = JourneyLevels();
    // Without this test the clamp below would get an upper bound of 0 under its lower bound of 1,
    // which is undefined.
    if (levels.empty()) return {};
    // Levels outside the journey go to its nearest end: of 20 levels, 0 gives the first and 25 the
    // last.
    return &levels[std::clamp(level, 1, static_cast<int>(levels.size())) - 1];
}

const LevelData* JourneyController::GetLevelDataCloneFromCloud(int level) {
    const engine::Ref<JourneyLevelData> downloaded = OverrideOf(UserProfileData::Ins().currentJourneyEvent);
    if (!downloaded) return nullptr;

    const LevelData* levelData = downloaded->GetJourneyLevel(level);
    if (!levelData) EngineLog::LogI("[LevelCollection] levelDataOnCloud = null");
    return levelData;
}

// Inserts the seasonal journey among the built-in ones. The choice and its position are kept in
// the profile, so that a later run puts the same journey in the same place and the saved journey
// index keeps its meaning.
void JourneyController::ImportXmasJourney() {
    auto& journeys = journeyCollection().journeyLevelData;
    UserProfileData& profile = UserProfileData::Ins();
    EngineLog::LogI("Number in collection {} {}", journeys.size(), profile.XmasJourneyIndex);
    // More journeys than the built-in names means that the insertion is done, so a second call in
    // the same run adds nothing.
    if (journeys.size() > BUILT_IN.size()) return;

    if (profile.XmasJourneyIndex < 0) {
        profile.XmasJourneyConfig = GameConfig::GetSpecialJourneyXmas();
        if (profile.XmasJourneyConfig <= 0) return;
        // Without a tutorial the new journey comes right after the current one: a player on
        // journey 1 gets it as 2, and the old 2 becomes 3. The current index itself does not move.
        profile.XmasJourneyIndex = profile.IsTutorial ? 0 : profile.currentJourneyEvent + 1;
    }
    EngineLog::LogI("XmasJourneyConfig {}", profile.XmasJourneyConfig);
    EngineLog::LogI("XmasJourneyIndex {}", profile.XmasJourneyIndex);
    if (profile.XmasJourneyConfig < 1 || profile.XmasJourneyConfig > std::ssize(SEASONAL)) return;

    // The clamp keeps the position within the list: a saved 7 with three journeys becomes 3, which
    // appends. The config counts from 1, so 2 loads "fair".
    journeys.insert(journeys.begin() + std::clamp(profile.XmasJourneyIndex, 0, BuiltInCount()),
                    LoadJourney(SEASONAL[profile.XmasJourneyConfig - 1]));
}

void JourneyController::ResetXmasJourneyConfig() {
    // With -1 and a position already saved, `ImportXmasJourney` stops at its range check and
    // inserts nothing.
    UserProfileData::Ins().XmasJourneyConfig = -1;
}

Journey::Duration Journey::GetDuration(int currentJourney) {
    // The downloaded version's duration wins over that of the built-in or bundled journey.
    engine::Ref<JourneyLevelData> data = OverrideOf(currentJourney);
    if (!data) data = JourneyController::GetJourneyLevelData(currentJourney);
    if (!data) return {};

    EngineLog::LogI("[LevelCollection] Journey {} lasts {} days", currentJourney, data->durationInDays);
    return {data->durationInDays, data->durationInHours};
}

engine::TimeSpan Journey::GetTimSpan(int currentJourney) {
    const auto [days, hours] = GetDuration(currentJourney);
    // The parts add up: 1 day and 12 hours last 36 hours.
    return engine::TimeSpan::FromDays(days) + engine::TimeSpan::FromHours(hours);
}

bool Journey::IsUnlimitedTime(int currentJourney) {
    // A journey of 0 days and 0 hours has no time limit; it does not end at once.
    return GetTimSpan(currentJourney).ticks == 0;
}
