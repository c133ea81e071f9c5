#pragma once

#include "data/user_data.h"
#include "numberpair/board/game_mode.h"

/// The saved record of journey play on the number-pair board, and of the reminder that journeys are unlocked.
class JourneyProfileData : public UserData {
public:
    static constexpr std::string_view TYPE_NAME = "JourneyProfileData";

    static JourneyProfileData& Ins();

    std::string_view TypeName() const override { return TYPE_NAME; }
    void Fields(engine::Archive& field) override;

    bool IsSavedJourney() const { return !IsNewGame; }

    void SetNeedRemindShowUnlockJourney() { IsNeedRemindShowUnlockJourney = true; }
    void RemoveRemindShowUnlockJourney() { IsNeedRemindShowUnlockJourney = false; }
    void ResetTimeRemindJourneyUnlock();
    /// The reminder has not been shown today.
    bool IsTimeRemindToShowUnlockJourney() const;

    /// Levels won in each mode, which pick its next level design.
    int LevelDesignScore = 0;
    int LevelDesignGem = 0;
    int LevelDesignBlock = 0;

    GameMode CurGameMode = GameMode::None;
    int ScoreModeTargetSaved = 0;
    int CurLevelStage = 1;
    bool IsNewGame = true;

    bool IsNeedRemindShowUnlockJourney = false;
    int DayInYearToRefreshRemindJourney = 0;
};
