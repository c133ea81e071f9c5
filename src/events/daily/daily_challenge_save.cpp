#include "events/daily/daily_challenge_save.h"

#include <algorithm>

#include "data/config/data_table.h"
#include "data/defines.h"
#include "data/local_data.h"
#include "data/save_utils.h"
#include "engine/base/random.h"
#include "numberpair/board/model/game_defines_data.h"
#include "toolkit/util/text.h"

namespace {

int MonthKey(int year, int month) {
    return year * 100 + month;
}

MonthYearChallenge EmptyMonth(int year, int month) {
    return {.DayMax = engine::DateTime::DaysInMonth(year, month), .Year = year, .Month = month};
}

/// The target of the level made by hand for this day, if it has one.
std::optional<int> DesignedTarget(engine::DateTime date) {
    if (!GameDefinesData::IsUsingLevelManual(GamePlay::Daily, date)) return std::nullopt;

    const LevelDesign& design = GameDefinesData::Ins()->GetLevelDesignScore(GamePlay::Daily, date);
    const std::optional<int64_t> target = toolkit::ParseInteger<int64_t>(design.RuleWin);
    if (!target || !std::in_range<int>(*target)) return std::nullopt;
    return static_cast<int>(*target);
}

/// The target that a day was begun with.
std::optional<int> SettledTarget(const DailyChallengeData* day) {
    if (!day || day->IsNew()) return std::nullopt;
    return day->ScoreTarget;
}

}  // namespace

std::optional<engine::Json::Array> DailyChallengeData::GetBoardData(const std::optional<std::string>& data) {
    const std::optional<engine::Json> game = data ? SaveUtils::ParseToJObject(*data) : std::nullopt;
    const engine::Json* board = game ? game->Find(SaveUtils::KEY_BOARD) : nullptr;
    if (!board || !board->IsArray()) return std::nullopt;
    return board->AsArray();
}

bool DailyChallengeData::IsNew() const {
    const std::optional<engine::Json::Array> board = GetBoardData(jDataInit);
    return !board || board->empty();
}

bool DailyChallengeData::IsSaved() const {
    return jDataCurrent && !jDataCurrent->empty() && ScoreAchieved >= 0 && ScoreAchieved < ScoreTarget;
}

float DailyChallengeData::ProgressPercent() const {
    return ScoreTarget > 0 ? static_cast<float>(ScoreAchieved) / static_cast<float>(ScoreTarget) : 0;
}

void DailyChallengeData::Save(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff) {
    if (IsNew()) jDataInit = jData;
    jDataCurrent = jData;
    ScoreTarget = scoreTarget;
    ScoreAchieved = scoreAchieved;
    ScoreMultiCoeff = scoreMultiCoeff;
}

void DailyChallengeData::Init(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff) {
    jDataInit = jData;
    Save(jData, scoreTarget, scoreAchieved, scoreMultiCoeff);
}

void DailyChallengeData::Reset() {
    jDataCurrent.reset();
    IsEndGame = false;
    ScoreAchieved = 0;
    ScoreMultiCoeff = 1;
    DailyChallengeSave::Ins().Save();
}

void DailyChallengeData::Fields(engine::Archive& field) {
    field("jDataInit", jDataInit);
    field("jDataCurrent", jDataCurrent);
    field("ScoreTarget", ScoreTarget);
    field("ScoreAchieved", ScoreAchieved);
    field("ScoreMultiCoeff", ScoreMultiCoeff);
    field("Date", Date);
    field("IsEndGame", IsEndGame);
    field("IsCompleted", IsCompleted);
}

DailyChallengeData& MonthYearChallenge::GetOrCreateChallengeData(int day) {
    if (DailyChallengeData* existing = GetChallengeData(day)) return *existing;

    const engine::DateTime date(Year, Month, day);
    engine::log::Info("New daily challenge for {}", date.ToIso());
    return Data[day] = {.ScoreTarget = -1, .ScoreMultiCoeff = 1, .Date = date};
}

