/*
 * Plays journey levels in the running game and checks what the board, the target counters and the
 * saved progress show afterwards. A journey test builds a LevelData, mostly from OneMoveLevel(),
 * installs it in the built-in levels, launches a prepared state and sends its moves as text to
 * Drive(). Shown() reads the counters and Profile() the progress. A level has to be installed
 * before Launch(), and a move has to wait until the intro is over. The last test turns to the
 * number game's Gem mode, which uses the same target bar.
 */
#include "blockpuzzle/play/game_controller.h"
#include "events/journey/journey_test.h"
#include "events/journey/play/target_bar_end_screen.h"
#include "events/journey/play/topbar_gem_mode.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class JourneyLevelTest : public JourneyTest {
protected:
    /// A gem, a cracked rock and a whole vase in the top row; the vase's column lacks only its bottom cell.
    /// The gem and the rock are both of kind 0.
    static LevelData MixedLevel(int gems) {
        // Eight of the nine lines are written, and a missing line reads as empty cells, so column
        // 0 is filled from row 0 to row 7 and lacks row 8. The rock's 10 in ColorMatrix means
        // state 1, cracked, and kind 0.
        LevelData level = OneMoveLevel();
        level.Target.GemTargetList = {{0, gems}};
        level.Target.VaseTarget = 1;
        level.Target.RockTargetList = {{0, 1}};
        level.MapMatrix = "3,2,4,1,1,1,1,1,0";
        level.ColorMatrix = "0,0,10,1,1,1,1,1,0";
        for (int row = 1; row < 8; ++row) {
            level.MapMatrix += row == 2 ? "\n1,0,0,1,0,0,0,0,0" : "\n1,0,0,0,0,0,0,0,0";
            level.ColorMatrix += "\n2,0,0,0,0,0,0,0,0";
        }
        return level;
    }

    // Installs the level before the launch that plays it, then sits out the intro, so that a
    // caller's next move reaches the board.
    void Enter(const LevelData& level) {
        UseEverywhere(level);
        Launch("journey-level");
        Wait(INTRO_SECONDS);
    }

    /// What the counters under a bar show: a number, or "done".
    template <class Bar>
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& slot : engine::FindComponent<Bar>()->template GetComponentsInChildren<GemUI>()) {
            shown.push_back(slot->tickDone()->IsActive() ? "done" : slot->gemAmount()->Text());
        }
        return shown;
    }
};

TEST_F(JourneyLevelTest, AnOpeningThatFitsNowhereLosesTheLevelAtOnce) {
    // A chequer has no two free cells side by side.
    LevelData level = OneMoveLevel();
    level.FirstBlockSpawn = {BIG_SQUARE, BIG_SQUARE, BIG_SQUARE};
    level.MapMatrix = level.ColorMatrix = "";
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const bool filled = (row + column) % 2 == 0;
            const char* separator = column == 0 ? (row == 0 ? "" : "\n") : ",";
            level.MapMatrix += separator + std::string(row + column == 0 ? "2" : filled ? "1" : "0");
            level.ColorMatrix += separator + std::string(filled ? "1" : "0");
        }
    }
    UseEverywhere(level);
    Launch("journey-level");
    Wait(1);
    EXPECT_EQ(GameController::gameState, GameController::GameState::GameOver);
    Drive("until So close!");
}

TEST_F(JourneyLevelTest, ItemsCrackThenCountAndAVaseCanWinTheLevel) {
    Enter(MixedLevel(1));
    EXPECT_THAT(Shown<TopbarGemMode>(), ElementsAre("1", "1", "1"));
    const auto bar = engine::FindComponent<TopbarGemMode>();
    // The gem and the rock share kind 0, so a lookup by kind alone would give slot 0. Type and
    // kind together lead to slot 2, behind the gem and the vase.
    EXPECT_EQ(bar->GetGemTarGetFromId(TileType::Rock, 0), bar->GetGemTarGetFromIndex(2)) << "not the gem of its index";

    // Column 8 of row 0 completes the top row. The gem and the cracked rock are collected, while
    // the whole vase takes its first hit and stays on the board as v.
    EXPECT_THAT(Drive("place 0 8 0\nwait 3\nstate"), HasSubstr("v........\n"));
    EXPECT_THAT(Shown<TopbarGemMode>(), ElementsAre("done", "1", "done"));
    EXPECT_EQ(Profile().journeyLevelToPlay, 1);

    Drive("place 1 0 8\nuntil Next Level");
    EXPECT_EQ(Profile().journeyLevelToPlay, 2);
    EXPECT_THAT(Shown<TargetBarEndScreen>(), ElementsAre("done", "done", "done"));
}

TEST_F(JourneyLevelTest, TheBarAsksForTheGemsOnTheBoardWhateverGemModeHasMovedOnTo) {
    UseEverywhere(OneMoveLevel());
    Profile().currentGemSpriteIndex = 3;  // as after a few wins in the number game's Gem mode
    Launch("journey-level");
    Drive("until Collect them all!");
    Wait(INTRO_SECONDS);

    const auto slot = engine::FindComponent<TopbarGemMode>()->GetGemTarGetFromIndex(0);
    EXPECT_EQ(slot->GetGemType(), 0);
    EXPECT_EQ(slot->gemImage()->GetSprite().Name(), "place_harbour/gem_0");
    Drive("place 0 8 0\nuntil Great job!");
    EXPECT_THAT(Shown<TopbarGemMode>(), ElementsAre("done"));
}

