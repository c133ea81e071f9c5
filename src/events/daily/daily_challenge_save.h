#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/local_data.h"
#include "data/user_data.h"
#include "engine/base/archive.h"
#include "events/daily/daily_challenge_rows.h"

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
/// kept in rows under its key and a slash: one for each month, with its own and its days' figures, found by its key;
/// and one for each day that has boards, read when its month is first asked for. A save is one batch of the rows that
/// changed, which the preferences keep whole or not at all, so a kill or a loss of power at any moment leaves the
/// record as it was or as it is now, and a damaged row costs only what it holds. The record as one text, in the form
/// it always had, is still what uploads, cheats and `LocalData::Replace` see. An old record in that form, under the key
/// itself, and the rows of the layout before this one are rewritten in rows of this one at the first start.
class DailyChallengeSave : public UserData {
public:
    static constexpr std::string_view TYPE_NAME = "DailyChallengeSave";

    static DailyChallengeSave& Ins();

    /// Whether a row under the record's key and a slash may bear this name: a month's ("2024-05"), a day's boards
    /// ("2024-05-07", or "2024-05-07.1" in the layout before this one), or one of those kept aside as damaged.
    static bool IsRowName(std::string_view name);

    /// The stored record as one text.
    static std::string StoredText();
    /// The record as this run holds it, as one text: what its next save leaves stored.
    std::string Text() const;

    std::string_view TypeName() const override { return TYPE_NAME; }
    /// Writing asks for every month's boards.
    void Fields(engine::Archive& field) override;
    bool Read(const std::string& key) override;
    void OnLoad() override;
    void Write(const std::string& key) override;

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

    /// By year × 100 + month, in the order they were added. A month's boards are there once it has been asked for, so
    /// its days are reached through the calls above.
    engine::OrderedMap<int, MonthYearChallenge> MonthYearChallenges;

private:
    /// What a read found.
    struct Found {
        /// The months read from rows of their own.
        int fromRows = 0;
        /// The key itself holds the record as one text.
        bool isWholeText = false;
        /// Why the text under the key itself cannot be read.
        std::string damage;
    };

    /// Reads the text under the key itself and the rows under it, and says in a line what it rebuilt or set aside.
    Found ReadAll(const std::string& key);
    /// The rows of months under the record's key, but for the months that the record has already. `listed` gives the
    /// order of those in the layout before this one, which kept it in a list.
    daily_rows::MonthsFound ReadMonths(const std::vector<int>& listed);
    /// Reads the boards of the month under this key, once.
    void Open(int key);
    void OpenAll();
    /// The month with its boards, read from its rows if they are not in memory.
    MonthYearChallenge WithBoards(int key) const;
    /// Adds to the batch the rows of the month that changed, and answers what the preferences hold once it lasts.
    daily_rows::StoredMonth AddMonth(LocalData::Batch& batch, int key, int place);
    /// Writes these months, what was set aside, and the removal of what the record no longer holds, as one batch.
    /// False when it could not be kept, with nothing changed.
    bool Store(const std::vector<int>& months);
    /// Rewrites what is in an earlier form or was mended, a month at a time so that each month's boards leave memory as
    /// soon as the preferences have them.
    void Rewrite();
    /// Lets the month's boards go from memory, to be read again when it is next asked for.
    void Close(int key);
    void Complain(const std::string& line) const;
    /// Says the lines of what was found damaged since it last did.
    void Tell();

    /// By month key.
    std::map<int, daily_rows::StoredMonth> _stored;
    /// The months whose boards are in memory.
    std::set<int> _opened;
    /// Rows that cannot be read, to be kept aside at the next write.
    daily_rows::Damage _damage;
    /// The key itself holds the record as one text, or the list of months of the layout before, to go once all is
    /// rewritten.
    bool _isKeyHeld = false;
    /// Where that text is kept aside as it goes, when it holds a month that cannot be kept in rows.
    std::string _textAside;
    /// For a copy that only reads, and has nothing to say.
    bool _isQuiet = false;
};
