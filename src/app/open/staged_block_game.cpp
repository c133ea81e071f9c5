/*
 * Writes a made-up classic game into the shared progress data, with boards built from sets of
 * cells so that a known move brings about a known event.
 */
#include "app/open/staged_block_game.h"

#include "blockpuzzle/play/progress_data.h"
#include "blockpuzzle/rules/logic/field.h"
#include "blockpuzzle/rules/logic/layouts.h"

namespace app {
namespace {

using namespace blockpuzzle;

constexpr std::string_view SINGLE = "#", SQUARE = "###/###/###";

}  // namespace

void StageBlockGame(Cells board, const std::vector<std::string_view>& pieces, int score) {
    GameProgressRavo game{.matrix = BoardContent(BOARD_SIZE, BOARD_SIZE),
                          .pointsScored = score,
                          .remainRevive = GameDefine::MAX_REVIEW_DEFAULT};
    // Halving whole coordinates gives each two-by-two block one colour: (2, 2) and (3, 3) both
    // become (1, 1).
    for (const Vec2i cell : board.List()) game.matrix[cell] = TileData(IntroColor(cell / 2));
    for (const std::string_view piece : pieces) {
        // The size is read before the piece is added, so three pieces take their colours from x =
        // 0, 2 and 4.
        game.blockList.emplace_back(ParseShape(piece), IntroColor({2 * game.blockList.size(), 0}));
    }
    ProgressData::GetSharedProgressData().progressClassic = std::move(game);
}

void StageLastMove(int finalScore) {
    Cells chequered;
    for (const Vec2i cell : Cells::All().List()) {
        // Leaves no two empty cells side by side, so the single piece fits and the squares do not.
        if ((cell.x + cell.y) % 2 == 0) chequered |= Cells::Of(cell);
    }
    StageBlockGame(chequered, {SINGLE, SQUARE, SQUARE}, finalScore - 1);
}

void StageSixLineCombo() {
    Cells board = RingCells(Ring::Three) - Cells::Of({5, 5});
    for (int line = 0; line < 3; ++line) board |= Cells::VerticalLine(line) | Cells::HorizontalLine(line);
    // Cutting out the big square's footprint last also empties the cells where rows and columns
    // cross.
    StageBlockGame(board - FootprintOf(BIG_SQUARE).cells, {SINGLE, SQUARE, "#../###"});
}

}  // namespace app
