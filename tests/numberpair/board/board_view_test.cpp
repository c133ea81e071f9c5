/*
 * Plays the number board in a launched game and compares what its tiles draw with what the model
 * holds. A test launches a page, usually lays a drawn board into both logic and view, then acts
 * through scripted commands, finger gestures or direct calls. Waits in between pick moments on an
 * animation's timeline, so changing a duration in the game can break a test that looks
 * mid-animation. The static helpers reach everything through the page in play and therefore work
 * only after a launch.
 */
#include "data/user_profile_data.h"
#include "engine/render/draw_list.h"
#include "events/journey/play/gem_ui.h"
#include "numberpair/board/board_picture.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "shell/dialogs/base_dialog.h"
#include "support/fixtures.h"
#include "toolkit/input/custom_input.h"
#include "toolkit/pool/engine_object_pooling.h"

namespace numberpair {
namespace {

class BoardView : public GameTest {
protected:
    // The picture comes by value because it is padded with empty lines until it fills the window.
    // The launch has to come first, since laying the board needs a page in play.
    void Open(const std::string& destination, Picture picture) {
        Launch(destination);
        Wait(5);
        while (std::ssize(picture) < ZqGameBoardLogic::FULL_LINE_IN_VIEW()) picture.push_back("_________");
        Lay(BoardOf(picture));
    }
    // Model and view are set separately, so both must get the same board or the tiles and the
    // logic would disagree. The short wait lets frames run before a test reads the tiles.
    void Lay(const Grid& board) {
        Logic().SetBoardByDynamicArray(board);
        View().SetBoard(board);
        Wait(0.1);
    }

    /// Lines in which nothing pairs.
    static Picture Filler(int lines) {
        // Neighbours here are 1 to 4, never equal and adding up to 7 at most. Lines two apart
        // repeat their values, but the full line between them closes every path.
        Picture picture;
        for (int y = 0; y < lines; ++y) picture.push_back(y % 2 == 0 ? "121212121" : "343434343");
        return picture;
    }

    static ZqGameBoardLogic& Logic() { return PageInPlay()->BoardLogic; }
    static ZqGameBoardUI& View() { return *PageInPlay()->BoardUI(); }
    static WorldListView& List() { return *View().View(); }
    static ZqBoardItemObject& Tile(int x, int y) { return *View().DynamicBoard().Get(x, y)->obj; }
    // Takes the tile's position back through the camera's view, which gives the point where the
    // finger has to touch.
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
            // Wood counts only at full opacity and a number at any alpha above zero. A tile with a
            // readable number but missing or half-faded wood thus comes out as '.', a cleared one.
            const bool hasBlock = tile.WoodBlock()->IsEnabled() && tile.WoodBlock()->Alpha() == 1;
            const bool hasNumber = tile.NumberRenderer()->IsEnabled() && tile.NumberRenderer()->Alpha() > 0;
            board.Set(x, y, {x, y, hasNumber ? tile.Number() : EMPTY_VALUE, hasBlock, 0, tile.tileType()});
        });
        return PictureOf(board);
    }

    // The drag is centred on height 820: 400 runs from 620 to 1020. A positive value scrolls
    // toward the end of the board, a negative one back to the top.
    void Flick(float pixels) { Hands().Drag(PlaceInWindow(-pixels / 2), PlaceInWindow(pixels / 2)); }
    static Vec2 PlaceInWindow(float height) { return {540, 820 + height}; }
};

