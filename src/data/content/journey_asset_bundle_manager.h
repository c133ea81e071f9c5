#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/config/remote_records.h"
#include "engine/base/signal.h"
#include "toolkit/singleton/singleton.h"

struct JourneyLevelData;

namespace platform {
class Bundle;
}

/// The journeys that follow the built-in ones. Each is a bundle, downloaded into the data folder when the player has
/// come to it and loaded from there at every start. An index counts the bundles, from 0.
class JourneyAssetBundleManager : public Singleton<JourneyAssetBundleManager>, public engine::Tracked {
public:
    /// Longer lists are cut off here, and say so.
    static constexpr int MAX_BUNDLES = 50;
    static constexpr double REDOWNLOAD_TIME_THRESHOLD = 5;

    /// Loads the journeys downloaded earlier and calls back, all within this call. During a pass it does neither. The
    /// files of journeys that have left the list go.
    void CheckDataBackup(const engine::Action& onComplete);
    /// Starts a pass over the list that downloads, one at a time, what is new or has changed.
    void DownloadAndLoadMasterBundle();
    /// The same, when a journey is missing and the last retry lies some seconds back.
    void CheckRetryDownloadingBundle();

    /// None while it is not loaded. A new version takes the old one's place behind the same handle.
    engine::Ref<JourneyLevelData> GetJourney(int index) const;
    /// How many journeys are loaded from the first on, without a gap.
    int GetNumJourneyAvail() const;
    bool IsDownloadedAll() const { return GetNumJourneyAvail() == _numJourney; }
    bool IsHaveNewBundle() const { return !IsDownloadedAll(); }

    /// The list that was received last, as JSON. A text that is no list is refused.
    static void SetBundleRemoteConfig(const std::string& data);
    static std::string GetBundleRemoteConfig();
    static std::optional<JourneyBundle> GetBundleJourney(int index);
    static int GetNumJourneyBundle();

    /// The file of an index, and the address and version that it came from.
    static std::string GetBundleFileName(int index);
    static std::string GetAssetUrlBackup(int index);
    static void SetAssetUrlBackup(int index, const std::string& url);
    static int GetAssetBundleVersion(int index);
    static void SetAssetBundleVersion(int index, int version);

private:
    /// The number of journeys listed, up to the most, or none without a list that can be read.
    static std::optional<int> ListedCount();
    static void RemoveJourneysFrom(int index);

    bool Reload(int index);
    void Keep(int index, JourneyLevelData journey);

    void CheckDownloadData(int index);
    void Download(int index, const JourneyBundle& entry);
    void OnDownloaded(int index, const JourneyBundle& entry, const platform::Bundle& bundle);

    std::array<std::shared_ptr<JourneyLevelData>, MAX_BUNDLES> _journeyLevelDatas;
    int _numJourney = 0;
    bool _isDownloadingData = false;
    engine::DateTime _lastTimeCheckedForRedownloading;
};
