#pragma once

#include <string>

#include "app/drive/hands.h"

// How the driver reads and plays each game. They act by touch alone, and throw `engine::Error` when they cannot.

namespace app::block_player {

bool IsInPlay();
/// The board, the tray and the score, as lines of text.
std::string State();
/// Drags the piece in a tray slot (0 to 2) so that its top left corner lands on this cell.
void Place(Hands& hands, int slot, Vec2i cell);
/// Makes one sensible move, first getting past whatever stands in the way (an effect, an ad, the end of a game).
void PlayOneMove(Hands& hands);

}  // namespace app::block_player

namespace app::number_player {

bool IsInPlay();
/// The board, the boosters and the score, as lines of text.
std::string State();
/// Taps two cells, scrolling to them if need be.
void Pair(Hands& hands, Vec2i first, Vec2i second);
/// Makes one sensible move, first getting past whatever stands in the way (an effect, an ad, the end of a game).
void PlayOneMove(Hands& hands);

}  // namespace app::number_player
