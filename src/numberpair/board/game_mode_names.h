/*
 * Gives game modes and kinds of play fixed names, usable in constant expressions; a value outside
 * the enum gets the same "None" as None itself.
 */
#pragma once

#include <string_view>

#include "numberpair/board/game_mode.h"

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

}  // namespace numberpair
