#pragma once

#include "engine/base/ref.h"
#include "numberpair/board/model/zq_game_board_logic.h"
#include "numberpair/board/model/zq_game_progress.h"

class GameWorld;
class InGameHUD;
class ZqGameBoardUI;

/// Everything that one game page plays on. The page owns it, and attaches it to the `GameManager`.
struct GameRef : engine::Tracked {
    engine::Ref<::GameWorld> GameWorld;
    engine::Ref<::InGameHUD> InGameHUD;
    ZqGameBoardLogic BoardLogic;
    ZqGameProgress GameProgress;

    engine::Ref<ZqGameBoardUI> BoardUI() const;
};
