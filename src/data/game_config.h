#pragma once

#include <optional>
#include <string>

#include "data/config/remote_records.h"
#include "toolkit/singleton/component_singleton.h"

/// The game's view of the remote configuration: a getter for each value, which falls back to the defaults table when
/// the value makes no sense. The component itself applies the values that are needed once, when they have been fetched.
class GameConfig : public SingletonPersistentAutoCreate<GameConfig> {
public:
    // The block puzzle
    static int GetModeDeadBlock();
    static bool IsCanRotate();
    static bool IsRandomBlockAfterRestart();
    /// The score up to which the deal helps the player.
    static int GetScoreMaxEasy();
    /// The shapes' weights, as JSON.
    static std::string GetPriorityBlockData();

    // Journeys and daily challenges
    static bool IsSupportGenBlockJourney();
    static int GetGemSpawnRatioFull();
    static int GetGemSpawnRatioMiss();
    /// The seasonal journey to insert, or 0.
    static int GetSpecialJourneyXmas();
    static int GetConditionToUnlockJourney() { return 0; }
    static bool IsMustShowAdsToPlayPreDaily();
    static bool GetOfflineConfig();

    // The number-pair game
    static int GetNumOfPlus();
    static int GetNumHintReward();
    static int GetPairOnStage(int stage, int highestStage);
    static int GetBlocksOnStage(int stage);
    /// The percentage of games that use a level made by hand.
    static int GetPerRandomLevelManualJourney();
    static int GetPerRandomLevelManualDaily();
    static std::optional<SupportStageClassicUser> GetSupportClassicUser();

    // Ads; times are seconds
    static int GetTimeWaitShowInter();
    static int GetTimeWaitFirstInter();
    static int GetTimeBetweenToAddRow();
    static int GetTimeAdsBreak();
    static bool IsShowSplashAd();
    static bool IsShowAppOpenAd();
    /// The banner is at the top, not the bottom.
    static bool IsBannerPlacement();

    /// Puts the fetched values to use, and starts the downloads that they name.
    void Init();

private:
    void SetUp() override;
};
