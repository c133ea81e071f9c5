#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/defines.h"
#include "data/save_utils.h"
#include "data/user_data.h"
#include "events/journey/journey_level_target.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/board/gem_level_data.h"
#include "numberpair/flow/score_type.h"
#include "numberpair/flow/user_info.h"

struct JourneyLevel;

/// The saved player profile. The whole game reads and writes its fields; an operation stores the profile only where
/// it says "writes". A mode, a kind of play or a period that has no entry throws `engine::Error`.
class UserProfileData : public UserData {
public:
    static constexpr std::string_view TYPE_NAME = "UserProfileData";

    static UserProfileData& Ins();

    std::string_view TypeName() const override { return TYPE_NAME; }
    void Fields(engine::Archive& field) override;
    void OnLoad() override;

    // Settings

    /// These write, and notify the scopes "UpdateSound" and "UpdateVibrate".
    void SwitchSound();
    void SwitchVibrateOn();
    /// Applies and writes the language, if the game has it.
    void SetLanguageOnStart(std::string language);

    // The number-pair game's best scores

    int& BestScore(ScoreType period);
    /// Clears the best scores whose period has ended since `lastLoginDate`.
    void CheckResetScore();
    /// The period whose best score is the first to beat; None while there is no score.
    ScoreType GetGoalType() const;
    ScoreType GetNextGoalType(ScoreType reached) const;
    /// With the condition, the goal only ever rises.
    void SetCurrentGoalScore(ScoreType type, bool withCondition);
    void AddScoreType(ScoreType type, bool isShown);

    // Its stages, saved games and gems

    int GetStage(GameMode mode) const;
    void SetStage(GameMode mode, int stage);
    /// Writes.
    void NextLevel(GameMode mode, GamePlay play);
    int GetStageScore(GameMode mode) const;
    int GetStageMultiplier(GameMode mode) const;
    void SetHighestStageIsUsedInGame(GamePlay play);
    int GetHighestStageIsUsedInGame(GamePlay play) const;
    int GetHighestStage() const;
    /// Empties the mode's slot, which writes, and then goes back to stage 1.
    void RestartNewGame(GameMode mode);
    /// Empty when no slot has that name.
    std::string GetSaveGamePlay(std::string_view slotName) const;
    /// Writes.
    void ClearSaveLastGame();
    void SetGamePlay(GamePlay play) { lastGamePlay = play; }
    void CollectGem(int kind);
    void ResetGemCollected();

    // Journeys, counted from 0; their levels count from 1

    /// The level being played, or none. It lasts for the run and is never stored.
    engine::Ref<JourneyLevel> currentJourneyLevel() const;
    void SetCurrentJourneyLevel(engine::Ref<JourneyLevel> level);
    /// The progress of an interrupted attempt stays.
    void PlayJourneyLevel(engine::Ref<JourneyLevel> level);
    void ResetJourneyProgress() { TargetProgress.reset(); }
    /// A level was passed on the block board.
    void PassLevelJourney();
    /// A level was won on the number board. Writes.
    void WinJourney();
    void CollectBadge();
    int GetCurrentJourneyTargetScore() const;
    int GetTargetBlockScoreJourney() const;
    std::vector<int> GetGemAmountTargetJourney() const;
    bool IsFinishAllJourneyCollection() const;
    bool IsFinishCurrentJourney() const;
    void SetHasNewJourneyEvent();
    void CheckUnlockJourney();
    /// A journey whose clock was never started has not run out.
    bool IsOutOfTimeJourney() const;
    engine::TimeSpan GetTimeJourneyRemain() const;
    /// After `WinJourney`: moves past the gems of the level just won.
    void UpdateGemSpriteIndex();
    void UpdateBlockSpriteIndex();
    std::vector<AwardsInfo> GetAwardsInfoByQuarter(int quarter, int year) const;
    bool DidShowAward(int journeyIndex) const;

    // The daily challenge

    /// Queues the first challenges' targets, from easy to hard.
    void UpdateForceScoreTargetDefault();
    /// The head of that queue, or 0.
    int GetDailyTargetForceScore() const;
    void RemoveDailyTargetForceDefault();
    /// `dailyTargetScore`, drawn from the pool when none is set.
    int GetDailyTargetScore();
    /// The challenge in play was won. Writes.
    void WinDaily();

