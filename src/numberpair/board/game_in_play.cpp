/*
 * Answers the board's questions about the running game from the Game singleton, the profile and
 * the global counters. The page and the kind of play test Game::instance first and fall back to
 * null or None; the date, the score target and the daily checks build on them and so inherit that
 * fallback.
 */
#include "numberpair/board/game_in_play.h"

#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/daily/daily_challenge_save.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/in_game_hud.h"

namespace numberpair {
namespace {

// CurrentPlay gives Daily only when Game::instance exists, so the instance can be read here
// without another test.
const DailyChallengeData* DailyRecordInPlay() {
    return CurrentPlay() == GamePlay::Daily ? Game::instance->DailyChallengeDataCurrent : nullptr;
}

}  // namespace

engine::Ref<GameRef> PageInPlay() {
    return Game::instance ? Manager().GetGameRef() : nullptr;
}

GamePlay CurrentPlay() {
    return Game::instance ? Manager().gamePlay() : GamePlay::None;
}

engine::DateTime DateInPlay() {
    const DailyChallengeData* record = DailyRecordInPlay();
    return record ? record->Date : engine::wall::Now();
}

int ScoreTargetInPlay() {
    // A daily game without a record takes its target from the profile instead.
    if (const DailyChallengeData* record = DailyRecordInPlay()) return record->ScoreTarget;
    UserProfileData& profile = UserProfileData::Ins();
    return CurrentPlay() == GamePlay::Daily ? profile.GetDailyTargetScore() : profile.GetCurrentJourneyTargetScore();
}

bool IsDailyWon() {
    return Defines::isWonDailyToday && CurrentPlay() == GamePlay::Daily;
}

bool HasScoreEffects(GameMode mode) {
    return (mode == GameMode::Block || mode == GameMode::Score) && CurrentPlay() != GamePlay::Daily;
}

UserInfo& Counters() {
    return GlobalInfo::userInfo();
}

const GemCollector& JourneyGemSet() {
    return Game::gemCollector();
}

float BoardAreaHeight() {
    constexpr float REFERENCE_HEIGHT = 15;

    const engine::Ref<GameRef> page = PageInPlay();
    return page && page->InGameHUD ? page->InGameHUD->ScaleSize() : REFERENCE_HEIGHT;
}

}  // namespace numberpair
