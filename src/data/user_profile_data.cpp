// The profile's stored form, its settings, and its rules for the number-pair game.

#include "data/user_profile_data.h"

#include <algorithm>

#include "data/local_data.h"
#include "engine/assets/terms.h"
#include "engine/base/clock.h"
#include "toolkit/log/engine_log.h"

namespace {

/// Later stages pay no more than this one.
constexpr int MAX_PAID_STAGE = 9;
// With the cap above, a stage pays at most 9 * 150 = 1350.
constexpr int SCORE_PER_STAGE = 150;

/// The entry that a mode, a kind of play or a period has in a table.
auto& EntryOf(auto& table, auto key) {
    // The enum's number is the index, so a kind numbered below zero or past the table's end throws
    // instead of touching other memory. The result is a reference into the table, const when the
    // table is, so callers can change the entry in place.
    const int index = static_cast<int>(key);
    if (index < 0 || index >= std::ssize(table)) throw engine::Error(fmt::format("the profile has no entry {}", index));
    return table[index];
}

// The score must be in the table: for a missing one the answer would lie one past the last period.
// The callers pass only scores that they have just read from it.
ScoreType FirstPeriodWith(const std::array<int, 5>& scores, int score) {
    return static_cast<ScoreType>(std::ranges::find(scores, score) - scores.begin());
}

ScoreType LastPeriodWith(const std::array<int, 5>& scores, int score) {
    // The distance from the match to the reversed end is its index plus one. In {0, 50, 50, 80,
    // 90}, a search for 50 from the back stops at index 2, where the distance is 3, and 3 - 1
    // gives 2. A missing score would give -1, so the score must be in the table here too.
    return static_cast<ScoreType>(scores.rend() - std::find(scores.rbegin(), scores.rend(), score) - 1);
}

}  // namespace

UserProfileData& UserProfileData::Ins() {
    return LocalData::Get<UserProfileData>();
}

// Brings stored numbers back into the ranges that the rest of the class counts on, before the
// record is first handed out. Without this, a stored period beyond the table would make `EntryOf`
// throw later, in the middle of play.
void UserProfileData::OnLoad() {
    // `Mend` works on an `int`, so the enum is copied out, clamped and copied back.
    const auto mendKind = [this]<class Kind>(std::string_view name, Kind& kind, Kind first, Kind last) {
        int number = static_cast<int>(kind);
        Mend(name, number, static_cast<int>(first), static_cast<int>(last));
        kind = static_cast<Kind>(number);
    };
    mendKind("lastGamePlay", lastGamePlay, GamePlay::None, GamePlay::Journey);
    mendKind("CurrentGoalScoreType", CurrentGoalScoreType, ScoreType::None, ScoreType::AllTime);
    // A popup has to name a real period, so its range begins at `Day`, while the current goal
    // above may be `None`.
    for (ScorePopup& popup : ListScoreOrder) mendKind("ListScoreOrder", popup.Type, ScoreType::Day, ScoreType::AllTime);

    Mend("currentJourneyEvent", currentJourneyEvent, 0);
    Mend("journeyLevelToPlay", journeyLevelToPlay, 1);
    // Stages count from 1. A stage of 0 would make `GetStageScore` answer 0, and a negative one a
    // negative score.
    for (int& stage : LevelStageMode) Mend("LevelStageMode", stage, 1);
}

void UserProfileData::SwitchSound() {
    soundOn = !soundOn;
    // The profile is saved before observers hear of the switch. Those subscribed to this scope's
    // exact text are called, and so are those of the empty scope.
    SaveAndNotify({"UpdateSound"});
}

void UserProfileData::SwitchVibrateOn() {
    vibrateOn = !vibrateOn;
    SaveAndNotify({"UpdateVibrate"});
}

void UserProfileData::SetLanguageOnStart(std::string language) {
    // The part before " (" is tried when the full name is unknown, so "English (Canada)" becomes
    // "English". A name without that mark stays whole, because `substr` then takes everything.
    if (!terms::HasLanguage(language)) language = language.substr(0, language.find(" ("));  // "English (Canada)"
    // For an unknown language nothing is changed or saved, and the earlier choice stays.
    if (!terms::HasLanguage(language)) return;

    Language = std::move(language);
    terms::SetLanguage(Language);
    Save();
}

// Hands out the entry itself, so a caller that assigns to it changes the profile and has to save
// it afterwards.
int& UserProfileData::BestScore(ScoreType period) {
    return EntryOf(Score, period);
}