TEST_F(BoardView, ShowsTheModelAfterAPairAnAddAndALineRemoval) {
    Open("number-classic", {"121212121", "..3...7..", "#43434343"});
    Drive("pair 2 1 6 1\nwait 1.2");  // the line below slides from 1.02 s to 1.52 s after the pair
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
    // The repeated 340 keeps the finger still before it lifts, so the release carries no speed and
    // the list must not coast. The tile may end between 299 and 341 from the grip.
    for (const float rise : {40.0f, 340.0f, 340.0f}) Hands().Move(grip + Vec2(0, rise));
    EXPECT_NEAR(PlaceOf(4, 6).y - grip.y, 320, 21);
    Hands().Up();
    const float released = List().ScrollOffset();
    Wait(0.3);
    EXPECT_EQ(List().ScrollOffset(), released) << "let go at a standstill";

    Flick(400);
    // Read straight after the finger lifts, so any further travel comes from coasting alone.
    const float flicked = List().ScrollOffset();
    Wait(1.1);
    EXPECT_GT(List().ScrollOffset(), flicked + 5);

    // Three flicks each way are enough to run into the end. The offset must then equal the limit
    // exactly, with no overshoot left after the wait.
    for (const auto& [pixels, end] : {std::pair(600.0f, List().GetMaxContentY()), std::pair(-600.0f, 0.0f)}) {
        for (int flick = 0; flick < 3; ++flick) {
            Flick(pixels);
            Wait(1.1);
        }
        EXPECT_EQ(List().ScrollOffset(), end);
    }
    // Forty lines were laid, so this allows fewer than half of their cells to have a sprite.
    EXPECT_LT(CountShown("Cell"), 20 * LINE_WIDTH) << "far lines are not drawn";
}

TEST_F(BoardView, TilesTakeNoPressOutsideTheWindowOrWhileBlocked) {
    Picture picture = Filler(30);
    // The two fives at x 2 and 3 are the only pair on this board, on a line far below the window.
    picture[28] = "125512121";
    Open("number-classic", picture);
    // Lines count from 0, so this index is the first line below the window while the list stands
    // at the top.
    Hands().Tap(PlaceOf(0, ZqGameBoardLogic::FULL_LINE_IN_VIEW()));
    EXPECT_TRUE(Logic().tilesOnHighlight.empty());

    BlockTouches(true);
    // This tile is in view, so only the block on touches can keep it from being highlighted.
    Hands().Tap(PlaceOf(0, 0));
    EXPECT_TRUE(Logic().tilesOnHighlight.empty());

    BlockTouches(false);
    Drive("pair 2 28 3 28");
    EXPECT_FALSE(Logic().Board().Get(2, 28).active);
}

TEST_F(BoardView, ATileTakesNoPressThroughWhatCoversIt) {
    Open("number-classic", Filler(10));
    // The guide covers the place tapped next. The single check further down serves both this tap
    // and the one under the dialog.
    PageInPlay()->InGameHUD->ShowBoosterGuide(Booster::Hint);
    Wait(0.5);
    Hands().Tap(PlaceOf(4, 7));
    Drive("tap closeBtn\nwait 0.5");
    // The qualified call runs the base class's Show even if the dialog overrides it.
    DialogManager::Instance()->GetDialog(DialogManager::DialogType::RateUs)->BaseDialog::Show(false);
    Hands().Tap(PlaceOf(0, 0));
    EXPECT_TRUE(Logic().tilesOnHighlight.empty());

    DialogManager::Instance()->Remove(DialogManager::DialogType::RateUs);
    Wait(0.1);
    // The same place that took no press under the guide now takes one, which shows that the cover
    // was what stopped it.
    Hands().Tap(PlaceOf(4, 7));
    EXPECT_EQ(Logic().tilesOnHighlight.size(), 1u);
}

