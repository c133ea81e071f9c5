/*
 * Turns cleared lines into points and keeps the combo state. `ScoreLines` changes the count that
 * `AdvanceHeart` reads.
 */
#include "blockpuzzle/rules/logic/scoring.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "blockpuzzle/rules/game_define.h"

namespace blockpuzzle {

int LinePoints(int lines) {
    // One line is worth 1 unit, two are worth 2, three 6 and four 12.
    return GameDefine::SCORE_HIT_DEFAULT * (lines == 1 ? 1 : lines * (lines - 1));
}

int ScoreLines(Combo& combo, int lines) {
    if (lines <= 0) {
        combo.window = std::max(combo.window - 1, 0);
        if (combo.window == 0) combo.count = 0;
        return 0;
    }
    // The count grows only while the window from an earlier clear is open, so the first clear
    // scores once and the next one in time double.
    if (combo.window > 0) ++combo.count;
    combo.window = GameDefine::COUNT_HIT_COMBO;
    return LinePoints(lines) * (combo.count + 1);
}

HeartChange AdvanceHeart(Combo& combo, int lines) {
    constexpr int FIRST_HEART_COMBO = 2;

    if (combo.count < FIRST_HEART_COMBO) {
        combo.heart = 0;
        return HeartChange::Stop;
    }
    if (lines > 0) {
        combo.heart = GameDefine::COUNT_ACTIVE_HEART;
        return HeartChange::Burst;
    }
    combo.heart = std::max(combo.heart - 1, 0);
    if (combo.heart == 0) return HeartChange::Stop;
    return combo.heart == 1 ? HeartChange::LastDrop : HeartChange::None;
}

int AddPoints(int score, int points) {
    // Adds in 64 bits, so a sum beyond the range of `int` stops at its maximum instead of
    // overflowing.
    return static_cast<int>(std::min<int64_t>(int64_t{score} + points, std::numeric_limits<int>::max()));
}

}  // namespace blockpuzzle