// Clears the best scores of the periods that have ended since `lastLoginDate`; the all-time score
// is left alone. It neither moves that date nor saves, so until the date is moved on, another call
// clears the same periods again.
void UserProfileData::CheckResetScore() {
    const engine::DateTime today = engine::wall::Today(), last = lastLoginDate.Date();
    EngineLog::LogC("CheckResetScore: last saved {}, today {}", last.ToIso(), today.ToIso());

    const bool newYear = today.Year() != last.Year();
    // The year is part of the test, since the same month of another year is a new month: March to
    // March a year later clears it.
    const bool newMonth = newYear || today.Month() != last.Month();
    const bool newDay = today != last;
    // A week ends with its month, on a Monday that is played, or after more than seven days away.
    const bool isMonday = today.DayOfWeek() == engine::Weekday::Monday;
    // Days of the month can be compared here because a change of month has already decided the
    // case. After a last day on the 3rd, the 11th gives 3 < 4 and a new week, while the 10th gives
    // 3 < 3 and starts one only if it is a Monday.
    const bool newWeek = newMonth || (isMonday ? newDay : last.Day() < today.Day() - 7);

    if (newDay) BestScore(ScoreType::Day) = 0;
    if (newWeek) BestScore(ScoreType::Week) = 0;
    if (newMonth) BestScore(ScoreType::Month) = 0;
    if (newYear) BestScore(ScoreType::Year) = 0;
}

// Takes the first score that is not zero and answers the last period that shares it, since beating
// that score beats it for all of them. {0, 50, 50, 80, 90} gives index 2; a table of zeros gives
// `None`.
ScoreType UserProfileData::GetGoalType() const {
    const auto first = std::ranges::find_if(Score, [](int score) { return score != 0; });
    return first == Score.end() ? ScoreType::None : LastPeriodWith(Score, *first);
}

ScoreType UserProfileData::GetNextGoalType(ScoreType reached) const {
    // The current goal still lies ahead of the period reached, so it stays.
    if (reached < CurrentGoalScoreType) return CurrentGoalScoreType;

    const int beaten = EntryOf(Score, reached);
    std::vector<int> higher;
    // Copying keeps the table's order, so `higher.front()` belongs to the shortest period with a
    // better score. With {50, 80, 200, 300, 900} and index 0 reached, it is 80, and the next goal
    // is index 1.
    std::ranges::copy_if(Score, std::back_inserter(higher), [&](int score) { return score != 0 && score > beaten; });
    if (higher.empty()) return ScoreType::AllTime;

    const bool isShared = std::ranges::count(Score, higher.front()) > 1;
    return isShared ? LastPeriodWith(Score, higher.back()) : FirstPeriodWith(Score, higher.front());
}

void UserProfileData::SetCurrentGoalScore(ScoreType type, bool withCondition) {
    // `None` is raised to `Day`, so a goal set here is always a real period. With the condition,
    // the goal only moves towards longer periods.
    type = std::clamp(type, ScoreType::Day, ScoreType::AllTime);
    if (!withCondition || CurrentGoalScoreType < type) CurrentGoalScoreType = type;
}

void UserProfileData::AddScoreType(ScoreType type, bool isShown) {
    // A period is listed once: a repeated call leaves the first entry and its shown flag as they
    // are.
    if (std::ranges::count(ListScoreOrder, type, &ScorePopup::Type) > 0) return;
    ListScoreOrder.push_back({type, isShown});
    std::ranges::stable_sort(ListScoreOrder, {}, &ScorePopup::Type);
}

int UserProfileData::GetStage(GameMode mode) const {
    return EntryOf(LevelStageMode, mode);
}

void UserProfileData::SetStage(GameMode mode, int stage) {
    EntryOf(LevelStageMode, mode) = stage;
}

void UserProfileData::NextLevel(GameMode mode, GamePlay play) {
    // Both entries are looked up before either is written, so a kind without an entry throws and
    // leaves the profile unchanged. From stage 4 with a highest of 7, the stage becomes 5 and the
    // highest stays 7.
    int& highest = EntryOf(HighestStage, play);
    const int stage = ++EntryOf(LevelStageMode, mode);
    highest = std::max(highest, stage);
    Save();
}

int UserProfileData::GetStageScore(GameMode mode) const {
    return GetStageMultiplier(mode) * SCORE_PER_STAGE;
}

int UserProfileData::GetStageMultiplier(GameMode mode) const {
    return std::min(GetStage(mode), MAX_PAID_STAGE);
}

void UserProfileData::SetHighestStageIsUsedInGame(GamePlay play) {
    // A copy of the value at this moment: a later `NextLevel` raises `HighestStage` but not this
    // one, until the next call.
    EntryOf(HighestStageUsedInGame, play) = EntryOf(HighestStage, play);
}

int UserProfileData::GetHighestStageIsUsedInGame(GamePlay play) const {
    return EntryOf(HighestStageUsedInGame, play);
}

int UserProfileData::GetHighestStage() const {
    return std::max(std::ranges::max(HighestStageUsedInGame), -1);
}

void UserProfileData::RestartNewGame(GameMode mode) {
    SaveUtils::DeleteSave(SaveGameBoard, mode);
    SetStage(mode, 1);
}

// Answers an empty text both for a slot that was never made and for one that was emptied, so
// callers need not tell them apart.
std::string UserProfileData::GetSaveGamePlay(std::string_view slotName) const {
    const auto slot = std::ranges::find(SaveGameBoard, slotName, &SaveGameMode::mode);
    return slot == SaveGameBoard.end() ? "" : slot->save;
}

