// The profile's rules for journeys and the daily challenge.

#include <algorithm>

#include "data/game_config.h"
#include "data/global_variables.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/util/text.h"

namespace {

/// What was looked up, with a line in the log when it is missing.
template <class Handle>
Handle Expect(Handle found, std::string_view what) {
    // The handle comes back unchanged even when it is null, so callers must still test it. A plain
    // count works too: for the gem count in UpdateGemSpriteIndex, 0 is what counts as missing.
    if (!found) EngineLog::LogE("The profile finds no {}", what);
    return found;
}

engine::Ref<JourneyLevelData> JourneyAt(int index) {
    return Expect(JourneyController::GetJourneyLevelData(index), "such journey");
}

// Falls back to a default LevelData, so the target getters need no null check. The reference
// points into the stored level; copy what you need before SetCurrentJourneyLevel replaces it.
const LevelData& LevelInPlay(const UserProfileData& profile) {
    static const LevelData NO_LEVEL;

    const engine::Ref<JourneyLevel> level = Expect(profile.currentJourneyLevel(), "journey level in play");
    return level ? level->LevelData : NO_LEVEL;
}

void CollectBadgeOfLevel(UserProfileData& profile, const JourneyLevelData& journey) {
    const LevelData* level = journey.GetCurJourneyPlayed();
    if (level && level->hasBadge) profile.CollectBadge();
}

// Raises the number first and then asks about the raised one, which is also what
// IsFinishCurrentJourney looks at afterwards. Callers handle the badge before this, while
// journeyLevelToPlay still names the level just won.
void MoveToNextLevel(UserProfileData& profile, const JourneyLevelData& journey) {
    ++profile.journeyLevelToPlay;
    profile.isLevelUpJourney = !journey.IsLastLevel(profile.journeyLevelToPlay);
}

int& LevelDesignsWon(GameMode mode) {
    JourneyProfileData& record = JourneyProfileData::Ins();
    switch (mode) {
        case GameMode::Gem: return record.LevelDesignGem;
        case GameMode::Block: return record.LevelDesignBlock;
        default: return record.LevelDesignScore;
    }
}

// With a count of 3, 0 goes to 1, 1 to 2 and 2 back to 0. A negative index, one past the end or an
// empty list also gives 0.
int NextInCycle(int index, size_t count) {
    return index >= 0 && index < static_cast<int>(count) - 1 ? index + 1 : 0;
}

// Works on a copy, since dropping the entries that are not positive must not alter the stored
// pool, where GetDailyTargetScore may have put a 0.
int DrawTarget(std::vector<int> pool) {
    std::erase_if(pool, [](int target) { return target <= 0; });
    if (pool.empty()) pool = Defines::DailyTargetScoresCalendar;
    return pool[engine::GameRandom().Range(0, static_cast<int>(pool.size()))];
}

// Until the journeys unlock, a date counts once: a second win of 5/3/2025 finds it listed and
// leaves totalWinDaily alone. After that, new dates are no longer listed.
void CountWonDay(UserProfileData& profile, engine::DateTime date) {
    const std::string day = fmt::format("{}/{}/{}", date.Day(), date.Month(), date.Year());
    if (std::ranges::count(profile.listWinDaily, day) > 0) return;

    ++profile.totalWinDaily;
    // The list only guards the count that unlocks the journeys.
    if (profile.isUnlockJourney) return;
    profile.listWinDaily.push_back(day);
    engine::log::Info("Daily challenge of {} won", day);
}

}  // namespace

engine::Ref<JourneyLevel> UserProfileData::currentJourneyLevel() const {
    std::optional<JourneyLevel>& level = GlobalVariables::CurrentJourneyLevel;
    return level ? &*level : nullptr;
}

void UserProfileData::SetCurrentJourneyLevel(engine::Ref<JourneyLevel> level) {
    GlobalVariables::CurrentJourneyLevel = level ? std::optional(*level) : std::nullopt;
}

void UserProfileData::PlayJourneyLevel(engine::Ref<JourneyLevel> level) {
    if (!Expect(level, "journey level to play")) return;

    SetCurrentJourneyLevel(level);
    CurrentJourneyTarget = level->LevelData.Target;
    // Progress left from an interrupted attempt is kept. When there is none, as after
    // ResetJourneyProgress, it is built from this level's gem and rock lists.
    if (!TargetProgress)
        TargetProgress.emplace(CurrentJourneyTarget->GemTargetList, CurrentJourneyTarget->RockTargetList);
}

