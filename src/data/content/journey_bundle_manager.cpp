#include "data/content/journey_bundle_manager.h"

#include <algorithm>

#include "data/content/asset_bundle_manager.h"
#include "data/content/bundle_content.h"
#include "platform/preferences.h"
#include "toolkit/log/engine_log.h"

namespace {

using AssetBundleManager::BundlePtr;

constexpr std::string_view URL_KEY = "level_bundle_url", VERSION_KEY = "level_bundle_version";

bool IsCached(const std::string& url, int version) {
    const std::vector<std::string> stored = platform::bundle_cache::Versions(url);
    return std::ranges::find(stored, AssetBundleManager::CacheVersion(version)) != stored.end();
}

/// Once the stored collection has loaded, no start falls back to another, so the cache keeps that one alone. The
/// others go only once it is on the disk, and so is the preference that names it: a loss of power must not leave the
/// preference naming one that has gone.
void ForgetAllButTheStored(const std::string& earlierUrl) {
    const std::string url = JourneyBundleManager::DataUrlBackup();
    const std::string kept = AssetBundleManager::CacheVersion(JourneyBundleManager::DataBundleVersion());
    const std::vector<std::string> stored = platform::bundle_cache::Versions(url);
    const bool hasMoved = !earlierUrl.empty() && earlierUrl != url;
    const bool hasOthers = hasMoved || std::ranges::any_of(stored, [&](const auto& other) { return other != kept; });
    if (!hasOthers || std::ranges::find(stored, kept) == stored.end() || !platform::prefs::Sync()) return;
    platform::bundle_cache::KeepOnly(url, kept);
    if (hasMoved) platform::bundle_cache::Forget(earlierUrl);
}

}  // namespace

void JourneyBundleManager::CheckDataBackup(engine::Action onComplete) {
    if (DataUrlBackup().empty()) return engine::Invoke(onComplete);

    const auto onSuccess = [this, onComplete](const BundlePtr& bundle) {
        if (_isUsingBackedupJourney) {
            _journeyManualBackupDatabase = std::make_shared<Journey>(data::ReadCollection(*bundle));
            EngineLog::LogE("[LevelCollection] Backup Download Success! _levelManualDatabase:{}",
                            _journeyManualBackupDatabase->journeyLevelData.size());
        }
        ForgetAllButTheStored(DataUrlBackup());
        engine::Invoke(onComplete);
    };
    const auto onFail = [onComplete](const std::string& reason) {
        EngineLog::LogE("[LevelCollection] Fail to download bundle backup: {}", reason);
        engine::Invoke(onComplete);
    };
    AssetBundleManager::DownloadBundle(DataUrlBackup(), DataBundleVersion(), onSuccess, onFail, &data::ReadCollection);
}

void JourneyBundleManager::CheckDownloadDataBundle(const std::string& url, int version) {
    if (url.empty()) {
        EngineLog::LogW("[LevelCollection] LevelBundle Url is empty");
        _journeyManualBackupDatabase = nullptr;
        _isUsingBackedupJourney = false;
        return;
    }
    if (url == DataUrlBackup() && version == DataBundleVersion()) {
        return EngineLog::LogW("[LevelCollection] No news bundle");
    }

    const auto onSuccess = [=, this](const BundlePtr& bundle) {
        _journeyManualDatabase = std::make_shared<Journey>(data::ReadCollection(*bundle));
        EngineLog::LogE("[LevelCollection] Download Success! _journeyManualDatabase:{}",
                        _journeyManualDatabase->journeyLevelData.size());
        // One that the cache could not take serves this run alone, and the next start falls back to the earlier one.
        if (!IsCached(url, version)) return;
        const std::string earlierUrl = DataUrlBackup();
        platform::prefs::SetString(URL_KEY, url);
        platform::prefs::SetInt(VERSION_KEY, version);
        // Where the preferences could not take the new one, the next start falls back to the earlier one.
        if (DataUrlBackup() == url && DataBundleVersion() == version) ForgetAllButTheStored(earlierUrl);
    };
    const auto onFail = [](const std::string& reason) {
        EngineLog::LogE("[LevelCollection] Fail to download bundle: {}", reason);
    };
    AssetBundleManager::DownloadBundle(url, version, onSuccess, onFail, &data::ReadCollection);
}

std::string JourneyBundleManager::DataUrlBackup() {
    return platform::prefs::GetString(URL_KEY);
}

int JourneyBundleManager::DataBundleVersion() {
    return platform::prefs::GetInt(VERSION_KEY);
}
