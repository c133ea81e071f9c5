/*
 * Gives each key of the remote configuration a compile-time constant, so that a misspelt name
 * fails to compile instead of missing at run time. The text, not the constant's name, is what
 * counts: `DataTable::Entry` compares it exactly, case included, and the service is asked for the
 * same text. Changing a text therefore means changing the defaults table with it.
 */
#pragma once

#include <string_view>

/// The keys of the remote configuration. `assets/config/remote_defaults.json` gives each its default.
namespace RemoteDefines {

inline constexpr std::string_view NUMBER_OF_PLUS = "NumberOfPlus";
inline constexpr std::string_view NUMBER_HINT_WITH_R_V = "NumberHintWithRV";
inline constexpr std::string_view TIME_WAIT_TO_SHOW_INTERSTITIAL = "TimeWaitToShowInterstitial";
inline constexpr std::string_view PLAY_PRE_DAILY_WITH_R_V = "PlayPreDailyWithRV";
// Its record is a `PairOnStageData`, one list for all players.
inline constexpr std::string_view MATCHING_PAIRS_PER_STAGE = "MatchingPairsPerStage";
inline constexpr std::string_view WAITING_TIME_FOR_FIRST_INTERS = "WaitingTimeForFirstInters";
inline constexpr std::string_view CONDITION_UNLOCK_JOURNEY = "ConditionUnlockJourney";
inline constexpr std::string_view TIME_BETWEEN2_ADD_ROW = "TimeBetween2AddRow";
inline constexpr std::string_view SPLASH_ADS_ENABLED = "SplashAdsEnabled";
// Its record is a `LevelRemoteConfig`.
inline constexpr std::string_view LEVEL_COLLECTION = "LevelCollection";
inline constexpr std::string_view ONE_SIGNAL_TAG = "OneSignalTag";
inline constexpr std::string_view PER_LEVEL_MANUAL_JOURNEY = "PerLevelManualJourney";
inline constexpr std::string_view PER_LEVEL_MANUAL_DAILY = "PerLevelManualDaily";
inline constexpr std::string_view SKIP_FIRST_TUTORIAL = "SkipFirstTutorial";
// Its record is a `PairOnHighestStageData`, which holds one list of pairs per band, unlike
// `MATCHING_PAIRS_PER_STAGE`.
inline constexpr std::string_view MATCHING_PAIRS_HIGHEST_STAGE = "MatchingPairsHighestStage";
inline constexpr std::string_view TUTORIAL_BY_CREATIVE = "TutorialByCreative";
// Its record is a `SupportStageClassic`, searched by a player's ids.
inline constexpr std::string_view SUPPORT_STAGE_CLASSIC = "SupportStageClassic";
inline constexpr std::string_view SCORE_MAX_EASY = "ScoreMaxEasy";
inline constexpr std::string_view TIME_AD_BREAK = "TimeAdBreak";
inline constexpr std::string_view RANDOM_BLOCK_AFTER_RESTART = "RandomBlockAfterRestart";
inline constexpr std::string_view DEAD_BLOCK_MODE = "DeadBlockMode";
inline constexpr std::string_view IS_CAN_ROTATE = "IsCanRotate";
inline constexpr std::string_view GEM_SPAWN_RATIO_FULL = "GemSpawnRatioFull";
inline constexpr std::string_view GEM_SPAWN_RATIO_MISS = "GemSpawnRatioMiss";
inline constexpr std::string_view PRIORITY_BLOCK = "PriorityBlock";
inline constexpr std::string_view APP_OPEN_ENABLED = "AppOpenEnabled";
inline constexpr std::string_view SUPPORT_GEN_BLOCK_JOURNEY = "SupportGenBlockJourney";
// Its record is a `JourneyMasterBundleConfig`, whose bundles are taken by index from 0.
inline constexpr std::string_view JOURNEY_BUNDLE_CONFIG = "JourneyBundleConfig";
inline constexpr std::string_view SPECIAL_JOURNEY_XMAS = "SpecialJourneyXmas";
inline constexpr std::string_view BANNER_PLACEMENT = "BannerPlacement";
inline constexpr std::string_view OFFLINE_CONTENT = "OfflineContent";

}  // namespace RemoteDefines