void UserProfileData::PassLevelJourney() {
    const engine::Ref<JourneyLevelData> journey = Expect(JourneyController::CurrentJourney(), "current journey");
    if (!journey) return;

    TrackingUtils::LevelEnd("win");
    CollectBadgeOfLevel(*this, *journey);
    ResetJourneyProgress();
    // Sent before MoveToNextLevel, so that the event carries the number of the level just passed
    // and not the next one.
    TrackingUtils::TrackingPassJourney(journeyLevelToPlay, currentJourneyEvent);

    MoveToNextLevel(*this, *journey);
    engine::log::Info("pass journey {}, next level {}", toolkit::BoolText(isLevelUpJourney), journeyLevelToPlay);
    if (isLevelUpJourney) return;
    completedJourney = true;
    TrackingUtils::CompleteJourney();
}

void UserProfileData::WinJourney() {
    const engine::Ref<JourneyLevelData> journey = JourneyAt(currentJourneyEvent);
    if (!journey) return;

    if (Expect(Game::instance, "number-pair game")) ++LevelDesignsWon(Game::instance->GameManager().CurrenGameMode);
    CollectBadgeOfLevel(*this, *journey);
    MoveToNextLevel(*this, *journey);
    // Comes last because it writes the profile, so the new badge and level number are stored with
    // it.
    ClearSaveLastGame();
}

void UserProfileData::CollectBadge() {
    if (!awardsInfo) awardsInfo.emplace();
    // Only the newest record is compared, so badges of one journey share a record while they come
    // in a row: journeys 0, 0, 1 give two records, raised twice and once. acquiredTime stays that
    // of the record's first badge.
    if (awardsInfo->empty() || awardsInfo->back().journeyIndex != currentJourneyEvent) {
        awardsInfo->push_back({.acquiredTime = engine::wall::Now(), .journeyIndex = currentJourneyEvent});
    }
    AwardsInfo& award = awardsInfo->back();
    engine::log::Info("Badge of journey {} collected, after {} others", award.journeyIndex, award.numberOfBadges);
    ++award.numberOfBadges;
}

int UserProfileData::GetCurrentJourneyTargetScore() const {
    return ForceScoreTarget > 0 ? ForceScoreTarget : LevelInPlay(*this).targetScore;
}

int UserProfileData::GetTargetBlockScoreJourney() const {
    return ForceScoreTarget > 0 ? ForceScoreTarget : LevelInPlay(*this).targetBlockScore;
}

// The optional is tested, not its content, so an empty forced list still replaces the level's
// gems.
std::vector<int> UserProfileData::GetGemAmountTargetJourney() const {
    return ForceGemAmount ? *ForceGemAmount : LevelInPlay(*this).gemAmount;
}

bool UserProfileData::IsFinishAllJourneyCollection() const {
    const int count = JourneyController::GetCountJourney();
    engine::log::Info("On journey {} of {}", currentJourneyEvent, count);
    // With 3 journeys, indexes 0 and 1 end here; from 2 on, the level number decides, measured
    // against the last journey.
    if (currentJourneyEvent < count - 1) return false;

    const engine::Ref<JourneyLevelData> last = JourneyAt(count - 1);
    return last && last->IsLastLevel(journeyLevelToPlay);
}

bool UserProfileData::IsFinishCurrentJourney() const {
    const engine::Ref<JourneyLevelData> journey = JourneyAt(currentJourneyEvent);
    return journey && journey->IsLastLevel(journeyLevelToPlay);
}

void UserProfileData::SetHasNewJourneyEvent() {
    if (!IsFinishAllJourneyCollection()) HasNewJourneyEvent = true;
}

// Tests the flag first, so once unlocked neither the journey lookup nor the win count matters.
// Setting it also makes CountWonDay stop listing dates.
void UserProfileData::CheckUnlockJourney() {
    if (isUnlockJourney || IsFinishAllJourneyCollection()) return;
    if (totalWinDaily < GameConfig::GetConditionToUnlockJourney()) return;
    HasNewJourneyEvent = true;
    isUnlockJourney = true;
}

bool UserProfileData::IsOutOfTimeJourney() const {
    const engine::DateTime now = engine::wall::Now();
    const bool isOut = currentJourneyEndTime != engine::DateTime() && currentJourneyEndTime < now;
    engine::log::Info("Journey end {} today {} {}", currentJourneyEndTime.ToIso(), now.ToIso(),
                      toolkit::BoolText(isOut));
    return isOut;
}