void UserProfileData::ClearSaveLastGame() {
    lastGamePlay = GamePlay::None;
    Save();
}

void UserProfileData::CollectGem(int kind) {
    if (!gemCollected.GemData) gemCollected.GemData.emplace();
    ++(*gemCollected.GemData)[kind];

    if (gemRemain.GemData && gemRemain.GemData->contains(kind)) {
        int& remaining = gemRemain.GemData->at(kind);
        // Raising to 1 before subtracting keeps the count from going below zero: 3 becomes 2, and
        // 0 stays 0.
        remaining = std::max(remaining, 1) - 1;
    }
}

void UserProfileData::ResetGemCollected() {
    gemCollected.Reset();
    gemRemain.Reset();
}

// Serves both reading and writing, so a member is kept between runs only if it is listed here. The
// texts are the stored names: renaming one leaves the value saved under the old name unread.
void UserProfileData::Fields(engine::Archive& field) {
    field("userId", userId);
    field("IsNeedCheckCreative", IsNeedCheckCreative);
    field("IsFirstLogin", IsFirstLogin);
    field("checkHandHint", checkHandHint);
    field("checkBooster", checkBooster);
    field("checkExitJourneyBadge", checkExitJourneyBadge);
    field("checkExitDialogWinBeforeCollectBadge", checkExitDialogWinBeforeCollectBadge);
    field("checkExitOnCompleteJourney", checkExitOnCompleteJourney);
    field("hideRateUsPermanently", hideRateUsPermanently);
    field("hideRateUsUntilNextDay", hideRateUsUntilNextDay);
    field("unlockJourneyShowed", unlockJourneyShowed);
    field("canShowTip", canShowTip);
    field("Score", Score);
    field("IsBestScoreUpdated", IsBestScoreUpdated);
    field("ListScoreOrder", ListScoreOrder);
    field("CurrentGoalScoreType", CurrentGoalScoreType);
    field("IsTutorial", IsTutorial);
    field("firstTutorial", firstTutorial);
    field("soundOn", soundOn);
    field("vibrateOn", vibrateOn);
    field("TutorialStep", TutorialStep);
    field("journeyLevelToPlay", journeyLevelToPlay);
    field("currentJourneyEvent", currentJourneyEvent);
    field("currentGemSpriteIndex", currentGemSpriteIndex);
    field("currentBlockSpriteIndex", currentBlockSpriteIndex);
    field("XmasJourneyConfig", XmasJourneyConfig);
    field("XmasJourneyIndex", XmasJourneyIndex);
    field("isUnlockJourney", isUnlockJourney);
    field("HasNewJourneyEvent", HasNewJourneyEvent);
    field("isLevelUpJourney", isLevelUpJourney);
    field("notPlayThisJourneyYet", notPlayThisJourneyYet);
    field("LevelStageMode", LevelStageMode);
    // This table and the next are indexed by `GamePlay`, while `LevelStageMode` is indexed by
    // `GameMode`. Renumbering either enum would attach stored stages to other kinds.
    field("HighestStageUsedInGame", HighestStageUsedInGame);
    field("HighestStage", HighestStage);
    field("DayCheatTime", DayCheatTime);
    field("currentJourneyStartTime", currentJourneyStartTime);
    field("currentJourneyEndTime", currentJourneyEndTime);
    field("inProgress", inProgress);
    field("completedJourney", completedJourney);
    field("allJourneysCompleted", allJourneysCompleted);
    field("journeyTimeout", journeyTimeout);
    field("awardsInfo", awardsInfo);
    field("Language", Language);
    field("totalWinDaily", totalWinDaily);
    field("dailyTargetScores", dailyTargetScores);
    field("dailyTargetScoresForceDefault", dailyTargetScoresForceDefault);
    field("previousDayTargetScore", previousDayTargetScore);
    field("targetScoreIndex", targetScoreIndex);
    field("dailyTargetScore", dailyTargetScore);
    field("dailyTutorialPanel", dailyTutorialPanel);
    field("FirstUserBooster", FirstUserBooster);
    field("isSkipNextIntersAds", isSkipNextIntersAds);
    field("listWinDaily", listWinDaily);
    field("gemModeInfo", gemModeInfo);
    field("gemCollected", gemCollected);
    field("gemRemain", gemRemain);
    field("lastGamePlay", lastGamePlay);
    field("GameplaySaved", GameplaySaved);
    field("SaveGameBoard", SaveGameBoard);
    field("_contentPosition", _contentPosition);
    field("lastLoginDate", lastLoginDate);
    field("IsAutoCheckLanguage", IsAutoCheckLanguage);
    field("IsNeedTrackFirstWinStage", IsNeedTrackFirstWinStage);
    field("IsNeedTrackFirstWinDaily", IsNeedTrackFirstWinDaily);
    field("CurrentJourneyTarget", CurrentJourneyTarget);
    field("TargetProgress", TargetProgress);
    field("DidShowPopupEnd", DidShowPopupEnd);
    field("ForceScoreTarget", ForceScoreTarget);
    field("ForceGemAmount", ForceGemAmount);
}
