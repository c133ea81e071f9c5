#include "data/user_profile_data.h"
#include "numberpair/board/board_picture.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "support/fixtures.h"
#include "toolkit/input/custom_input.h"

namespace numberpair {
namespace {

class BoardView : public GameTest {
protected:
    void Open(const std::string& destination, Picture picture) {
        Launch(destination);
        Wait(5);
        while (std::ssize(picture) < ZqGameBoardLogic::FULL_LINE_IN_VIEW()) picture.push_back("_________");
        Lay(BoardOf(picture));
    }
    void Lay(const Grid& board) {
        Logic().SetBoardByDynamicArray(board);
        View().SetBoard(board);
        Wait(0.1);
    }

    /// Lines in which nothing pairs.
    static Picture Filler(int lines) {
        Picture picture;
        for (int y = 0; y < lines; ++y) picture.push_back(y % 2 == 0 ? "121212121" : "343434343");
        return picture;
    }

    static ZqGameBoardLogic& Logic() { return PageInPlay()->BoardLogic; }
    static ZqGameBoardUI& View() { return *PageInPlay()->BoardUI(); }
    static WorldListView& List() { return *View().View(); }
    static ZqBoardItemObject& Tile(int x, int y) { return *View().DynamicBoard().Get(x, y)->obj; }
    static Vec2 PlaceOf(int x, int y) { return render::Camera::MainView().Inverse() * Tile(x, y).Position(); }

    static int CountShown(std::string_view name) {
        const auto shown = View().GetComponentsInChildren<render::SpriteRenderer>();
        return static_cast<int>(std::ranges::count(shown, name, [](const auto& sprite) { return sprite->Name(); }));
    }

    /// What the player can read on the tiles, whatever the model holds.
    static Picture Seen() {
        Grid board;
        View().DynamicBoard().ForEach([&](const TileRef& item, int x, int y) {
            const ZqBoardItemObject& tile = *item->obj;
            const bool hasBlock = tile.WoodBlock()->IsEnabled() && tile.WoodBlock()->Alpha() == 1;
            const bool hasNumber = tile.NumberRenderer()->IsEnabled() && tile.NumberRenderer()->Alpha() > 0;
            board.Set(x, y, {x, y, hasNumber ? tile.Number() : EMPTY_VALUE, hasBlock, 0, tile.tileType()});
        });
        return PictureOf(board);
    }