TEST_F(BoardView, ATallerWindowNeverShowsPastEitherEndOfTheBoard) {
    Picture picture = Filler(12);
    // Two fives and cleared cells: one pair empties this line and starts a removal.
    picture[2] = "55.......";
    Open("number-classic", picture);
    List().SetView(1);
    screen::SetPixelSize({1080, 2640});
    Wait(0.1);
    // Fourteen lines now fit and the numbers fill only twelve, so the list has to come back to
    // offset 0 after the resize and stay there while a line goes.
    ASSERT_EQ(ZqGameBoardLogic::FULL_LINE_IN_VIEW(), 14);
    EXPECT_EQ(List().ScrollOffset(), 0);

    Drive("pair 0 2 1 2\nwait 0.5");
    ASSERT_TRUE(Manager().IsRemovingLine);
    EXPECT_EQ(List().ScrollOffset(), 0);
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
    // A pair around the end needs two bars, one leaving the first line and one entering the next.
    EXPECT_EQ(CountShown("Hint Connector"), 2);

    // As the settings do when they close.
    const Cells hint = View().hintHighlightTiles();
    View().DestroyExistedHintConnectors();
    View().DrawHintConnector(hint.at(0), hint.at(1), true);
    // Drawing the same pair again with its ends swapped must not add bars: the count stays at 2
    // instead of growing to 4.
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
    // The restart comes while the old line is still being removed. The wait of 2 s outlasts that
    // animation, so a late step of it that touched the new board would show up below.
    Manager().OnRestart();
    Wait(2);
    EXPECT_EQ(Seen().size(), 3u);
    EXPECT_EQ(Seen(), PictureOf(Logic().Board()));
    Drive("autoplay 1");
}

TEST_F(BoardView, ScrollingComesBackAfterAWinThatClearedTheBoard) {
    Open("number-score", {"55......."});
    // With a target of 1, the pair that wins also clears the last numbers, so the end of the game
    // meets an empty board.
    UserProfileData::Ins().ForceScoreTarget = 1;
    Drive("pair 0 0 1 0\nwait 1");
    ASSERT_TRUE(Manager().IsEndGame);
    EXPECT_FALSE(PageInPlay()->InGameHUD->Input()->IsEnabled());
    // Laying a board longer than the window's content must switch the scroll input back on after
    // the win switched it off.
    Lay(BoardOf(Filler(12)));
    EXPECT_TRUE(PageInPlay()->InGameHUD->Input()->IsEnabled());
}

TEST_F(BoardView, AGemCountsWhetherOrNotItHasACounterToFlyTo) {
    Open("number-gem", {"551212121", "343434343"});
    Grid board = Logic().Board();
    // The two fives become gems of kinds 0 and 3, which still pair by value.
    for (const int x : {0, 1}) board.Set(x, 0, {x, 0, 5, true, 0, TileType::Gem, x == 0 ? 0 : 3});
    Lay(board);

    // Maps each gem kind to the text of its counter, so one comparison also catches a counter that
    // changed by mistake.
    const auto counters = [] {
        std::map<int, std::string> shown;
        for (const auto& counter : PageInPlay()->InGameHUD->GetAllGemUI()) {
            shown[counter->GetGemType()] = counter->gemAmount()->Text();
        }
        return shown;
    };
    std::map<int, std::string> expected = counters();
    // Without a counter for kind 0, the next line would insert an empty text and std::stoi would
    // throw.
    ASSERT_TRUE(expected.contains(0));
    expected[0] = std::to_string(std::stoi(expected[0]) - 1);

    Drive("pair 0 0 1 0\nwait 0.3");
    // Both kinds are already in the profile while a gem is still flying. The counter's text is
    // compared only after the flight.
    EXPECT_EQ(UserProfileData::Ins().gemCollected.GemData, (std::map<int, int>{{0, 1}, {3, 1}}));
    EXPECT_TRUE(engine::FindObject("Flying Gem"));
    Wait(1);
    EXPECT_FALSE(engine::FindObject("Flying Gem"));
    EXPECT_EQ(counters(), expected);
}

