#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/drive/hands.h"
#include "engine/base/error.h"
#include "engine/base/random.h"

// How the driver reads and plays each game. They act by touch alone, and throw `engine::Error` when they cannot.

namespace app {

/// A move could not be made, which is no fault of the game's: an ad or a dialog may have come in between.
class Thwarted : public engine::Error {
public:
    using Error::Error;
};

/// Waits until a touch would reach what this text names (see `Spot`), and gives where; none after this long.
std::optional<Vec2> Reach(Hands& hands, std::string_view text, double seconds = 30);

/// Presses the first button within reach that leads back to play in either game, from an ad, a dialog, a result or
/// the journey's map: true if there was one.
bool PressOn(Hands& hands);

}  // namespace app

namespace app::block_player {

bool IsInPlay();
/// The board, the tray and the score, as lines of text.
std::string State();
/// Drags the piece in a tray slot (0 to 2) so that its top left corner lands on this cell.
void Place(Hands& hands, int slot, Vec2i cell);
/// Makes one sensible move, first getting past whatever stands in the way (an effect, an ad, the end of a game).
void PlayOneMove(Hands& hands);
/// Makes a move if the game waits for one just now. With a `whim` it is any that fits, which soon loses the game.
bool TryMove(Hands& hands, engine::Random* whim = nullptr);

}  // namespace app::block_player

namespace app::number_player {

bool IsInPlay();
/// The board, the boosters and the score, as lines of text.
std::string State();
/// Taps two cells, scrolling to them if need be.
void Pair(Hands& hands, Vec2i first, Vec2i second);
/// Makes one sensible move, first getting past whatever stands in the way (an effect, an ad, the end of a game).
void PlayOneMove(Hands& hands);
/// Makes a move if the game waits for one just now. With a `whim` it squanders its Adds.
bool TryMove(Hands& hands, engine::Random* whim = nullptr);

}  // namespace app::number_player
