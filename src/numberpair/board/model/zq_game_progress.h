#pragma once

#include "numberpair/board/game_mode.h"
#include "numberpair/board/model/zq_board_item_data.h"

/// What a pair and a line are worth. Both grow with the mode's stage.
class ZqGameProgress {
public:
    static constexpr int MIN_COMBINATE_SCORE = 1;
    static constexpr int MIN_REMOVE_LINE_SCORE = 10;

    int OnCombinate(GameMode mode, Distance distanceType) const;
    int OnLineRemove(GameMode mode) const;
};
