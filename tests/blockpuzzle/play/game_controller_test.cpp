/*
 * Plays the block game through touches, taps and waits, and checks the scores, board, tray and
 * announcements that follow. A test starts from a named launch or from Resume, which takes the
 * board's cells, the tray's shapes and sometimes a score; Configure has to come first. Drive runs
 * a script with one command a line: "place 1 0 2" drops the piece of slot 1 at column 0, row 2.
 * Record is called before the moves of interest, because the reference it returns goes on filling
 * as events arrive. Steps of a test share one live controller, so each begins where the last one
 * ended.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "blockpuzzle/play/block_game_fixture.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/progress_data.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "blockpuzzle/rules/tile.h"
#include "data/user_profile_data.h"
#include "engine/base/random.h"

using namespace blockpuzzle;

namespace {

// Rows are separated by slashes and '#' is a filled cell, so this is a full 3x3 piece of 9 cells.
constexpr std::string_view SQUARE = "###/###/###";
/// Keeps the board from being emptied.
constexpr Cells BYSTANDER = Cells::Of({0, 8});

using BlockPlay = BlockGameTest;

// The three pieces together cover nine columns: two 3x3 squares and one piece three wide and two
// high. Side by side they fill rows 0 and 1, while the third row lacks its last three cells and
// stays.
TEST_F(BlockPlay, ANewGameDealsAnOpeningThatClearsTwoLines) {
    Launch("block");
    Wait(0.7);
    std::vector<engine::Ref<Block>> pieces = Game().BlockList->Pieces();
    // Largest first, so the six-cell piece comes last and is the one that completes both rows. The
    // sizes expected below depend on this order too.
    std::ranges::sort(pieces, std::greater(), [](const auto& piece) { return piece->getPointScore(); });

    std::vector<Vec2i> sizes;
    std::vector<int> scores;
    std::set<int> colors;
    for (const engine::Ref<Block>& piece : pieces) {
        sizes.push_back(piece->getMatrixSize());
        colors.insert(piece->shapeIndex);
        // The column comes from the scores gathered so far, so the line has to run before the
        // push_back below: the pieces land at columns 0, 3 and 6.
        app::block_player::Place(Hands(), piece->slot, {3 * scores.size(), 0});
        scores.push_back(Game().pointsScored);
    }
    EXPECT_EQ(sizes, (std::vector<Vec2i>{{3, 3}, {3, 3}, {3, 2}}));
    EXPECT_EQ(colors.size(), 3u);
    // The squares pay a point a cell, 9 and then 18. The last drop clears two rows and adds 20,
    // with nothing for its own six cells.
    EXPECT_EQ(scores, (std::vector{9, 18, 38}));
    // Placing the last piece of the tray deals three new ones.
    EXPECT_EQ(Game().BlockList->Pieces().size(), 3u);
}

TEST_F(BlockPlay, ThreeClearsInARowScoreMoreEachTimeAndLightTheHeart) {
    // Column 0 is the only gap in rows 0 to 2, so each single cell clears one row. The bystander
    // sits in row 8 and keeps the third clear from emptying the board, which would pay a bonus of
    // its own.
    Resume(Drawn(".########/.########/.########") | BYSTANDER, {"#", "#", "#"});
    const auto& beats = Record(EventDispatch::ActiveEffectHeart);
    const auto& popups = Record(EventDispatch::ShowEffectWinScore);
    const auto& banners = Record(EventDispatch::ShowEffectCombo);
    // Read before the drops, while the pieces are still in the tray. The first clear shows no
    // banner, so the expected pairs start with the second piece, which has a count of 1.
    const std::pair<int, int> countsAndColours[] = {{1, Piece(1)->shapeIndex}, {2, Piece(2)->shapeIndex}};

    Drive("place 0 0 0\nplace 1 0 1");
    EXPECT_TRUE(beats.empty());
    Drive("place 2 0 2\nwait 1");
    EXPECT_EQ(beats, (std::vector<std::variant<float, bool>>{0.3f}));
    // The popups add up to the whole score, 10 + 20 + 30 = 60, so a clearing cell earns no point
    // for itself.
    EXPECT_EQ(Game().pointsScored, 60);

    std::vector<std::pair<int, bool>> shown;
    for (const InfoScore& popup : popups) shown.emplace_back(popup.score, popup.isCombo);
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{10, false}, {20, true}, {30, true}}));
    std::vector<std::pair<int, int>> combos;
    for (const InfoEffect& banner : banners) combos.emplace_back(banner.value, banner.indexColor);
    EXPECT_THAT(combos, testing::ElementsAreArray(countsAndColours));
}

// The ring lacks only its corner at (1, 1), which the drop fills. No row or column is complete at
// that moment, so the 60 points and the single effect come from the ring alone, and just the
// bystander remains.
TEST_F(BlockPlay, TheOuterRingAloneScoresSixty) {
    Resume((RingCells(Ring::Seven) - Cells::Of({1, 1})) | BYSTANDER, {"#", "#"});
    const auto& effects = Record(EventDispatch::ShowEffectWinBlock);

    Drive("place 0 1 1");
    EXPECT_EQ(Game().pointsScored, 60);
    EXPECT_EQ(Occupied(), BYSTANDER);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].type, TYPE_WIN_BLOCK::SQUARE_7);
}

// There is no bystander here, so clearing row 0 leaves the board empty. The score runs 100 at the
// start, 10 for the row and 500 for the empty board, which makes 610, and it has to come back from
// the saved game.
TEST_F(BlockPlay, EmptyingTheBoardPaysABonusThatSurvivesGoingHome) {
    Resume(Drawn(".########"), {"#", "##"}, 100);
    Drive("place 0 0 0\nwait 3\ntap Settings\nwait 1\ntap Home\nwait 1");
    // The controller must be gone before the second launch; otherwise the score below could come
    // from memory and not from what was saved.
    ASSERT_FALSE(GameController::instance);

    Launch("block");
    Wait(0.5);
    EXPECT_EQ(Game().pointsScored, 610);
    // Piece counts the pieces that are left, while slot is the place in the tray: the surviving
    // pair is the first piece and still belongs to slot 1.
    EXPECT_EQ(Piece(0)->slot, 1);
}

TEST_F(BlockPlay, APieceFollowsTheFingerInTheFrameOfItsTouchAndPreviewsItsClear) {
    // Row 7 is full but for column 4, so the single cell in slot 1 completes it when held over
    // that gap.
    Resume(Cells::HorizontalLine(7) - Cells::Of({4, 7}), {"##", "#"});
    const engine::Ref<Block> piece = Piece(1);
    // Looks at column 0, far from the gap, so a lit highlight there means that the preview covers
    // the row and not just the cell under the piece.
    const auto isLit = [] { return Game().boardMono->matrixFill(0, 7)->FindChild("Body/Highlight")->IsActive(); };

    const Vec2 grip = piece->posInBlockList;
    Hands().Down(OnScreen(grip));
    const Vec2 lifted = piece->Position();
    Hands().Move(OnScreen(grip + Vec2(0.1f, 0.4f)));
    // The piece travels further than the finger: 0.13 for 0.1 across and 0.66 for 0.4 along y. No
    // wait stands between the move and these checks, so a piece that eased after the finger over
    // later frames would fail them.
    EXPECT_NEAR(piece->Position().x - lifted.x, 0.13f, 1e-3f);
    EXPECT_NEAR(piece->Position().y - lifted.y, 0.66f, 1e-3f);
    EXPECT_TRUE(isLit());

    // Half a unit further across, the piece hangs over a filled cell, and the preview has to go
    // out without waiting for the release.
    Hands().Move(OnScreen(grip + Vec2(0.6f, 0.4f)));
    EXPECT_FALSE(isLit());
    Drive("up\nwait 0.1");
    EXPECT_EQ(piece->Position(), grip) << "it was let go over a filled cell";
    EXPECT_EQ(Game().pointsScored, 0);
}

TEST_F(BlockPlay, AnInterruptedDragLeavesNothingBehind) {
    Resume(BYSTANDER, {"#", "#"});
    // Two ways to lose a touch with no finger lifted: the app goes to the background and returns,
    // or the input feed cancels its touches.
    const engine::Action interruptions[] = {[&] { Drive("background\nforeground"); }, input::feed::CancelTouches};
    for (const engine::Action& interrupt : interruptions) {
        Hold(1);
        interrupt();
        // The late "up" belongs to a drag that no longer exists, so it must neither drop the piece
        // nor keep the game from taking touches.
        Drive("wait 0.1\nup\nwait 0.1");
        EXPECT_FALSE(Game().objectToDrag);
        EXPECT_TRUE(Game().TakesTouches());

        // Touching the other piece shows whether the old drag still has a hold: the board must not
        // change and the interrupted piece must be home. The second interruption runs in the same
        // game and relies on this.
        Hands().Tap(OnScreen(Piece(0)->posInBlockList));
        Wait(0.3);
        EXPECT_EQ(Occupied(), BYSTANDER);
        EXPECT_EQ(Piece(1)->Position(), Piece(1)->posInBlockList);
    }
}

TEST_F(BlockPlay, NoTouchLiftsOrTurnsAPieceWhileTheGameIsPausedOrOver) {
    Resume(BYSTANDER, {"#", "##"});
    for (const State state : {State::Pause, State::GameOver}) {
        // The state is set directly, with no popup opened, so nothing lies over the tray and the
        // refusal has to come from the game's own check of its state.
        GameController::gameState = state;
        // Press, move and release are repeated, so a refusal that holds for the first touch only
        // would be noticed.
        for (int touch = 0; touch < 6; ++touch) {
            Hold(1);
            Hands().Move(OnScreen(Piece(1)->posInBlockList));
            EXPECT_FALSE(Game().objectToDrag);
            Hands().Up();
        }
        Drive("tap Rotate 1");
        EXPECT_EQ(Piece(1)->rotateDegree, 0);
    }
}

TEST_F(BlockPlay, ARotateButtonTakesTheWholeStripUnderItsPieceAndNoneOfThePiece) {
    Resume(BYSTANDER, {"#/#/#/#/#"});
    const engine::Ref<Block> piece = Piece(0);
    // The strip is narrowest where the screen is 9:16 or wider, and the tallest piece reaches lowest.
    for (const Vec2i size : {Vec2i{1080, 1920}, Vec2i{1280, 720}}) {
        screen::SetPixelSize(size);
        // The camera needs time to fit the new size. The x below is taken after that, since the
        // piece stands elsewhere on the screen by then.
        Wait(2.5);
        const float x = OnScreen(piece->posInBlockList).x;
        // Four taps bring the piece full circle. From 0 degrees they come at y 1, 129.9, 129.9 and
        // 1, so either end of the strip is tried once with the piece upright and once with it
        // lying.
        for (const float y : {1.0f, 129.9f, 129.9f, 1.0f}) {
            const int before = piece->rotateDegree;
            Hands().Down({x, y});
            EXPECT_FALSE(Game().objectToDrag) << y;
            Drive("up\nwait 0.3");
            EXPECT_EQ(piece->rotateDegree, (before + 90) % 360) << y;
        }
        // Just above the strip the same column belongs to the piece: 129.9 turns it and 132 lifts
        // it.
        Hands().Down({x, 132});
        EXPECT_EQ(Game().objectToDrag, piece);
        Drive("up\nwait 0.3");
    }
}

/// The rotate buttons in sight, by name, with their centres in whole pixels of the logical screen.
std::map<std::string, std::pair<int, int>> RotateButtons() {
    std::map<std::string, std::pair<int, int>> buttons;
    for (const app::Sighting& sighting : app::Look()) {
        const std::string& name = sighting.object->Name();
        // Other sightings can carry the name of the button as well, so only those that are
        // controls count.
        if (sighting.kind != app::Sighting::Kind::Control || !name.starts_with("Rotate ")) continue;
        const Vec2 centre = sighting.bounds.Center();
        // Whole pixels let the maps be compared for equality below without a tolerance.
        buttons[name] = {std::lround(centre.x), std::lround(centre.y)};
    }
    return buttons;
}

TEST_F(BlockPlay, RotationSwitchedOnDuringAGameLaysTheTrayOutAgainWithItsButtonsALittleHigherUntilTheNextDeal) {
    Configure(R"({"IsCanRotate": false})");
    Resume(BYSTANDER, {"#", "##", "#/#"});
    Wait(2);  // until then the camera's fitting places the buttons every frame
    ASSERT_TRUE(RotateButtons().empty());
    // With slot 0 empty, the remaining pieces are laid out again when rotation comes on and take
    // places 0 and 1. That is why the buttons expected below are Rotate 0 and Rotate 1, and not 1
    // and 2.
    Drive("place 0 0 0");
    Game().ChangeModeRotate(true);
    Wait(0.5);

    // Laid out again by their places in the tray.
    const std::map<std::string, std::pair<int, int>> switchedOn = RotateButtons();
    EXPECT_THAT(switchedOn, testing::ElementsAre(testing::Key("Rotate 0"), testing::Key("Rotate 1")));
    Drive("tap Rotate 1\nwait 0.3");
    // The tap must turn the piece above the button and leave its neighbour alone, which would fail
    // if the buttons kept the old slot numbers.
    EXPECT_EQ(Piece(0)->rotateDegree, 0);
    EXPECT_EQ(Piece(1)->rotateDegree, 90);
    EXPECT_EQ(Piece(1)->getMatrixSize(), Vec2i(2, 1)) << "the upright pair, turned";

    // Runs the camera's fitting once by hand, which moves the buttons to their usual height; the
    // two maps then hold the places before and after.
    EventDispatch::Dispatch(true, EventDispatch::UpdateCamera);
    const std::map<std::string, std::pair<int, int>> fitted = RotateButtons();
    ASSERT_EQ(fitted.size(), switchedOn.size());
    for (const auto& [name, place] : switchedOn) {
        EXPECT_EQ(place.first, fitted.at(name).first) << name;
        // 0.06 of the tray's units higher: 0.2 under the tray against 0.26.
        EXPECT_THAT(place.second - fitted.at(name).second, testing::AllOf(testing::Ge(8), testing::Le(14))) << name;
    }

    // Both remaining pieces go down, which empties the tray and brings a deal of three.
    Drive("place 0 2 2\nplace 1 6 2\nwait 0.5");
    std::map<std::string, std::pair<int, int>> dealt = RotateButtons();
    ASSERT_EQ(dealt.size(), 3u);
    // Only two buttons were measured after the fitting, so the third is left out of the
    // comparison.
    dealt.erase("Rotate 2");
    EXPECT_EQ(dealt, fitted) << "a deal puts them where the camera's fitting does";

    Game().ChangeModeRotate(false);
    EXPECT_TRUE(RotateButtons().empty());
}

// The replaced piece stands in the middle, so a replacement added at the end of the tray, or one
// without its button, would show when Rotate 1 is tapped.
TEST_F(BlockPlay, ASwappedPieceKeepsItsSlotAndItsButton) {
    Resume(BYSTANDER, {"#", "#", "#"});
    Game().BlockList->ReplaceBlockWithSmallBlock(Piece(1));
    // The replacement needs about a second to arrive before it can be turned.
    Drive("wait 1.1\ntap Rotate 1\nwait 0.3");
    ASSERT_EQ(Game().BlockList->Pieces().size(), 3u);
    EXPECT_EQ(Piece(1)->rotateDegree, 90);

    const int cells = Piece(1)->getPointScore();
    // More than one cell proves that the swap took place, as the original was a single cell. The
    // drop then has to pay for the new shape.
    EXPECT_GT(cells, 1);
    Drive("place 1 0 0");
    EXPECT_EQ(Game().pointsScored, cells);
}

TEST_F(BlockPlay, TheHintPulsesUntilAPieceIsLifted) {
    Resume(BYSTANDER, {"#", "#"});
    const engine::Ref<Block> hint = Game().blockHint;
    // The original scale is both the start of the pulse and the value it must return to when a
    // piece is lifted.
    hint->RunHintAnimation(hint->originScale);
    Wait(0.5);
    EXPECT_GT(hint->Scale().x, hint->originScale.x);

    Hold(1);
    Wait(0.1);
    EXPECT_EQ(hint->Scale(), hint->originScale);
}

TEST_F(BlockPlay, IceGrowsOnFreeCellsAndLineFlagsComeAndGo) {
    // Rows 0 and 8 are full, so 18 of the 81 cells can take no ice and an overlap would be seen
    // below.
    Resume(Cells::HorizontalLine(0) | Cells::HorizontalLine(8), {"#"});
    Board& board = *Game().boardMono;
    board.RandomIces(0.2f);
    // Each bit stands for a line: 0b100 is column 2 and 0b10 is row 1.
    board.HighlightRowsAndColsCanClear({.vertical = 0b100, .horizontal = 0b10});
    Wait(2);

    Cells iced;
    for (const Vec2i cell : Cells::All().List()) {
        const auto ice = board.FindChild(fmt::format("Tile Ice {} - {}", cell.x, cell.y));
        // Ice counts once it has grown to the full tile scale, which is why the test waits two
        // seconds first.
        if (ice && ice->Scale() == Vec2(Board::tileScale)) iced |= Cells::Of(cell);
    }
    // The number matches a share of the whole board, 0.2 of 81 being 16.2, rounded up. A share of
    // the 63 cells outside the full rows would give 13.
    EXPECT_EQ(iced.Count(), 17);
    EXPECT_FALSE(iced.Overlaps(board.GetField().Blocked()));
    EXPECT_EQ(board.FindChild("Vertical Line")->LocalPosition().x, board.CellPosition({2, 0}).x);

    // The vertical mask is left out and so is zero: the flag of column 2 has to go while that of
    // row 1 stays.
    board.HighlightRowsAndColsCanClear({.horizontal = 0b10});
    Wait(0.3);
    EXPECT_FALSE(board.FindChild("Vertical Line"));
    EXPECT_TRUE(board.FindChild("Horizontal Line"));
}

// A score of 1499 gets no revive offer, while the launch used by the next test reaches 1500 and
// does. Settings is tapped between the last drop and the game over, and no pause popup may open
// there.
TEST_F(BlockPlay, StuckBelowTheReviveScoreEndsTheGameAndPauseCannotGetBetween) {
    Launch("block-last-move");
    Drive("place 0 0 1\nwait 0.8\ntap Settings\nwait 0.5\nabsent Resume\nuntil Play Again");
    EXPECT_EQ(GameData::GetSharedGamedata().amountGameOver, 1);
    EXPECT_EQ(GameData::GetSharedGamedata().bestScored, 1499);
}

TEST_F(BlockPlay, AWatchedVideoContinuesTheSameBoardWithASingleCell) {
    Launch("block-last-move-revive");
    Drive("place 0 0 1");
    // Taken after the last drop and before the offer, so the comparison below shows that the
    // revive neither clears nor adds cells.
    const Cells stuck = Occupied();

    Drive("until Revive\nwait 1\ntap Revive\nwait 7\ntap Close Ad\nwait 2");
    EXPECT_EQ(GameController::gameState, State::Playing);
    EXPECT_EQ(Occupied(), stuck);
    EXPECT_EQ(Game().pointsScored, 1500);
    EXPECT_EQ(Game().remainRevive, 2);
    // The new tray opens with a single cell, which fits wherever one cell is free. The score
    // stays, and the revive is taken from the number that remains.
    EXPECT_EQ(Piece(0)->renderMatrix, ParseShape("#"));
    EXPECT_EQ(Piece(1)->renderMatrix, ParseShape("#../.#./..#")) << "the first of the table that fits a chequer";
    EXPECT_EQ(Piece(2)->renderMatrix, Piece(1)->renderMatrix);
}

TEST_F(BlockPlay, AResumedGameWhoseOnlyRoomIsTheDeadCentreEndsWithoutAnOffer) {
    // As saved while the centre was an ordinary cell.
    Resume(~Cells::Of(CENTRE), {"#"}, 2000);
    // The centre is the one free cell and is dead, so there is no move and the game is over on
    // opening. A score of 2000 is above the level that brings an offer, but the single cell of a
    // revive would not fit either.
    EXPECT_EQ(GameController::gameState, State::GameOver);
    Drive("wait 3\nabsent Revive");
    EXPECT_EQ(Game().remainRevive, GameDefine::MAX_REVIEW_DEFAULT);
}

// The same board and piece as in the test above; only the configured mode differs, and the free
// centre now counts as room.
TEST_F(BlockPlay, WithoutADeadCentreTheMiddleCellIsRoomForAMove) {
    Configure(R"({"DeadBlockMode": 2})");
    Resume(~Cells::Of(CENTRE), {"#"});
    EXPECT_EQ(GameController::gameState, State::Playing);
}

// The piece must fit the board under the starting config and no longer fit once the cheat has
// changed the rule.
struct RuleChange {
    const char* name;
    const char* config;
    Cells board;
    std::string_view piece;
    // The label of the entry to tap after Cheat, not an identifier.
    const char* cheat;
};

// GoogleTest finds this function by its name and argument type, and uses it to show the parameter
// in messages in place of the raw bytes of the struct.
void PrintTo(const RuleChange& change, std::ostream* out) {
    *out << change.name;
}

class BlockRuleChange : public BlockGameTest, public testing::WithParamInterface<RuleChange> {};

TEST_P(BlockRuleChange, ThatLeavesNoRoomEndsTheGameWithoutWaitingForATouch) {
    const RuleChange& change = GetParam();
    // The options and the config are set before Resume starts the game.
    options.production = false;
    Configure(change.config);
    Resume(change.board, {change.piece});
    // Proves that there was room before the cheat, so the end of the game below can only come from
    // the changed rule.
    ASSERT_EQ(GameController::gameState, State::Playing);
    Drive(fmt::format("tap Cheat\ntap {}", change.cheat));
    EXPECT_EQ(GameController::gameState, State::GameOver);
}

// In the first case the open cells are column 0, rows 0 to 2, and the dead centre: the lying "###"
// fits only when turned, until rotation is removed. In the second the centre is the single open
// cell, until it turns dead.
INSTANTIATE_TEST_SUITE_P(Cheats, BlockRuleChange,
                         testing::Values(RuleChange{"RotationOff", "{}",
                                                    ~(Cells::Of({0, 0}) | Cells::Of({0, 1}) | Cells::Of({0, 2}) |
                                                      Cells::Of(CENTRE)),
                                                    "###", "Remove Rotate"},
                                         RuleChange{"DeadCentreBack", R"({"DeadBlockMode": 2})", ~Cells::Of(CENTRE),
                                                    "#", "Add Dead Block"}));

TEST_F(BlockPlay, AfterARestartPlayBeginsWhenTheLayoutStands) {
    Resume(BYSTANDER, {SQUARE}, 40);
    // Stops 0.7 seconds into the restart. The score is zero by then, but the layout is not
    // standing yet, so a piece must not be lifted.
    Drive("tap Settings\nwait 1\ntap Restart\nwait 0.7");
    Hold(1);
    EXPECT_FALSE(Game().objectToDrag);
    EXPECT_EQ(Game().pointsScored, 0);

    Drive("up\nwait 1");
    // Twenty cells or more tell a laid-out board from the single bystander that was there before
    // the restart.
    EXPECT_GE(Occupied().Count(), 20);
    EXPECT_FALSE(Occupied().Has(CENTRE));
    EXPECT_TRUE(Game().TakesTouches());
}

/// Whether the pieces go onto the board whole, in some order and turn, with lines and rings clearing as in play.
bool GoOnWhole(const Field& field, const std::vector<Footprint>& pieces, bool canRotate) {
    // An empty tray always goes on. A last piece needs only a place, since nothing has to follow
    // it and the drop need not be played out.
    if (pieces.size() <= 1) return pieces.empty() || FitsAnywhere(field, pieces[0], canRotate);
    for (size_t index = 0; index < pieces.size(); ++index) {
        std::vector<Footprint> rest = pieces;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
        Footprint piece = pieces[index];
        // Without rotation the piece is tried only as it lies. With it, each round turns the piece
        // by a quarter, four in all.
        for (int turns = 0; turns < (canRotate ? 4 : 1); ++turns, piece = piece.Turned()) {
            for (const Vec2i place : FittingPlaces(field, piece).List()) {
                // Each try works on a copy, so a failed branch leaves the field as it was for the
                // next place.
                Field after = field;
                // The drop clears lines and rings, so a later piece may use room that an earlier
                // one opened. That is why the order of the pieces has to be searched too.
                Drop(after, piece, place);
                if (GoOnWhole(after, rest, canRotate)) return true;
            }
        }
    }
    // Reached only after each piece has been tried first in each turn and place, so a hopeless
    // tray costs far more time than one that succeeds early.
    return false;
}

TEST_F(BlockPlay, ARestartDealsItsFirstTrayForTheLayoutThatTheWaveUncovers) {
    // Each single piece must fit in all 200 restarts, but a tray that cannot go on as a whole is
    // tolerated twice.
    constexpr int RESTARTS = 200, MOST_STUCK = 2;
    Resume(BYSTANDER, {SQUARE});
    const bool canRotate = GameData::GetSharedGamedata().isCanRotate;
    const auto cover = Game().boardMono->FindChild("Grid/Overlay");
    std::vector<Cells> layouts;
    for (int index = 0; index < RESTART_LAYOUT_COUNT; ++index)
        layouts.push_back(RestartLayout(index) - Cells::Of(CENTRE));

    int stuck = 0;
    for (int seed = 1; seed <= RESTARTS; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before the restart makes a layout and its tray repeatable; the trace above names
        // the seed of a failure.
        engine::SeedRandom(seed);
        Game().RestartGame(false);
        Wait(0.6);
        ASSERT_TRUE(cover->IsActive());
        // The tray is already dealt here while the board is still empty. A deal that looked at the
        // visible board would pick pieces for the wrong cells.
        ASSERT_TRUE(Occupied().IsEmpty()) << "the layout stands only once the wave has passed";
        ASSERT_EQ(Game().BlockList->Pieces().size(), 3u);

        Wait(0.6);
        ASSERT_FALSE(cover->IsActive());
        ASSERT_EQ(GameController::gameState, State::Playing);
        const Field board = Game().boardMono->GetField();
        // The occupied cells must equal one of the known layouts, taken without the dead centre.
        ASSERT_THAT(layouts, testing::Contains(board.occupied));
        std::vector<Footprint> tray;
        for (const engine::Ref<Block>& piece : Game().BlockList->Pieces()) {
            EXPECT_TRUE(FitsAnywhere(board, piece->GetFootprint(), canRotate)) << piece->getPointScore() << " cells";
            tray.push_back(piece->GetFootprint());
        }
        // Counted and not failed at once, because this asks for more than the check in the loop:
        // pieces that fit one by one may still get in each other's way.
        if (!GoOnWhole(board, tray, canRotate)) ++stuck;
    }
    EXPECT_LE(stuck, MOST_STUCK);
}

TEST_F(BlockPlay, AJourneyRestartDealsTheLevelsOwnPiecesOntoItsBoardAtOnce) {
    const auto tray = [] {
        std::vector<Footprint> pieces;
        for (const engine::Ref<Block>& piece : Game().BlockList->Pieces()) pieces.push_back(piece->GetFootprint());
        return pieces;
    };
    Launch("journey-level");
    Wait(0.5);
    const Cells level = Occupied();
    const std::vector<Footprint> firstPieces = tray();
    ASSERT_FALSE(level.IsEmpty());

    // Restarting the level and going on to the next both have to bring back the same board and
    // pieces here. No wait follows the restart, so they must stand when the call returns; the
    // order of the tray may differ.
    for (const bool isNextLevel : {false, true}) {
        Game().RestartGame(isNextLevel);
        EXPECT_EQ(Occupied(), level);
        EXPECT_TRUE(std::ranges::is_permutation(tray(), firstPieces));
        EXPECT_EQ(GameController::gameState, State::Playing);
    }
}

TEST_F(BlockPlay, ANewBestIsAnnouncedOnceAGameAndNotInTheFirst) {
    Resume(BYSTANDER, {"#", "#", "#"});
    const auto& banners = Record(EventDispatch::ShowEffectHightScore);
    Drive("place 0 0 0");
    EXPECT_TRUE(banners.empty());

    // Ends the first game, after which a best exists to be beaten. The recording goes on from
    // before, so the single banner has to come from the second game.
    Game().GameOver();
    Drive("autoplay 3");
    EXPECT_EQ(banners.size(), 1u);
}

/// A finished game with a best of 1499, then the last move of a game worth 1500, which beats it and leaves no room.
class BlockBestAtTheEnd : public BlockGameTest {
protected:
    // The first game is played out in another launch and leaves the best of 1499. Recording starts
    // before the last move, so a banner raised by that drop would be caught as well.
    void SetUp() override {
        DriveAnotherLaunch("--open block-last-move", "autoplay until Play Again");
        Launch("block-last-move-revive");
        banners = &Record(EventDispatch::ShowEffectHightScore);
        Drive("place 0 0 1\nuntil Revive\nwait 1");
    }

    void WatchTheReviveVideo() { Drive("tap Revive\nwait 7\ntap Close Ad\nwait 1.5"); }

    // A pointer, because the recording begins in SetUp, when the members already exist.
    const std::vector<InfoEffect>* banners = nullptr;
};

TEST_F(BlockBestAtTheEnd, IsAnnouncedAtTheRevivedGamesFirstDropAndOnlyThere) {
    // The record is stored as soon as it is reached, although its banner has not been shown yet.
    ASSERT_EQ(GameData::GetSharedGamedata().bestScored, 1500);
    WatchTheReviveVideo();
    ASSERT_EQ(GameController::gameState, State::Playing);
    EXPECT_TRUE(banners->empty()) << "nothing was scored as play resumed";

    Drive("place 0 0 0\nwait 0.5");  // onto a taken cell, so the piece goes back to its slot
    EXPECT_EQ(Game().pointsScored, 1500);
    EXPECT_TRUE(banners->empty()) << "a piece put back is not a drop";

    // The single cell adds one point, 1501, and brings the banner that was held back. The diagonal
    // piece of three then makes 1504, a higher best again, yet the count of banners stays at one.
    Drive("place 0 1 0\nwait 0.5\nuntil New Best!");
    EXPECT_EQ(GameData::GetSharedGamedata().bestScored, 1501);
    Drive("place 1 1 2\nwait 3");
    EXPECT_EQ(Game().pointsScored, 1504);
    EXPECT_EQ(banners->size(), 1u);
}

TEST_F(BlockBestAtTheEnd, IsDroppedWhenTheRevivedGameHasNoRoomEither) {
    // Filled behind the offer, so that not even the single cell of the revive fits.
    Game().boardMono->InitBoard(BoardContent(BOARD_SIZE, BOARD_SIZE, TileData(1)));
    Game().boardMono->DrawBlockBoard();
    WatchTheReviveVideo();
    EXPECT_EQ(GameController::gameState, State::GameOver);

    // The failed revive leads to another offer. Declining it ends the game for good, and the
    // held-back banner must not appear on the way.
    Drive("until Revive\nwait 1\ntap No Thanks\nuntil Play Again\nwait 2");
    EXPECT_TRUE(banners->empty()) << "the game-over popup tells of the record instead";
}

TEST_F(BlockPlay, AResumedGameAboveTheStoredBestTellsOfItAtItsFirstDrop) {
    Boot();
    GameData& settings = GameData::GetSharedGamedata();
    // One finished game means that the saved one is not the first, which would stay without a
    // banner. The stored best of 10 lies below the saved score of 40.
    settings.amountGameOver = 1;
    settings.bestScored = 10;  // a best that was lost after the game was saved
    settings.Save();
    app::StageBlockGame(BYSTANDER, {"#", "#", "#"}, 40);
    // Recording starts before the launch, so a banner shown while the game opens would be noticed.
    const auto& banners = Record(EventDispatch::ShowEffectHightScore);
    Launch("block");
    Wait(0.7);
    ASSERT_EQ(GameController::gameState, State::Playing);
    EXPECT_TRUE(banners.empty()) << "opening a game is not a drop";

    Drive("place 0 0 0");
    EXPECT_EQ(banners.size(), 1u);
}

TEST_F(BlockPlay, ACrackedRockIsNotAGemOfTheSameNumber) {
    Launch("journey-level");
    Wait(0.5);
    const KeyValueClass target = UserProfileData::Ins().CurrentJourneyTarget.value().GemTargetList.at(0);
    Board& board = *Game().boardMono;
    // Fills the whole board with one kind of cracked item that carries the target's number, runs
    // the check and tells whether that number was entered in the list.
    const auto isCoveredBy = [&](TileType type) {
        TileData item(type, target.key);
        item.VaseStatus = CRACKED;
        board.InitBoard(BoardContent(BOARD_SIZE, BOARD_SIZE, item));
        board.DrawBlockBoard();
        board.CheckGemFullOnBoard();
        return std::ranges::count(Game().BlockList->GemFull, target.key) > 0;
    };
    // The rock comes first, so an entry made by the gem cannot be mistaken for one made by the
    // rock.
    EXPECT_FALSE(isCoveredBy(TileType::Rock));
    EXPECT_TRUE(isCoveredBy(TileType::Gem));
}

/// A piece with a gem at one end, turned by the player and then dropped, with rotation on or switched off.
class BlockLanding : public BlockGameTest, public testing::WithParamInterface<bool> {};

TEST_P(BlockLanding, ATurnedPieceLandsUprightAndKeepsItsTurnOnlyWhileRotationIsOff) {
    const bool canRotate = GetParam();
    // Folds a turn into the range from -180 to 180, so 359.995 becomes -0.005 and counts as
    // upright.
    const auto turn = [](const engine::Ref<engine::Node>& node) { return std::remainder(node->Rotation(), 360.0f); };
    Boot();
    app::StageBlockGame(BYSTANDER, {"##"});
    // The staged save is edited before the launch reads it: the first cell of the pair becomes a
    // gem.
    BlockData& staged = ProgressData::GetSharedProgressData().progressClassic->blockList.at(0);
    staged.matrix(0, 0) = GEM_CELL;
    staged.GemType = 0;
    Launch("block");
    Drive("wait 0.7\ntap Rotate 0\nwait 0.3");
    ASSERT_EQ(Piece(0)->rotateDegree, 90);
    // Kept before the drop, after which the piece is no longer in the tray. The rule is switched
    // only now, as the turn itself needs rotation to be on.
    const float pieceTurn = turn(Piece(0));
    Game().ChangeModeRotate(canRotate);

    Drive("place 0 2 2\nwait 0.3");
    // The pair was turned by 90 degrees, so it covers two rows of column 2 and not two columns.
    for (const Vec2i cell : {Vec2i{2, 2}, Vec2i{2, 3}}) {
        const engine::Ref<Tile> tile = Game().boardMono->matrixFill[cell];
        ASSERT_TRUE(tile) << cell.y;
        // The tile's node keeps the piece's turn only while rotation is off. The sprite inside it
        // must read as upright in either case.
        EXPECT_NEAR(turn(tile), canRotate ? 0 : pieceTurn, 0.01f) << cell.y;
        EXPECT_NEAR(turn(tile->GetSpriteTile()), 0, 0.01f) << "the face stays lit from above";
    }
    const engine::Ref<Tile> gem = Game().boardMono->matrixFill[{2, 2}];
    ASSERT_EQ(gem->tileType, TileType::Gem);
    EXPECT_NEAR(turn(gem->GetSpriteItem()), 0, 0.01f) << "the gem stands upright";
    // The item is checked again after its flight has begun, since the effect could give it back
    // the tile's turn.
    gem->EffectWinGem({});
    EXPECT_NEAR(turn(gem->GetSpriteItem()), 0, 0.01f) << "the gem sets off upright";
}

// Names the two runs Off and On, where the default would be their index.
INSTANTIATE_TEST_SUITE_P(Rotation, BlockLanding, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