    // The fields, in the order they are stored

    std::optional<std::string> userId;
    bool IsNeedCheckCreative = false;
    /// The first interstitial's longer delay is still to be applied.
    bool IsFirstLogin = true;
    /// Add boosters used outside the tutorial.
    int checkHandHint = 0;
    /// The state, 0 to 3, of the hand that points at the boosters.
    int checkBooster = 0;
    bool checkExitJourneyBadge = false;
    bool checkExitDialogWinBeforeCollectBadge = false;
    bool checkExitOnCompleteJourney = false;
    bool hideRateUsPermanently = false;
    bool hideRateUsUntilNextDay = false;
    bool unlockJourneyShowed = false;
    bool canShowTip = false;

    /// The best Classic scores, by `ScoreType`.
    std::array<int, 5> Score{};
    bool IsBestScoreUpdated = false;
    /// Sorted by period.
    std::vector<ScorePopup> ListScoreOrder;
    ScoreType CurrentGoalScoreType = ScoreType::AllTime;

    /// The number-pair tutorial is still to be played.
    bool IsTutorial = true;
    /// The block tutorial is still to be played.
    bool firstTutorial = true;
    bool soundOn = true;
    bool vibrateOn = true;
    std::vector<int> TutorialStep;

    int journeyLevelToPlay = 1;
    int currentJourneyEvent = 0;
    int currentGemSpriteIndex = 0;
    int currentBlockSpriteIndex = 0;
    int XmasJourneyConfig = -1;
    int XmasJourneyIndex = -1;
    bool isUnlockJourney = false;
    bool HasNewJourneyEvent = false;
    /// After the last win, the journey had a further level.
    bool isLevelUpJourney = false;
    bool notPlayThisJourneyYet = true;

    /// By `GameMode`.
    std::array<int, 6> LevelStageMode{1, 1, 1, 1, 1, 1};
    /// Both by `GamePlay`.
    std::array<int, 3> HighestStageUsedInGame{-1, -1, -1};
    std::array<int, 3> HighestStage{};
    int DayCheatTime = 0;

    engine::DateTime currentJourneyStartTime;
    engine::DateTime currentJourneyEndTime;
    bool inProgress = false;
    bool completedJourney = false;
    bool allJourneysCompleted = false;
    bool journeyTimeout = false;
    /// None until the first badge.
    std::optional<std::vector<AwardsInfo>> awardsInfo;

    std::string Language = "English";

    int totalWinDaily = 0;
    std::vector<int> dailyTargetScores = Defines::DailyTargetScoresCalendar;
    std::vector<int> dailyTargetScoresForceDefault;
    int previousDayTargetScore = 0;
    int targetScoreIndex = 0;
    int dailyTargetScore = 0;
    bool dailyTutorialPanel = false;

    /// By `Booster`: its first use is still to come.
    std::array<bool, 6> FirstUserBooster{true, true, true, true, true, true};
    bool isSkipNextIntersAds = false;
    /// Won days, as "5/3/2025" for the fifth of March.
    std::vector<std::string> listWinDaily;

    GemLevelData gemModeInfo;
    GemLevelData gemCollected;
    GemLevelData gemRemain;
    GamePlay lastGamePlay = GamePlay::None;
    UserInfo GameplaySaved;
    SaveUtils::Slots SaveGameBoard;
    /// How far the number board was scrolled.
    Vec3 _contentPosition{0};
    /// When the number-pair game was last saved.
    engine::DateTime lastLoginDate;

    /// The first run's set-up has been done.
    bool IsAutoCheckLanguage = false;
    bool IsNeedTrackFirstWinStage = false;
    bool IsNeedTrackFirstWinDaily = false;

    std::optional<JourneyLevelTarget> CurrentJourneyTarget;
    std::optional<JourneyLevelTarget> TargetProgress;
    bool DidShowPopupEnd = false;
    /// When set, these replace every journey level's own.
    int ForceScoreTarget = 0;
    std::optional<std::vector<int>> ForceGemAmount;
};
