/*
 * Checks the two effects that light up the board's cells, one at the start of a game and one when
 * no space is left. Both run over time and call back at their end, so the tests stop at moments
 * just before and after it.
 */
#include "blockpuzzle/play/block_game_fixture.h"
#include "blockpuzzle/rules/tile.h"

using namespace blockpuzzle;

namespace {

class BoardEffects : public BlockGameTest {
protected:
    static bool IsLit(Vec2i cell) { return Game().boardMono->matrix[cell]->FindChild("Body/Highlight")->IsActive(); }

    static Cells Lit() {
        Cells lit;
        for (const Vec2i cell : Cells::All().List()) {
            if (IsLit(cell)) lit |= Cells::Of(cell);
        }
        return lit;
    }
};

TEST_F(BoardEffects, TheIntroFadesFromTheCentreOutwardsAndLiftsItsCover) {
    Resume(Cells::Of({0, 8}), {"#"});
    Board& board = *Game().boardMono;
    const auto cover = board.FindChild("Grid/Overlay");
    bool isDone = false;
    board.FadeInBoard([&] { isDone = true; });
    EXPECT_TRUE(cover->IsActive());
    EXPECT_EQ(Lit(), Cells::All());

    Wait(1.15);
    EXPECT_FALSE(isDone);
    EXPECT_FALSE(IsLit(CENTRE));
    EXPECT_TRUE(IsLit({0, 0}));

    // The callback comes at about 1.2 s, while the outer cells may still be fading.
    Wait(0.05);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(cover->IsActive());
    Wait(0.5);
    EXPECT_TRUE(Lit().IsEmpty());
}

TEST_F(BoardEffects, TheNoSpaceCoverFillsTheEmptyCellsFromTheBottomUpThenCallsBack) {
    // Ten empty cells: a corner, and three on each of the top, middle and bottom lines, the dead centre among them.
    const Cells empty = Cells::Of({0, 0}) | Drawn("###/.../.../.../###/.../.../.../###").Moved({3, 0});
    Resume(~empty, {"#"});
    bool isDone = false;
    Game().boardMono->FadeOutBoardGameOver([&] { isDone = true; });

    // A cell every 0.015 s, the bottom line's first.
    Wait(0.05);
    EXPECT_TRUE(IsLit({5, 8}));
    EXPECT_FALSE(Lit().Overlaps(Cells::HorizontalLine(0) | Cells::Of(CENTRE)));
    // At about 0.135 s nine of the ten cells have had their turn. The tenth is due at 10 × 0.015 =
    // 0.15 s, and the callback must wait for it.
    Wait(0.085);
    EXPECT_FALSE(isDone);
    Wait(0.07);
    EXPECT_EQ(Lit(), empty);
    EXPECT_TRUE(isDone);
}

}  // namespace
