#pragma once

#include <string_view>
#include <vector>

#include "blockpuzzle/rules/logic/cells.h"

namespace app {

/// Makes this the classic game that the block scene will resume. The pieces are pictures for `ParseShape`.
void StageBlockGame(blockpuzzle::Cells board, const std::vector<std::string_view>& pieces, int score = 0);

/// A single cell at (0, 1) is the last move, and brings the score to `finalScore`.
void StageLastMove(int finalScore);

/// The single cell at (5, 5) closes the inner ring; the big square at (0, 0) then clears six lines as a combo.
void StageSixLineCombo();

}  // namespace app