bool MonthYearChallenge::IsDayExistAndCompleted(int day) const {
    const DailyChallengeData* challenge = GetChallengeData(day);
    return challenge && challenge->IsCompleted;
}

int MonthYearChallenge::GetDaysCompletedChallenge() const {
    return static_cast<int>(std::ranges::count_if(
        Data, [&](const auto& day) { return day.first >= 1 && day.first <= DayMax && day.second.IsCompleted; }));
}

int MonthYearChallenge::GetLastDayNotCompleteChallenge() const {
    if (Data.empty() || DayMax == -1) return -1;

    const engine::DateTime today = engine::wall::Today();
    const bool isThisMonth = today.Year() == Year && today.Month() == Month;
    for (int day = isThisMonth ? today.Day() : DayMax; day >= 1; --day) {
        if (!IsDayExistAndCompleted(day)) return day;
    }
    return -1;
}

void MonthYearChallenge::Fields(engine::Archive& field) {
    field("Data", Data);
    field("DayMax", DayMax);
    field("Year", Year);
    field("Month", Month);
    field("IsShowAnimComplete", IsShowAnimComplete);
}

DailyChallengeSave& DailyChallengeSave::Ins() {
    return LocalData::Get<DailyChallengeSave>();
}

void DailyChallengeSave::Fields(engine::Archive& field) {
    field("MonthYearChallenges", MonthYearChallenges);
}

void DailyChallengeSave::OnLoad() {
    // A month is found by its key, so that is what its own figures must agree with.
    for (const int key : std::views::keys(MonthYearChallenges)) {
        if (!engine::DateTime::IsValid(key / 100, key % 100, 1)) continue;
        MonthYearChallenge& month = MonthYearChallenges[key];
        const MonthYearChallenge sound = EmptyMonth(key / 100, key % 100);
        Mend("Year", month.Year, sound.Year, sound.Year);
        Mend("Month", month.Month, sound.Month, sound.Month);
        Mend("DayMax", month.DayMax, sound.DayMax, sound.DayMax);
    }
}

MonthYearChallenge* DailyChallengeSave::GetMonthYearChallenge(int year, int month) {
    return MonthYearChallenges.Find(MonthKey(year, month));
}

MonthYearChallenge DailyChallengeSave::GetOrCreateMonthYearChallenge(int year, int month) {
    const MonthYearChallenge* stored = GetMonthYearChallenge(year, month);
    return stored ? *stored : EmptyMonth(year, month);
}

DailyChallengeData* DailyChallengeSave::GetChallengeData(engine::DateTime date) {
    MonthYearChallenge* month = GetMonthYearChallenge(date.Year(), date.Month());
    return month ? month->GetChallengeData(date.Day()) : nullptr;
}

DailyChallengeData& DailyChallengeSave::GetOrCreateChallengeData(engine::DateTime date) {
    MonthYearChallenge* month = GetMonthYearChallenge(date.Year(), date.Month());
    if (!month)
        month = &(MonthYearChallenges[MonthKey(date.Year(), date.Month())] = EmptyMonth(date.Year(), date.Month()));

    DailyChallengeData& day = month->GetOrCreateChallengeData(date.Day());
    Save();
    return day;
}

int DailyChallengeSave::GetDailyTargetScore(engine::DateTime date, const std::vector<int>& targetScoresRef) {
    if (const std::optional<int> designed = DesignedTarget(date)) return *designed;
    if (const std::optional<int> settled = SettledTarget(GetChallengeData(date))) return *settled;

    std::vector<int> choices = targetScoresRef.empty() ? Defines::DailyTargetScoresCalendar : targetScoresRef;
    for (const int offset : {-1, 1}) {
        const auto taken =
            std::ranges::find(choices, SettledTarget(GetChallengeData(date.AddDays(offset))).value_or(-1));
        if (taken != choices.end() && choices.size() > 1) choices.erase(taken);
    }
    return choices[engine::GameRandom().Range(0, static_cast<int>(choices.size()))];
}
