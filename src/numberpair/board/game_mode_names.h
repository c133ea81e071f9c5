#pragma once

#include <string_view>

#include "numberpair/board/game_mode.h"
#include "toolkit/util/game_utils.h"

namespace numberpair {

constexpr std::string_view NameOf(GameMode mode) {
    switch (mode) {
        case GameMode::Classic: return "Classic";
        case GameMode::Gem: return "Gem";
        case GameMode::Block: return "Block";
        case GameMode::Score: return "Score";
        default: return "None";
    }
}

constexpr std::string_view NameOf(GamePlay play) {
    switch (play) {
        case GamePlay::Daily: return "Daily";
        case GamePlay::Journey: return "Journey";
        case GamePlay::Max: return "Max";
        default: return "None";
    }
}

/// The modes that a number-pair game of this kind of play is, for the ads on the way into it.
inline GameUtils::Heading HeadingOf(GamePlay play) {
    using namespace GameUtils::Modes;
    if (play == GamePlay::Daily) return {NUMBER_PAIRS, DAILY};
    if (play == GamePlay::Journey) return {NUMBER_PAIRS, JOURNEY};
    return {NUMBER_PAIRS};
}

}  // namespace numberpair
