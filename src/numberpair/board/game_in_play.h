// What the board's rules need to know about the game around them. Each has an answer with no game page open, so the
// model also works without a scene.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "numberpair/board/game_mode.h"

struct GameRef;
struct GemCollector;
struct UserInfo;

namespace numberpair {

/// What the open game page plays on, or none.
engine::Ref<GameRef> PageInPlay();
GamePlay CurrentPlay();
/// The day of the daily challenge being played; otherwise now.
engine::DateTime DateInPlay();
/// The score that wins Score mode: the day's, or the journey level's.
int ScoreTargetInPlay();
/// The daily challenge is won, and the board is to take no more touches.
bool IsDailyWon();

/// Block and Score levels send their points flying to the top bar; a daily challenge does not.
bool HasScoreEffects(GameMode mode);

UserInfo& Counters();
const GemCollector& JourneyGemSet();

/// In world units, as the HUD marks it out. Without a HUD it is that of the reference screen.
float BoardAreaHeight();

}  // namespace numberpair