TEST_F(BoardView, TilesSwapTheirNumbersAndAClearedLineComesBack) {
    Open("number-classic", {"371212121", "..3434343"});
    int swaps = 0;
    ZqGameAnimation::ZqSwapAnimation(View().DynamicBoard().Get(0, 0), View().DynamicBoard().Get(1, 0),
                                     [&] { ++swaps; });
    Wait(0.6);
    // At 0.6 s the numbers have changed places, 37 to 73, but the callback must wait for the end
    // of the animation and then run once.
    EXPECT_EQ(Seen().front(), "731212121");
    EXPECT_EQ(swaps, 0);
    Wait(0.3);
    EXPECT_EQ(swaps, 1);

    const Tiles line = *View().DynamicBoard().GetLine(1);
    ZqGameAnimation::ZqInvisibleNumbers(line);
    Wait(0.4);
    EXPECT_EQ(Tile(2, 1).NumberRenderer()->Alpha(), 0);

    // Only the first cell belongs to the returning line. The call takes it out of the list and
    // leaves the other for its own line.
    Cells returning = {Logic().Board().Get(2, 1), Logic().Board().Get(2, 0)};
    ZqGameAnimation::ZqReaddLine({.itemsOnLine = line}, returning);
    Wait(0.6);
    EXPECT_EQ(returning, Cells{Logic().Board().Get(2, 0)});
    EXPECT_EQ(Tile(2, 1).NumberRenderer()->GetColor(), ZqGameAnimation::NUMBER_COLOR);
    // This cell was cleared and not listed, so it returns in the colour of a combined number.
    EXPECT_EQ(Tile(0, 1).NumberRenderer()->GetColor(), ZqGameAnimation::NUMBER_COMBINATED_COLOR);
}

TEST_F(BoardView, APairsMarkerPlaysWithoutHidingTheBoard) {
    // Adds up the vertices of one recorded frame, a measure of how much is drawn.
    const auto cornersDrawn = [] {
        render::DrawList picture;
        picture.Record();
        size_t count = 0;
        for (const auto& batch : picture.Batches()) count += batch.vertices.size();
        return count;
    };
    Open("number-classic", {"551212121", "343434343"});
    // The long wait lets the pair's own animation end, so that the baseline holds the board alone.
    Drive("pair 0 0 1 0\nwait 3");
    const size_t board = cornersDrawn();

    const auto small = Tile(0, 0).FindChild("Tilde"), large = Tile(1, 0).FindChild("Tilde");
    ZqGameAnimation::ZqTildeAnimationType0(small, false);
    ZqGameAnimation::ZqTildeAnimationType1(large, Tile(4, 1).Position(), true);
    Wait(0.1);
    EXPECT_GT(cornersDrawn(), board);
    Wait(0.4);
    EXPECT_FALSE(small->IsActive() || large->IsActive());
}

TEST_F(BoardView, ABonusFliesToItsTargetAndGoesBackToItsPool) {
    Open("number-classic", Filler(3));
    const auto bonus = View().FindChild("Bonus Pool")->RequireComponent<EngineObjectPooling>()->Pool()->GetFreeObject();
    const auto target = PageInPlay()->InGameHUD->GetBoosterButton(Booster::Hint);
    ZqGameAnimation::ZqCollectBonus(bonus, target, {{0, 0}, {0.5f, 1}, {1, 0}});
    Wait(0.97);
    // Checked just before arrival; 0.3 s later the bonus is inactive and the button is swollen
    // from the hit.
    EXPECT_LT(glm::distance(bonus->Obj->Position(), target->Position()), 2);
    Wait(0.3);
    EXPECT_FALSE(bonus->Obj->IsActive());
    EXPECT_GT(target->Scale().x, 1.1f);
}

TEST_F(BoardView, TheListRenumbersItsLinesAtOnceAndMovesThemWhenTold) {
    Open("number-classic", Filler(12));
    const auto moved = List().GetLine(3).LineObj;
    List().InsertLine(1);
    View().ReleaseBoardLine(0, false);
    List().RemoveLines({2, 0, 99}, true);
    EXPECT_EQ(moved->Name(), "2");
    EXPECT_EQ(moved->LocalPosition(), List().GetLinePosition(3));

    List().UpdateLinePosition(true);
    Wait(0.6);
    EXPECT_EQ(moved->LocalPosition(), List().GetLinePosition(2));
    EXPECT_THROW(List().InsertLine(List().LineCount() + 1), engine::Error);
}

