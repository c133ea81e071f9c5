#include "app/drive/eyes.h"
#include "app/drive/players.h"

namespace app {
namespace {

/// The buttons that lead back to play in either game, by name or caption, in the order in which a player would try
/// them. They are listed, since the screens between two games also hold buttons that lead away: the tabs, Home, Back,
/// Settings, Restart, the awards, and offers such as Revive. A name stands beside a caption where only the English
/// caption is listed, so that play goes on in every language.
constexpr std::string_view WAYS_ON[] = {
    "Close Ad", "Play Again", "Next Level", "Next",  "Resume",  "Later",
    "Not Now",  "closeBtn",   "Continue",   "Close", "Collect", "Play Level",
};

}  // namespace

std::optional<Vec2> Reach(Hands& hands, std::string_view text, double seconds) {
    std::optional<Vec2> spot;
    hands.WaitUntil([&] { return (spot = SpotWithinReach(text)).has_value(); }, seconds);
    return spot;
}

bool PressOn(Hands& hands) {
    for (const std::string_view button : WAYS_ON) {
        if (const std::optional<Vec2> spot = SpotWithinReach(button, true)) {
            hands.Tap(*spot);
            return true;
        }
    }
    return false;
}

}  // namespace app
