/*
 * Checks how the tray is dealt, once by score and once after a revive on a board with hardly any
 * room. The first test reads the dealer's choice from the console, and the second looks at the
 * pieces themselves.
 */
#include "blockpuzzle/play/block_game_fixture.h"
#include "support/console_capture.h"

using namespace blockpuzzle;

namespace {

using BlockTray = BlockGameTest;

TEST_F(BlockTray, DealsHelpUpToTheEasyScoreAndNotAPointBeyond) {
    Configure(R"({"ScoreMaxEasy": 100})");
    Resume(Cells::Of({0, 8}), {"#"});
    const ConsoleCapture console;
    // The limit itself still gets help: 100 gives True and 101 gives False. Going back to 0 shows
    // that the help returns.
    for (const int score : {100, 101, 0}) {
        Game().pointsScored = score;
        Game().BlockList->Reset(Game().boardMono->GetField());
    }
    std::vector<std::string> choices;
    std::ranges::copy_if(console.lines, std::back_inserter(choices),
                         [](const std::string& line) { return line.starts_with("isSupportGenBlock"); });
    EXPECT_EQ(choices, (std::vector<std::string>{"isSupportGenBlock True", "isSupportGenBlock False",
                                                 "isSupportGenBlock True"}));
}

TEST_F(BlockTray, AReviveWhereNoShapeOfThePoolFitsStillDealsAFullTray) {
    // Lone free cells, too far apart for any two of a piece.
    Cells lone;
    for (const Vec2i cell : Cells::All().List()) {
        // Leaves nine free cells, at columns and rows 0, 3 and 6, where only a single block fits.
        if (cell.x % 3 == 0 && cell.y % 3 == 0) lone |= Cells::Of(cell);
    }
    Resume(~lone, {"#"});
    Game().BlockList->ReplaceBlockToContinue();
    Wait(0.5);

    const std::vector<engine::Ref<Block>> pieces = Game().BlockList->Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->renderMatrix, ParseShape("#"));
    // Just one piece is made to fit; the others may be too large for the board.
    for (const engine::Ref<Block>& piece : {pieces[1], pieces[2]}) {
        EXPECT_GT(piece->getPointScore(), 1);
        EXPECT_FALSE(Game().boardMono->CheckMatrixCanFillInBoard(piece->renderMatrix));
    }
    EXPECT_EQ(GameController::gameState, State::Playing);
}

}  // namespace