// Negative once the end has passed. An unset end gives a zero span, so zero alone does not tell
// that time ran out; IsOutOfTimeJourney does.
engine::TimeSpan UserProfileData::GetTimeJourneyRemain() const {
    engine::log::Info("Journey end {}", currentJourneyEndTime.ToIso());
    return currentJourneyEndTime == engine::DateTime() ? engine::TimeSpan()
                                                       : currentJourneyEndTime - engine::wall::Now();
}

void UserProfileData::UpdateGemSpriteIndex() {
    const engine::Ref<JourneyLevelData> journey = Expect(JourneyController::CurrentJourney(), "current journey");
    if (!journey) return;

    const LevelData* won = Expect(journey->GetLastJourneyPlayed(), "journey level just won");
    const int spriteCount = Expect(journey->journeyAsset.gemSet.GemCount(), "gems in this journey");
    // The zero test also guards the remainder below. From index 5, a level with 3 gems and a set
    // of 7 sprites give (5 + 3) % 7 = 1.
    if (!won || spriteCount == 0) return;
    currentGemSpriteIndex = static_cast<int>((currentGemSpriteIndex + std::ssize(won->gemAmount)) % spriteCount);
}

void UserProfileData::UpdateBlockSpriteIndex() {
    if (const engine::Ref<JourneyLevelData> journey = Expect(JourneyController::CurrentJourney(), "current journey")) {
        currentBlockSpriteIndex = NextInCycle(currentBlockSpriteIndex, journey->obstacleSet.size());
    }
}

std::vector<AwardsInfo> UserProfileData::GetAwardsInfoByQuarter(int quarter, int year) const {
    std::vector<AwardsInfo> awards = awardsInfo.value_or(std::vector<AwardsInfo>());
    // Adding 2 before dividing turns months into quarters: March gives (3 + 2) / 3 = 1 and April
    // (4 + 2) / 3 = 2. The filter works on a copy, so the stored records stay.
    std::erase_if(awards, [&](const AwardsInfo& award) {
        return award.acquiredTime.Year() != year || (award.acquiredTime.Month() + 2) / 3 != quarter;
    });
    engine::log::Info("Quarter {} of {} has {} awards", quarter, year, awards.size());
    return awards;
}

bool UserProfileData::DidShowAward(int journeyIndex) const {
    return awardsInfo && std::ranges::count(*awardsInfo, journeyIndex, &AwardsInfo::journeyIndex) > 0;
}

// Appends to whatever is still queued, so a second call queues the whole list again.
void UserProfileData::UpdateForceScoreTargetDefault() {
    std::ranges::copy(Defines::DailyTargetScoresCalendar, std::back_inserter(dailyTargetScoresForceDefault));
}

int UserProfileData::GetDailyTargetForceScore() const {
    return dailyTargetScoresForceDefault.empty() ? 0 : dailyTargetScoresForceDefault.front();
}

void UserProfileData::RemoveDailyTargetForceDefault() {
    if (!dailyTargetScoresForceDefault.empty())
        dailyTargetScoresForceDefault.erase(dailyTargetScoresForceDefault.begin());
}

// Repeated calls return the same target and leave the pool's contents as they are. With a pool of
// 10, 20, 30 and a first draw of 20, a 0 goes in and 20 comes out, leaving 10, 30, 0. Once
// dailyTargetScore is 0 again, drawing 30 puts 20 back and leaves 10, 0, 20. The draw comes first,
// while the previous target is still out of the pool.
int UserProfileData::GetDailyTargetScore() {
    std::vector<int>& pool = dailyTargetScores;
    if (dailyTargetScore == 0) dailyTargetScore = DrawTarget(pool);

    // The target in use is out of the pool, and the one before it goes back in.
    if (previousDayTargetScore != 0 || std::ranges::count(pool, 0) == 0) pool.push_back(previousDayTargetScore);
    if (const auto inUse = std::ranges::find(pool, dailyTargetScore); inUse != pool.end()) pool.erase(inUse);
    previousDayTargetScore = dailyTargetScore;
    return dailyTargetScore;
}

void UserProfileData::WinDaily() {
    FirebaseAnalyticsController::LogEvent("dailychallenge_win");
    Defines::isWonDailyToday = true;

    const DailyChallengeData* played = Game::instance ? Game::instance->DailyChallengeDataCurrent : nullptr;
    // Counts the date of the challenge played, which need not be today. Without one, the target
    // still moves on and the saved game is cleared.
    if (Expect(played, "daily challenge in play")) CountWonDay(*this, played->Date);
    engine::log::Info("{} won days are listed", listWinDaily.size());

    targetScoreIndex = NextInCycle(targetScoreIndex, dailyTargetScores.size());
    RemoveDailyTargetForceDefault();
    ClearSaveLastGame();
}
