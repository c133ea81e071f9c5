/*
 * Keeps the remotely listed journeys on disk and in memory. CheckDataBackup loads the files of
 * earlier runs and removes those that have left the list. DownloadAndLoadMasterBundle walks the
 * list from index 0 and fetches one missing or outdated journey at a time, with the end of one
 * download leading to the next index. Preferences hold the list and, for each index, the address
 * and version of its file. _isDownloadingData keeps a second pass from starting while a transfer
 * runs.
 */
#include "data/content/journey_asset_bundle_manager.h"

#include "data/config/remote_config.h"
#include "data/content/asset_bundle_manager.h"
#include "data/content/bundle_content.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"
#include "toolkit/util/time_utils.h"

namespace {

constexpr std::string_view LIST_KEY = "asset_bundle_remote";

// The index counts the remote journeys from 0, without the built-in ones.
std::string UrlKey(int index) {
    return fmt::format("asset_bundle_url_{}", index);
}

std::string VersionKey(int index) {
    return fmt::format("asset_bundle_version_{}", index);
}

/// Says why a list cannot be read, unless that has been said already.
std::optional<JourneyMasterBundleConfig> ParseList(const std::string& text, bool isSaid = false) {
    try {
        return engine::FromJson<JourneyMasterBundleConfig>(engine::Json::Parse(text));
    } catch (const engine::JsonError& error) {
        if (!isSaid) EngineLog::LogE("[Journey Asset]: the list of bundles cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<JourneyMasterBundleConfig> CurrentList(const std::string& stored) {
    // A stored list takes precedence over the remote config. If it cannot be read, the result is
    // none and the remote config is not consulted.
    if (!stored.empty()) return ParseList(stored);
    const auto* remote = RemoteConfig::GetValue<JourneyMasterBundleConfig>(RemoteDefines::JOURNEY_BUNDLE_CONFIG);
    return remote ? std::optional(*remote) : std::nullopt;
}

bool IsDoneWithEveryJourney(const UserProfileData& profile) {
    // Without a controller there is no count of journeys to compare with, so the saved flag
    // decides.
    if (!JourneyController::Ins()) return profile.allJourneysCompleted;
    // With five journeys, the last one is event 4, since 4 + 1 >= 5. It must also be completed or
    // out of time.
    return profile.currentJourneyEvent + 1 >= JourneyController::GetCountJourney() &&
           (profile.IsOutOfTimeJourney() || profile.completedJourney);
}

/// A player who is under way only gets what they have, or have reached; one who is done also gets the next journey.
bool IsWanted(int index) {
    const UserProfileData& profile = UserProfileData::Ins();
    const bool isDone = IsDoneWithEveryJourney(profile);
    EngineLog::LogI("[Journey Asset] CheckDownloadData allJourneysCompleted {}", toolkit::BoolText(isDone));
    if (Defines::IsCheatDownloadAllJourney) return true;

    const auto builtIn = std::ssize(JourneyController::journeyCollection().journeyLevelData);
    // Remote journeys follow the built-in ones. With 3 built in and the player at event 4, indexes
    // 0 and 1 are reached, as 3 + 1 <= 4, and index 2 is not.
    const bool isReached = builtIn + index <= profile.currentJourneyEvent;
    // A saved address marks a journey that was downloaded before, so a new version of it is wanted
    // even if the player has not reached it.
    if (!isDone) return isReached || !JourneyAssetBundleManager::GetAssetUrlBackup(index).empty();

    engine::log::Info("[Journey Asset] cur journey:{}", profile.currentJourneyEvent);
    engine::log::Info("[Journey Asset] _curIdxDown:{}", index);
    // One further than isReached: with 3 built in and event 4, index 2 passes, as 3 + 2 - 1 <= 4,
    // and index 3 does not.
    return builtIn + index - 1 <= profile.currentJourneyEvent;
}

}  // namespace

void JourneyAssetBundleManager::CheckDataBackup(const engine::Action& onComplete) {
    // Returns without calling onComplete.
    if (_isDownloadingData) return EngineLog::LogW("[Journey Asset] CheckDataBackup Downloading skip");

    // No value means that there is no readable list, which must not be mistaken for an empty one:
    // nothing is removed then.
    const std::optional<int> listed = ListedCount();
    _numJourney = listed.value_or(0);
    // The first is tried whatever the list says.
    if (listed) RemoveJourneysFrom(std::max(_numJourney, 1));
    for (int index = 0; index < std::max(_numJourney, 1); ++index) {
        // Stops at the first index without a bundle. One whose file loads but whose journey cannot
        // be read does not end the loop.
        if (!Reload(index)) break;
    }
    engine::Invoke(onComplete);
}

/// A journey that has left the list would never be loaded again. The preferences that name its file go first, so that
/// a file is never named without being there.
void JourneyAssetBundleManager::RemoveJourneysFrom(int first) {
    std::vector<std::filesystem::path> files;
    for (int index = first; index < MAX_BUNDLES; ++index) {
        const std::filesystem::path file = platform::DataFolder() / GetBundleFileName(index);
        std::error_code absent;
        // Either trace is enough. A removal that was cut short leaves a file without its
        // preferences, and this finds it on a later pass.
        if (!platform::prefs::HasKey(UrlKey(index)) && !std::filesystem::exists(file, absent)) continue;
        platform::prefs::DeleteKey(UrlKey(index));
        platform::prefs::DeleteKey(VersionKey(index));
        files.push_back(file);
    }
    // If the preferences could not be saved, the files stay, since the saved ones may still name
    // them.
    if (files.empty() || !platform::prefs::Sync()) return;

    // The predicate does the removing, and the count covers the files for which it succeeded.
    const auto removed = std::ranges::count_if(files, [](const auto& file) { return platform::RemoveFile(file); });
    engine::log::Info("[Journey Asset] Removed {} journeys that have left the list", removed);
}

/// False when there is no bundle, which ends the reload.
bool JourneyAssetBundleManager::Reload(int index) {
    // The address is saved after the file is in place, so an empty one means that no download of
    // this index was completed.
    if (GetAssetUrlBackup(index).empty()) return false;

    const std::filesystem::path path = platform::DataFolder() / GetBundleFileName(index);
    engine::log::Info("path loaded:{}", path.string());
    const std::shared_ptr<platform::Bundle> bundle = platform::Bundle::LoadFile(path);
    if (!bundle) {
        engine::log::Info("bundle null");
        return false;
    }

    engine::log::Info("bundle not null");
    try {
        engine::log::Info("asset length {}", bundle->Assets().size());
        Keep(index, data::ReadJourney(*bundle));
    } catch (const std::exception& error) {
        // The slot is left as it was. If it is empty, CheckDownloadData fetches the journey again
        // even though the saved version matches.
        engine::log::Warning("{}: {}", bundle->Assets().empty() ? "asset zero" : "journey null", error.what());
    }
    return true;
}

void JourneyAssetBundleManager::Keep(int index, JourneyLevelData journey) {
    std::shared_ptr<JourneyLevelData>& slot = _journeyLevelDatas.at(index);
    // The object is created once and later overwritten in place, so what GetJourney handed out
    // earlier shows the new content instead of pointing at a discarded one.
    if (!slot) slot = std::make_shared<JourneyLevelData>();
    *slot = std::move(journey);
}

void JourneyAssetBundleManager::DownloadAndLoadMasterBundle() {
    if (_isDownloadingData) return EngineLog::LogW("[Journey Asset] Downloading wait next");
    _numJourney = GetNumJourneyBundle();
    CheckDownloadData(0);
}

void JourneyAssetBundleManager::CheckRetryDownloadingBundle() {
    const engine::DateTime now = Mirel::TimeUtils::GetCurrentTime();
    // Limits how often a pass is tried. The time is noted only when a try goes ahead, so calls
    // that come too early do not push the next one back.
    if ((now - _lastTimeCheckedForRedownloading).TotalSeconds() < REDOWNLOAD_TIME_THRESHOLD || IsDownloadedAll())
        return;
    _lastTimeCheckedForRedownloading = now;
    DownloadAndLoadMasterBundle();
}

// Takes one step of the pass. A current journey leads on to the next index, and a wanted one
// starts a download, after which OnDownloaded goes on. The pass ends at the end of the list, at an
// empty address or at a journey that is not wanted.
void JourneyAssetBundleManager::CheckDownloadData(int index) {
    EngineLog::LogI("[Journey Asset] CheckDownloadData");
    const std::optional<JourneyBundle> entry = index < _numJourney ? GetBundleJourney(index) : std::nullopt;
    if (!entry) return;

    EngineLog::LogI("[Journey Asset] CheckDownloadData + bundleURL {}", entry->BundleUrl);
    if (entry->BundleUrl.empty()) return EngineLog::LogW("[Journey Asset] LevelBundle Url is empty");

    EngineLog::LogI("[Journey Asset] CheckDownloadData + _curIdxDown {}", index);
    // The version decides, not the address: a new address with the same version starts no
    // download. The journey must also be in memory, so a file that could not be read is replaced.
    if (GetJourney(index) && GetAssetBundleVersion(index) == entry->BundleVersion) {
        EngineLog::LogI("[Journey Asset] CheckDownloadData -1");
        EngineLog::LogI("[Journey Asset] Id={} No new bundle urlSave:{} url:{}", index, GetAssetUrlBackup(index),
                        entry->BundleUrl);
        CheckDownloadData(index + 1);
    } else if (IsWanted(index)) {
        Download(index, *entry);
    }
}

void JourneyAssetBundleManager::Download(int index, const JourneyBundle& entry) {
    EngineLog::LogI("[Journey Asset] Start download url:{}", entry.BundleUrl);
    _isDownloadingData = true;

    // Copies entry, which refers to a local of CheckDownloadData that is gone when the transfer
    // ends.
    const auto onSuccess = [=, this](const AssetBundleManager::BundlePtr& bundle) {
        // Cleared before OnDownloaded, which may start the next download and set the flag again;
        // clearing it afterwards would hide that transfer.
        _isDownloadingData = false;
        OnDownloaded(index, entry, *bundle);
    };
    // A failure ends the pass, so later journeys wait until another one is started, for instance
    // by CheckRetryDownloadingBundle.
    const auto onFail = [this](const std::string& reason) {
        _isDownloadingData = false;
        EngineLog::LogE("[Journey Asset] Fail to download master bundle: {}", reason);
    };
    // ReadJourney serves as the check, so a bundle without a readable journey does not replace the
    // earlier file, and OnDownloaded can read the journey again without expecting an error.
    AssetBundleManager::DownloadBundleToFile(entry.BundleUrl, GetBundleFileName(index), entry.BundleVersion, onSuccess,
                                             onFail, &data::ReadJourney);
}

void JourneyAssetBundleManager::OnDownloaded(int index, const JourneyBundle& entry, const platform::Bundle& bundle) {
    EngineLog::LogI("[Journey Asset] DownloadBundleToFile success {}", bundle.Assets().size());
    EngineLog::LogI("[Journey Asset] DownloadBundleToFile add _journeyLevelDatas");
    Keep(index, data::ReadJourney(bundle));
    // Saved once the file has been replaced. If the game stops before the new version is saved,
    // the old number no longer matches the list and the journey is downloaded again.
    SetAssetUrlBackup(index, entry.BundleUrl);
    SetAssetBundleVersion(index, entry.BundleVersion);

    EngineLog::LogI("[Journey Asset] CheckDownloadData success idx={} _numJourney={}", index, _numJourney);
    // Listeners run inside this call, and with the flag cleared they can start a pass through
    // DownloadAndLoadMasterBundle.
    EventDispatch::Dispatch(EventDispatch::UpdateBannerLobby);
    if (_isDownloadingData) return;  // a listener has started a pass of its own

    if (index + 1 < _numJourney) {
        CheckDownloadData(index + 1);
    } else {
        EngineLog::LogI("[Journey Asset] Downloaded All!");
    }
}

engine::Ref<JourneyLevelData> JourneyAssetBundleManager::GetJourney(int index) const {
    return index >= 0 && index < MAX_BUNDLES ? _journeyLevelDatas[index].get() : nullptr;
}

// Counts from index 0 up to the first gap: with 0, 1 and 3 loaded out of four, the answer is 2.
int JourneyAssetBundleManager::GetNumJourneyAvail() const {
    int count = 0;
    while (count < _numJourney && GetJourney(count)) ++count;
    return count;
}

void JourneyAssetBundleManager::SetBundleRemoteConfig(const std::string& data) {
    EngineLog::LogI("[Journey Asset]: save bundle={}", data);
    // A remote list that cannot be read was said as it arrived, and the one stored before stays.
    const std::optional<JourneyMasterBundleConfig> list = ParseList(data, true);
    if (!list) return;
    if (list->GetNumBundle() > MAX_BUNDLES) {
        EngineLog::LogE("[Journey Asset] The list of bundles names {} journeys, and only the first {} are taken",
                        list->GetNumBundle(), MAX_BUNDLES);
    }
    // Stores the text as it came, even when it names too many journeys; ListedCount limits the
    // number on reading.
    platform::prefs::SetString(LIST_KEY, data);
}

std::string JourneyAssetBundleManager::GetBundleRemoteConfig() {
    return platform::prefs::GetString(LIST_KEY);
}

// Reads the list anew at each step, so one that is stored during a pass applies from the next step
// on, while _numJourney keeps the count from the start of the pass.
std::optional<JourneyBundle> JourneyAssetBundleManager::GetBundleJourney(int index) {
    const std::string stored = GetBundleRemoteConfig();
    EngineLog::LogI("[Journey Asset]: start get save bundle={}", stored);
    if (const std::optional<JourneyMasterBundleConfig> list = CurrentList(stored)) return list->GetJourneyBundle(index);
    EngineLog::LogI("[Journey Asset]: GetBundleJourney null ");
    return std::nullopt;
}

int JourneyAssetBundleManager::GetNumJourneyBundle() {
    return ListedCount().value_or(0);
}

// Tells a missing or unreadable list, which has no value, from one that names no journeys, which
// gives 0. CheckDataBackup needs the difference; GetNumJourneyBundle drops it.
std::optional<int> JourneyAssetBundleManager::ListedCount() {
    const std::string stored = GetBundleRemoteConfig();
    EngineLog::LogI("[Journey Asset]: start get num save bundle={}", stored);
    const std::optional<JourneyMasterBundleConfig> list = CurrentList(stored);
    // The limit keeps the indexes of a pass within the slots that GetJourney accepts.
    return list ? std::optional(std::min(list->GetNumBundle(), MAX_BUNDLES)) : std::nullopt;
}

std::string JourneyAssetBundleManager::GetBundleFileName(int index) {
    // Not the live count of built-in journeys: a seasonal one changes that between a download and the next start.
    return fmt::format("journey{}", index + Defines::NUM_JOURNEY_DEFAULT);
}

std::string JourneyAssetBundleManager::GetAssetUrlBackup(int index) {
    return platform::prefs::GetString(UrlKey(index));
}

void JourneyAssetBundleManager::SetAssetUrlBackup(int index, const std::string& url) {
    platform::prefs::SetString(UrlKey(index), url);
}

int JourneyAssetBundleManager::GetAssetBundleVersion(int index) {
    return platform::prefs::GetInt(VersionKey(index));
}

void JourneyAssetBundleManager::SetAssetBundleVersion(int index, int version) {
    platform::prefs::SetInt(VersionKey(index), version);
}