TEST_F(BoardView, TheMeanColourOfASpriteIsThatOfItsOwnPartOfTheAtlas) {
    Launch("number-classic");
    // A mean over the whole atlas would give both sprites the same colour. The mean has alpha 0,
    // so code that draws with it must set its own.
    const Color picked = SpriteRef::GetAvgColor("number/tile_selected_0"),
                plain = SpriteRef::GetAvgColor("number/tile_0");
    EXPECT_GT(picked.r - picked.b, plain.r - plain.b) << "gold against pale wood";
    EXPECT_GT(plain.r, 0.6f);
    EXPECT_EQ(plain.a, 0);
}

struct SlideCase {
    const char* name;
    const char* destination;
    /// The kind of tile that stands on the line below the one that empties.
    TileType below;
};

// GoogleTest finds this by argument type and builds the test's name from it, so names must be
// unique and made of letters, digits or underscores.
void PrintTo(const SlideCase& slide, std::ostream* out) {
    *out << slide.name;
}

class LineSlide : public BoardView, public testing::WithParamInterface<SlideCase> {};

TEST_P(LineSlide, TheCopiesUnderTheSlidingNumbersLookLikeWhatTheyStandFor) {
    const SlideCase& slide = GetParam();
    Open(slide.destination, {"121212121", "..3...7..", "#43434343"});
    if (slide.below == TileType::Gem) {
        Grid board = Logic().Board();
        // Starts at 1 to keep the block in column 0, so the gem case compares a block as well.
        for (int x = 1; x < LINE_WIDTH; ++x) board.Set(x, 2, {x, 2, 3 + x % 2, true, 0, TileType::Gem, x % 3});
        Lay(board);
    }
    // Taken before the pair is played, while the line still has index 2.
    const Tiles sliding = *View().DynamicBoard().GetLine(2);
    Drive("pair 2 1 6 1\nwait 1.05");
    ASSERT_TRUE(Manager().IsRemovingLine);

    std::vector<engine::Ref<render::SpriteRenderer>> copies;
    for (const auto& sprite : View().GetComponentsInChildren<render::SpriteRenderer>()) {
        if (sprite->Name() == "wood") copies.push_back(sprite);
    }
    ASSERT_EQ(copies.size(), sliding.size());
    for (const TileRef& item : sliding) {
        const ZqBoardItemObject& tile = *item->obj;
        const auto under = tile.WoodBlock();
        // Copies are matched to tiles by the nearest x, so their order does not matter.
        const auto copy = std::ranges::min(
            copies, {}, [&](const auto& wood) { return std::abs(wood->Position().x - under->Position().x); });
        const std::string where = fmt::format("x {}, {}", item->x,
                                              tile.IsBlock() ? "Block"
                                              : tile.IsGem() ? "gem"
                                                             : "number");
        EXPECT_NEAR(copy->Position().x, under->Position().x, 0.01f) << where;
        EXPECT_EQ(copy->GetSprite(), under->GetSprite()) << where;
        EXPECT_EQ(copy->GetColor(), under->GetColor()) << where;
        // Stops here on a wrong parent, since the scale checks below depend on it.
        ASSERT_EQ(copy->Parent()->Name(), "number") << where;
        EXPECT_NEAR(copy->Parent()->WorldScale().x, tile.NumberRenderer()->WorldScale().x, 0.001f) << where;
        // Under a gem the copy keeps the full size of the wood; under numbers and blocks it is
        // 0.95 of it.
        EXPECT_NEAR(copy->WorldScale().x, under->WorldScale().x * (tile.IsGem() ? 1 : 0.95f), 0.001f) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, LineSlide,
                         testing::Values(SlideCase{"Wooden", "number-classic", TileType::Undefined},
                                         SlideCase{"Gems", "number-gem", TileType::Gem}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace numberpair
