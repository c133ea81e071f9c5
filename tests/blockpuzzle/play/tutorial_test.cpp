/*
 * Plays the tutorial through under each remote setting of the dead centre and of rotation, and
 * follows it into the real game. A second suite empties the tray by a cheat while a step is still
 * starting. Both steer the game by Drive scripts and then look at the controllers.
 */
#include "blockpuzzle/play/block_game_fixture.h"
#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "data/user_profile_data.h"
#include "support/platform_doubles.h"

namespace {

struct Setting {
    const char* name;
    int deadBlockMode;
    bool canRotate;
    int moves;
};

// GoogleTest finds this by its name and prints the setting's name in failures instead of its raw
// bytes.
void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

class BlockTutorial : public BlockGameTest, public testing::WithParamInterface<Setting> {};

TEST_P(BlockTutorial, PlaysToItsEndAndOnIntoAGame) {
    const Setting& setting = GetParam();
    // Doubled braces come out as single ones, giving for example {"DeadBlockMode": 0,
    // "IsCanRotate": true}.
    Configure(fmt::format(R"({{"DeadBlockMode": {}, "IsCanRotate": {}}})", setting.deadBlockMode, setting.canRotate));
    Boot();
    const auto& analytics = platform::Analytics::Install<FakeAnalytics>();
    Launch("block-tutorial");

    // One row too low, it fits and would clear two lines.
    Drive("until on the line\nplace 1 3 1\nwait 1.2");
    EXPECT_EQ(TutorialController::Instance->stepTutorial, 0);
    EXPECT_EQ(Occupied().Count(), 24);

    // Stops one move short of the end, to show that the tutorial does not finish early.
    Drive(fmt::format("autoplay {}\nwait 1.2", setting.moves - 1));
    EXPECT_TRUE(Game().isTutorial);
    Drive("autoplay 1\nwait 1.2");
    EXPECT_FALSE(UserProfileData::Ins().firstTutorial);
    EXPECT_EQ(Game().pointsScored, 0);
    EXPECT_TRUE(Occupied().IsEmpty());

    // This move is already part of the real game, so it scores.
    Drive("autoplay 1\nabsent the block\nabsent anywhere");
    EXPECT_GT(Game().pointsScored, 0);
    EXPECT_EQ(std::ranges::count(analytics.Names(), "tutorial_complete"), 1);
}

// An unknown mode such as 7 takes as many moves as mode 0.
INSTANTIATE_TEST_SUITE_P(Modes, BlockTutorial,
                         testing::Values(Setting{"DeadCentre", 0, true, 6}, Setting{"CentreCounts", 1, true, 8},
                                         Setting{"NoDeadCentre", 2, true, 5}, Setting{"NoRotation", 0, false, 5},
                                         Setting{"UnknownMode", 7, true, 6}));

class BlockTutorialCheat : public BlockGameTest, public testing::WithParamInterface<const char*> {};

// The step's waits hold its piece, which these take from the tray.
TEST_P(BlockTutorialCheat, ThatEmptiesTheTrayAtTheStartOfAStepEndsTheStepFirst) {
    // Set before the launch, as the cheats are not offered in production.
    options.production = false;
    Launch("block-tutorial");
    Drive(fmt::format("tap Cheat\ntap {}\nwait 1.5\nabsent on the line", GetParam()));
    EXPECT_TRUE(Game().BlockList->Pieces().empty());
}

INSTANTIATE_TEST_SUITE_P(Cheats, BlockTutorialCheat, testing::Values("Pass Journey", "Game Over"),
                         [](const auto& cheat) {
                             // GoogleTest allows no spaces in test names, so "Pass Journey"
                             // becomes "PassJourney".
                             std::string name = cheat.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
