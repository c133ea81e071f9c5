#pragma once

#include <string>
#include <vector>

/// The game's modes by the names that its own ads know them by. Every interstitial is asked for with its heading: the
/// modes of these that the player goes into when it closes, since an ad for one of them would only hold the player up.
namespace AdModes {

inline constexpr const char* JOURNEY = "journey";
inline constexpr const char* NUMBER_PAIRS = "pairs";
inline constexpr const char* DAILY = "daily";

/// The heading of an ad after which the player is in none of the modes: at home, or in a classic block game.
inline const std::vector<std::string> NO_MODE;

}  // namespace AdModes