    void Flick(float pixels) { Hands().Drag(PlaceInWindow(-pixels / 2), PlaceInWindow(pixels / 2)); }
    static Vec2 PlaceInWindow(float height) { return {540, 820 + height}; }
};

TEST_F(BoardView, ShowsTheModelAfterAPairAnAddAndALineRemoval) {
    Open("number-classic", {"121212121", "..3...7..", "#43434343"});
    Drive("pair 2 1 6 1\nwait 1");
    EXPECT_TRUE(Manager().IsRemovingLine);
    EXPECT_GT(CountShown("wood"), 0) << "the line below slides";
    Wait(0.7);
    EXPECT_FALSE(Manager().IsRemovingLine);
    EXPECT_EQ(Seen(), (Picture{"121212121", "#43434343"}));
    EXPECT_EQ(CountShown("wood"), 0);

    Drive("tap Add\nwait 2.2");
    EXPECT_EQ(Seen(), (Picture{"121212121", "#43434343", "121212121", "43434343_"}));
    EXPECT_EQ(Seen(), PictureOf(Logic().Board()));
}

TEST_F(BoardView, ALongBoardFollowsTheFingerCoastsAndStopsAtBothEnds) {
    Open("number-classic", Filler(40));
    const Vec2 grip = PlaceOf(4, 6);
    Hands().Down(grip);
    for (const float rise : {40.0f, 340.0f, 340.0f}) Hands().Move(grip + Vec2(0, rise));
    EXPECT_NEAR(PlaceOf(4, 6).y - grip.y, 320, 21);
    Hands().Up();
    const float released = List().ScrollOffset();
    Wait(0.3);
    EXPECT_EQ(List().ScrollOffset(), released) << "let go at a standstill";

    Flick(400);
    const float flicked = List().ScrollOffset();
    Wait(1.1);
    EXPECT_GT(List().ScrollOffset(), flicked + 5);

    for (const auto& [pixels, end] : {std::pair(600.0f, List().GetMaxContentY()), std::pair(-600.0f, 0.0f)}) {
        for (int flick = 0; flick < 3; ++flick) {
            Flick(pixels);
            Wait(1.1);
        }
        EXPECT_EQ(List().ScrollOffset(), end);
    }
    EXPECT_LT(CountShown("Cell"), 20 * LINE_WIDTH) << "far lines are not drawn";
}

TEST_F(BoardView, TilesTakeNoPressOutsideTheWindowOrWhileBlocked) {
    Picture picture = Filler(30);
    picture[28] = "125512121";
    Open("number-classic", picture);
    Hands().Tap(PlaceOf(0, ZqGameBoardLogic::FULL_LINE_IN_VIEW()));
    EXPECT_TRUE(Logic().tilesOnHighlight.empty());

    BlockTouches(true);
    Hands().Tap(PlaceOf(0, 0));
    EXPECT_TRUE(Logic().tilesOnHighlight.empty());

    BlockTouches(false);
    Drive("pair 2 28 3 28");
    EXPECT_FALSE(Logic().Board().Get(2, 28).active);
}

TEST_F(BoardView, AHintScrollsToItsPairAndLeavesNoBarBehind) {
    Picture picture = Filler(30);
    picture[20] = "121212125";
    picture[21] = "543434343";
    Open("number-classic", picture);
    Counters().NumHints = 1;
    Drive("tap Hint\nwait 0.6");
    EXPECT_TRUE(List().IsLineViewPort(20) && List().IsLineViewPort(21));
    EXPECT_EQ(CountShown("Hint Frame"), 2);
    EXPECT_EQ(CountShown("Hint Connector"), 2);

    // As the settings do when they close.
    const Cells hint = View().hintHighlightTiles();
    View().DestroyExistedHintConnectors();
    View().DrawHintConnector(hint.at(0), hint.at(1), true);
    View().DrawHintConnector(hint.at(1), hint.at(0), true);
    Wait(0.3);
    EXPECT_EQ(CountShown("Hint Connector"), 2);

    Drive("pair 8 20 0 21\nwait 0.6");
    EXPECT_EQ(CountShown("Hint Frame") + CountShown("Hint Connector"), 0);
    EXPECT_FALSE(Manager().showingHintConnector);
}

TEST_F(BoardView, ARestartInTheMiddleOfALineRemovalKeepsTheNewBoard) {
    Open("number-classic", {"55.......", "121212121"});
    Drive("pair 0 0 1 0\nwait 1.2");
    ASSERT_TRUE(Manager().IsRemovingLine);
    Manager().OnRestart();
    Wait(2);
    EXPECT_EQ(Seen().size(), 3u);
    EXPECT_EQ(Seen(), PictureOf(Logic().Board()));
    Drive("autoplay 1");
}

TEST_F(BoardView, ScrollingComesBackAfterAWinThatClearedTheBoard) {
    Open("number-score", {"55......."});
    UserProfileData::Ins().ForceScoreTarget = 1;
    Drive("pair 0 0 1 0\nwait 1");
    ASSERT_TRUE(Manager().IsEndGame);
    EXPECT_FALSE(PageInPlay()->InGameHUD->Input()->IsEnabled());
    Lay(BoardOf(Filler(12)));
    EXPECT_TRUE(PageInPlay()->InGameHUD->Input()->IsEnabled());
}

TEST_F(BoardView, AGemCountsWhetherOrNotItHasACounterToFlyTo) {
    Open("number-gem", {"551212121", "343434343"});
    Grid board = Logic().Board();
    for (const int x : {0, 1}) board.Set(x, 0, {x, 0, 5, true, 0, TileType::Gem, x == 0 ? 0 : 3});
    Lay(board);

    Drive("pair 0 0 1 0\nwait 0.3");
    EXPECT_EQ(UserProfileData::Ins().gemCollected.GemData, (std::map<int, int>{{0, 1}, {3, 1}}));
    EXPECT_TRUE(engine::FindObject("Flying Gem"));
    Wait(1);
    EXPECT_FALSE(engine::FindObject("Flying Gem"));
}

}  // namespace
}  // namespace numberpair
