// The player's number-pair counters, and the ways in which play changes them.
#pragma once

#include "engine/scene/routine.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/flow/user_info.h"

class GameManager;

namespace GlobalInfo {

inline constexpr const char* TRACKING_USE_HINT = "use_hint";
inline constexpr const char* TRACKING_USE_ADD_ROW = "use_add_row";

/// The profile's own record, never a copy.
UserInfo& userInfo();

/// To the mode being played. The tutorial scores nothing.
void AddScore(GameManager& manager, int points);
/// Classic points also raise the best scores that they pass.
void AddScore(GameMode mode, int points);

/// These save the game.
void UseAdd();
void InitDefaultAdds();
/// Takes a hint at once, and spreads the saving over the next two frames.
engine::Routine UseHintIE();

/// Back to stage 1 and no points.
void RestartGameMode(GameMode mode);
/// True once for each booster and player.
bool FirstUseBoosterCheck(Booster type);

void SaveGame();
void LoadGame();
void SaveUserInfo();

}  // namespace GlobalInfo