TEST_F(JourneyLevelTest, AVaseOnTwoClearedLinesBreaksInOneMoveAndTheWinIsRecordedOnce) {
    LevelData level = OneMoveLevel();
    level.Target.VaseTarget = 1;
    level.FirstBlockSpawn[0] = 39;  // two cells on a diagonal, which close the top row and the left column at once
    // The top row lacks column 1 and the left column lacks row 1, the two cells that the diagonal
    // covers. The vase in the corner lies on both lines, so it takes its two hits in one move.
    level.MapMatrix = "3,0,2,2,2,1,1,1,1\n0,0,0,0,0,0,0,0,1";
    level.ColorMatrix = "0,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0,0";
    for (int row = 2; row < 9; ++row) {
        level.MapMatrix += "\n1,0,0,0,0,0,0,0,0";
        level.ColorMatrix += "\n0,0,0,0,0,0,0,0,0";
    }
    Enter(level);

    Drive("place 0 0 0\nuntil Next Level\nwait 4\nabsent Great job!");
    EXPECT_EQ(Profile().journeyLevelToPlay, 2);
    EXPECT_EQ(engine::FindComponents<TargetBarEndScreen>().size(), 1u);
}

TEST_F(JourneyLevelTest, LeavingTheGameWhileTheLastGemFliesStillEndsInThePassPopup) {
    Enter(OneMoveLevel());

    Drive("place 0 8 0\nbackground\nforeground\nuntil Next Level\nwait 1\ntap Next Level");
    WinOneMoveLevel();
    EXPECT_EQ(Profile().journeyLevelToPlay, 3);
}

TEST_F(JourneyLevelTest, ARelaunchResumesWithTheSameBoardAndCounts) {
    InEarlierLaunch([&] {
        Enter(MixedLevel(3));
        Drive("place 0 8 0\nwait 3");
    });
    Enter(MixedLevel(3));

    EXPECT_THAT(Drive("state"), HasSubstr("v........\n#........\n#..#.....\n"));
    EXPECT_THAT(Shown<TopbarGemMode>(), ElementsAre("2", "1", "done"));
    // A done slot has never shown a number, so there is no label to count down from.
    const auto bar = engine::FindComponent<TopbarGemMode>();
    bar->UpdateTargetBar(TileType::Rock, 0, 1, 0);
    bar->UpdateTargetBar(TileType::Gem, 0, 1, 0);
    EXPECT_THAT(Shown<TopbarGemMode>(), ElementsAre("1", "1", "done"));
}

class JourneyStuckTest : public JourneyLevelTest, public testing::WithParamInterface<int> {};

TEST_P(JourneyStuckTest, HalfOfTheTargetsEarnsAReviveAndLessLosesTheLevel) {
    LevelData level = OneMoveLevel();
    level.Target.GemTargetList = {{0, 7}};
    level.FirstBlockSpawn = {SINGLE_CELL, BIG_SQUARE, BIG_SQUARE};
    // A cell is filled where row and column are both odd. Two neighbouring rows and two
    // neighbouring columns always cross in one such cell, so no square of two by two or larger
    // fits, but a single cell does. The level thus opens playable and is stuck after its first
    // piece.
    level.MapMatrix = "0,0,0,0,0,0,0,0,0";
    for (int row = 1; row < 9; ++row) level.MapMatrix += row % 2 ? "\n0,1,0,1,0,1,0,1,0" : "\n0,0,0,0,0,0,0,0,0";
    level.ColorMatrix = level.MapMatrix;
    Enter(level);
    Profile().TargetProgress->CollectGem(0, GetParam());

    Drive("place 0 0 0\nwait 6");

    // Half of 7 is 3.5, so 3 collected gems lose the level with 7 - 3 = 4 left to show, and 4 earn
    // the revive.
    const bool isLost = GetParam() < 4;
    EXPECT_EQ(Sees("CanvasGameOverUseHat"), !isLost);
    ASSERT_EQ(Sees("Play Again"), isLost);
    if (!isLost) return;
    EXPECT_THAT(Shown<TargetBarEndScreen>(), ElementsAre("4"));

    Drive("tap Play Again");
    Wait(INTRO_SECONDS + 1);
    EXPECT_THAT(Shown<TopbarGemMode>(), ElementsAre("7"));
    EXPECT_TRUE(GameController::instance->TakesTouches());
}

INSTANTIATE_TEST_SUITE_P(Collected, JourneyStuckTest, testing::Values(3, 4));

TEST_F(JourneyLevelTest, GemModeNumbersItsSlotsLikeTheNumberBoardsTiles) {
    Launch("number-gem");
    Profile().ForceGemAmount = {2, 0, 3};
    Profile().currentGemSpriteIndex = 3;
    Profile().CollectGem(2);
    const auto bar = engine::FindComponent<TopbarGemMode>(engine::Search::IncludeInactive);
    // The slots are laid out again from the profile as just changed. With index 3 and four
    // sprites, kind 0 shows (0 + 3) % 4 = 3 and kind 2 shows (2 + 3) % 4 = 1. Kind 1 has an amount
    // of 0 and gets no slot, so sprite 0 is not found. One of the three gems of kind 2 is
    // collected, which leaves 2.
    bar->TopBar();

    EXPECT_EQ(bar->GetGemImg(3), bar->GetGemTarGetFromIndex(0)->gemImage());
    EXPECT_EQ(bar->GetGemImg(1), bar->GetGemTarGetFromIndex(1)->gemImage()) << "kind 2 wraps round the set of four";
    EXPECT_FALSE(bar->GetGemImg(0));
    EXPECT_EQ(bar->GetGemTarGetFromIndex(1)->gemAmount()->Text(), "2");
}

}  // namespace
