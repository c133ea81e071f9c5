#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/user_data.h"
#include "engine/base/archive.h"

/// One day's challenge. The boards are saved games of the number board, as JSON text.
struct DailyChallengeData {
    /// The board that the day began with, and starts from again after a loss.
    std::optional<std::string> jDataInit;
    std::optional<std::string> jDataCurrent;
    int ScoreTarget = 0;
    int ScoreAchieved = 0;
    int ScoreMultiCoeff = 0;
    engine::DateTime Date;
    /// The game was lost.
    bool IsEndGame = false;
    /// The challenge was won. A won day stays won.
    bool IsCompleted = false;

    /// The cells of a saved game, or none when it has no list of them.
    static std::optional<engine::Json::Array> GetBoardData(const std::optional<std::string>& data);

    /// There is no opening board yet.
    bool IsNew() const;
    /// A game is in progress.
    bool IsSaved() const;
    bool CheckWin() const { return ScoreTarget > 0 && ScoreAchieved >= ScoreTarget; }
    /// 1 at the target.
    float ProgressPercent() const;

    /// Neither of these writes the store. The first board saved with cells on it becomes the opening board.
    void Save(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff);
    void Init(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff);
    /// Back to the opening board, with the same target. Writes the store.
    void Reset();

    void Fields(engine::Archive& field);
};

/// The days of one month on which a challenge was started.
struct MonthYearChallenge {
    engine::OrderedMap<int, DailyChallengeData> Data;
    int DayMax = -1;
    int Year = 0;
    int Month = 0;
    bool IsShowAnimComplete = false;

    DailyChallengeData* GetChallengeData(int day) { return Data.Find(day); }
    const DailyChallengeData* GetChallengeData(int day) const { return Data.Find(day); }
    DailyChallengeData& GetOrCreateChallengeData(int day);

    bool IsDayExistAndCompleted(int day) const;
    int GetDaysCompletedChallenge() const;
    /// Every day of the month is won.
    bool IsCompleted() const { return GetDaysCompletedChallenge() == DayMax; }
    /// The latest day up to today that is still to be won; -1 when there is none, or no day has a record.
    int GetLastDayNotCompleteChallenge() const;

    void Fields(engine::Archive& field);
};

/// The saved record of all daily challenges. Records are never removed or moved, so a pointer to one stays good.
class DailyChallengeSave : public UserData {
public:
    static constexpr std::string_view TYPE_NAME = "DailyChallengeSave";

    static DailyChallengeSave& Ins();

    std::string_view TypeName() const override { return TYPE_NAME; }
    void Fields(engine::Archive& field) override;
    void OnLoad() override;

    /// Called on `Ins()` to have the store loaded at start-up.
    void Init() {}

    MonthYearChallenge* GetMonthYearChallenge(int year, int month);
    /// A copy to read: of the stored month, or of an empty one that is not added to the store.
    MonthYearChallenge GetOrCreateMonthYearChallenge(int year, int month);

    DailyChallengeData* GetChallengeData(engine::DateTime date);
    /// Writes the store.
    DailyChallengeData& GetOrCreateChallengeData(engine::DateTime date);

    /// That of the day's level design, else the one the day began with, else one that neither neighbour has.
    int GetDailyTargetScore(engine::DateTime date, const std::vector<int>& targetScoresRef);

    /// By year × 100 + month.
    engine::OrderedMap<int, MonthYearChallenge> MonthYearChallenges;
};
