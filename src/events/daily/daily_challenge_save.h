#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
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
    /// The two boards, which are most of a day's size, and the rest.
    void Boards(engine::Archive& field);
    void Figures(engine::Archive& field);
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
    /// All but the days.
    void Figures(engine::Archive& field);
};

/// The saved record of all daily challenges. Records are never removed or moved, so a pointer to one stays good.
///
/// A player of some years has thousands of boards, and each save must cost what a new player's does. So the record is
/// kept in parts: its own key lists the months; each month has a key of its own with its days' figures, and each day
/// that has boards one more for them, read when its month is first asked for. A save writes only the parts that
/// changed, and the month's key last, so that a kill at any moment leaves each month as it was or as it is now. The
/// record as one text, in the form it always had, is still what uploads, cheats and `LocalData::Replace` see, and an
/// old record in that form is taken apart at its first start.
class DailyChallengeSave : public UserData {
public:
    static constexpr std::string_view TYPE_NAME = "DailyChallengeSave";

    static DailyChallengeSave& Ins();

    /// The stored record as one text, read from the preferences through `read`, which takes a key.
    static std::string StoredText(const std::function<std::string(const std::string&)>& read);
    static std::string StoredText();

    std::string_view TypeName() const override { return TYPE_NAME; }
    /// Writing asks for every month's boards.
    void Fields(engine::Archive& field) override;
    void OnLoad() override;
    void Write(const std::string& key) override;
    void Read(const engine::Json& stored) override;

    /// Called on `Ins()` to have the store loaded at start-up.
    void Init() {}

    MonthYearChallenge* GetMonthYearChallenge(int year, int month);
    /// A copy of the figures of the stored month, without its boards, or of an empty one that is not added to the
    /// store.
    MonthYearChallenge GetOrCreateMonthYearChallenge(int year, int month) const;

    DailyChallengeData* GetChallengeData(engine::DateTime date);
    /// Writes the store.
    DailyChallengeData& GetOrCreateChallengeData(engine::DateTime date);

    /// That of the day's level design, else the one the day began with, else one that neither neighbour has.
    int GetDailyTargetScore(engine::DateTime date, const std::vector<int>& targetScoresRef);

    /// By year × 100 + month. A month's boards are there once it has been asked for, so its days are reached through
    /// the calls above.
    engine::OrderedMap<int, MonthYearChallenge> MonthYearChallenges;

private:
    /// What the preferences hold of a day: where its boards are, and they as written.
    struct StoredDay {
        std::optional<int> slot;
        std::optional<std::string> init, current;
    };

    /// Through `_read` when it is set, and then with nothing written, not even a damaged part kept aside.
    bool ReadPart(const std::string& key, const std::function<void(const engine::Json&)>& read);
    void ReadMonths(const engine::Json& stored);
    /// Reads the boards of the month under this key, once.
    void Open(int key);
    void OpenAll();
    /// Writes the boards that changed, each into the slot that its month does not name, so that the old stay whole
    /// until the month names the new; adds the old to `stale`. False when one could not be written.
    bool WriteBoards(int key, std::vector<std::string>& stale);
    /// The month's figures, and where its boards are.
    engine::Json MonthRow(int key);
    /// Its boards, then its figures. False when a part could not be written.
    bool WriteMonth(int key, std::vector<std::string>& stale);
    /// Lets the month's boards go from memory, to be read again when it is next asked for.
    void Close(int key);

    /// By month key and day.
    std::map<int, std::map<int, StoredDay>> _stored;
    /// The months whose boards are in memory.
    std::set<int> _opened;
    /// The record was in its old form, and is to be taken apart.
    bool _isWhole = false;
    /// Where the parts are read from, when not from the preferences.
    std::function<std::string(const std::string&)> _read;
};
