// The geometry of two picks.
#pragma once

#include <vector>

#include "numberpair/board/model/zq_board_item_data.h"

namespace numberpair {

/// How far apart a pair lies, for its score.
Distance DistanceOf(Vec2i first, Vec2i second);

/// The places strictly between two others: along their column or diagonal if they share one, else in reading order.
std::vector<Vec2i> PlacesBetween(Vec2i first, Vec2i second, int width);

/// The numbers that keep two matching numbers from pairing. None when they do not match, or a Block tile is to blame.
std::vector<Vec2i> NumbersInTheWay(const Grid& board, Vec2i first, Vec2i second, int width);

}  // namespace numberpair
