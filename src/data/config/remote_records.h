// The records that some keys of the remote configuration carry as JSON. A missing member keeps its initial value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"

/// Where a bundle is for each kind of phone. The desktop reads the Android members, here and in the records below.
struct JourneyRemoteConfig {
    std::string AndroidData;
    int AndroidVersion = 0;
    std::string IOSData;
    int IOSVersion = 0;

    void Fields(engine::Archive& field);
};

/// "LevelCollection": the bundle whose levels and durations replace those of the built-in journeys.
struct LevelRemoteConfig : JourneyRemoteConfig {
    bool IsUsingRemoteAndroid = false;
    bool IsUsingRemoteIOS = false;

    const std::string& GetData() const { return AndroidData; }
    int GetVersion() const { return AndroidVersion; }
    bool IsUsingRemote() const { return IsUsingRemoteAndroid; }
    void Fields(engine::Archive& field);
};

struct JourneyBundle {
    std::string BundleUrl;
    int BundleVersion = 0;

    void Fields(engine::Archive& field);
};

/// "JourneyBundleConfig": the journeys that follow the built-in ones, in order.
struct JourneyMasterBundleConfig {
    std::vector<JourneyBundle> AndroidBundle;
    std::vector<JourneyBundle> IOSBundle;

    std::optional<JourneyBundle> GetJourneyBundle(int index) const;
    int GetNumBundle() const { return static_cast<int>(AndroidBundle.size()); }
    void Fields(engine::Archive& field);
};

/// How many pairs a number board of this stage is given.
struct PairOnStage {
    int stage = 1;
    int pair = 1;

    void Fields(engine::Archive& field);
};

/// In ascending order of stage.
struct PairOnStageList {
    std::vector<PairOnStage> array;

    void Fields(engine::Archive& field);
};

/// "MatchingPairsPerStage".
struct PairOnStageData {
    PairOnStageList ListPairOnStage;

    void Fields(engine::Archive& field);
};

struct PairOnHighestStage {
    int FromHighestStage = 0;
    PairOnStageList ListPairOnStage;

    void Fields(engine::Archive& field);
};

/// "MatchingPairsHighestStage": a list of pairs for each band of the player's highest stage, in ascending order.
struct PairOnHighestStageData {
    std::vector<PairOnHighestStage> PairOnHighestStages;

    /// Null when the stage lies below every band.
    const PairOnStageList* GetPairOnStageData(int highestStage) const;
    void Fields(engine::Archive& field);
};

/// Progress that the support team gives back to one player.
struct SupportStageClassicUser {
    std::string UDID;
    std::string UserPseudoID;
    int Stage = 0;
    int Score = 0;
    int Version = 0;

    void Fields(engine::Archive& field);
};

/// "SupportStageClassic".
struct SupportStageClassic {
    std::vector<SupportStageClassicUser> Users;

    /// By device first, then by pseudo id. An empty id matches nobody.
    std::optional<SupportStageClassicUser> GetSupportStageClassicUser(std::string_view udid,
                                                                      std::string_view pseudoId) const;
    void Fields(engine::Archive& field);
};
