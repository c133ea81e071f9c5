/*
 * Plays both tutorial stages the way a user would and watches what the host is told through four
 * static callbacks. Most tests open a stage with callbacks that take notes, tap cells or drive the
 * skip dialog, and then compare the notes, the written sum and the glow. Waits are part of the
 * checks, since sums, strokes and endings arrive on delays. Stage one is read through its page and
 * stage two through its board, and each exists while its own scene is loaded.
 */
#include "app/scenes/scenes.h"
#include "platform/files.h"
#include "playable/gravlin_tutorial_service.h"
#include "playable/tutorial/playable_game_stage_one.h"
#include "playable/tutorial/playable_game_stage_two.h"
#include "playable_test.h"

namespace {

using Service = GravlinTutorialService;
using Calls = std::vector<std::string>;

class PlayableTutorial : public PlayableTest {
protected:
    /// With callbacks that only take note, in place of the host's.
    void Open(const std::string& destination) {
        // The launch comes first because it sets the host's callbacks, which would replace any set
        // earlier.
        Launch(destination);
        Service::EndStageOneCallback = [this] { calls.push_back("end one"); };
        Service::EndStageTwoCallback = [this] { calls.push_back("end two"); };
        Service::SkipStageOneCallback = [this] { calls.push_back("skip one"); };
        Service::SkipStageTwoCallback = [this] { calls.push_back("skip two"); };
        Wait(0.3);
    }

    static auto& Page() { return PlayableGameStageOne::Ins->ListPlayableBlockStageOne; }
    static auto& Board() { return PlayableGameStageTwo::Ins->ListPlayableBlock; }

    // Joins the pieces that are present and scaled above half, in reading order. Hidden pieces
    // leave no gap, so a matching pair reads "2 = 2" with two of the five missing.
    static std::string ShownSum() {
        std::vector<std::string> shown;
        for (const char* name : {"First Number", "Operator", "Second Number", "Equals", "Total"}) {
            const auto piece = engine::FindObject(name);
            if (piece && piece->Scale().x > 0.5f) shown.push_back(piece->RequireComponent<ui::Label>()->Text());
        }
        return fmt::to_string(fmt::join(shown, " "));
    }

    // A cell counts as crossed out when some point of a drawn line passes within 0.4 of its
    // centre. This looks at stage one's page, so it cannot be used for stage two.
    static bool IsCrossedOut(Vec2i place) {
        return std::ranges::any_of(engine::FindComponents<DrawLineComponent>(), [=](const auto& scribble) {
            const std::vector<Vec2>& points = scribble->template RequireComponent<render::Polyline>()->points;
            return std::ranges::any_of(points,
                                       [=](Vec2 at) { return glm::distance(at, Page()[place]->Position()) < 0.4f; });
        });
    }

    Calls calls;
};

TEST_F(PlayableTutorial, StageOneWritesAndCrossesOutItsThreeSums) {
    struct Sum {
        playable::Step cells;
        const char* text;
    };
    // The first two pairs add up to ten, and the third is a pair of equal numbers.
    const Sum sums[] = {
        {{{{1, 3}, {1, 2}}}, "3 + 7 = 10"}, {{{{2, 2}, {3, 2}}}, "4 + 6 = 10"}, {{{{3, 4}, {3, 3}}}, "2 = 2"}};

    Open("playable-tutorial");
    EXPECT_TRUE(Hand());
    EXPECT_FALSE(Answers(Page()(1, 3)));  // already circled
    EXPECT_FALSE(Answers(Page()(2, 2)));
    for (const auto& [cells, text] : sums) {
        for (const Vec2i place : cells) Tap(Page()[place]);
        EXPECT_FALSE(Hand());
        // By 2.27 seconds after the taps the sum is fully written and nothing is crossed out. At
        // 3.72 seconds the sum is gone and both cells are struck through.
        Wait(2.27);
        EXPECT_EQ(ShownSum(), text);
        EXPECT_FALSE(IsCrossedOut(cells[0]));
        Wait(1.45);
        EXPECT_EQ(ShownSum(), "");
        EXPECT_TRUE(IsCrossedOut(cells[0]) && IsCrossedOut(cells[1]));
    }
    EXPECT_TRUE(calls.empty());
    // The end is reported with a further delay, between 3.72 and 4.82 seconds after the last tap.
    Wait(1.1);
    EXPECT_EQ(calls, Calls{"end one"});
    // Ending the stage again must not tell the host a second time.
    Service::instance()->EndTutorialStageOne();
    EXPECT_EQ(calls, Calls{"end one"});
}

TEST_F(PlayableTutorial, StageTwoEndsAfterItsFivePairs) {
    // Places are those on the board after the earlier pairs have gone. Within a pair, the cells
    // follow the table's order, because the glow is compared as a list.
    const playable::Step pairs[] = {
        {{{3, 8}, {4, 8}}}, {{{4, 7}, {5, 6}}}, {{{5, 5}, {5, 7}}}, {{{0, 4}, {0, 5}}}, {{{1, 4}, {7, 5}}}};

    Open("playable-stage-two");
    EXPECT_EQ(Board()(0, 0)->Number, 3);
    EXPECT_EQ(Board()(7, 11)->Number, 6);
    EXPECT_FALSE(Answers(Board()(0, 0)));
    for (const auto& [first, second] : pairs) {
        EXPECT_EQ(Glowing(Board()), (std::vector{first, second}));
        // Composed before the taps, while both cells still hold their numbers.
        const std::string sum = fmt::format("{} + {} = 10", Board()[first]->Number, Board()[second]->Number);
        EXPECT_TRUE(Answers(Board()[first]));
        // A picked cell stays silent here when tapped again, unlike in the ad. The check also
        // clears the noted sounds, so the count below covers just the tap on the second cell.
        EXPECT_FALSE(Answers(Board()[first]));
        Tap(Board()[second]);
        EXPECT_EQ(std::ranges::count(sounds, "PairClear"), 1);
        Wait(0.25);
        EXPECT_EQ(ShownSum(), sum);
        Wait(0.4);
    }
    // The board starts with 8 * 12 = 96 cells, and five pairs remove ten.
    EXPECT_EQ(CountOf(Board()), 86);
    EXPECT_TRUE(calls.empty());

    // Skipping after the last pair must neither ask nor report: the host hears of the end alone.
    Drive("tap Skip Button\nwait 1.5\nabsent Skip the tutorial?");
    EXPECT_EQ(calls, Calls{"end two"});
}

TEST_F(PlayableTutorial, AQuickPlayerKeepsOneHandOnTheOtherCellAndThenNone) {
    Open("playable-stage-two");
    Tap(Board()(4, 8));
    // Looks six times over three seconds, so a hand that wandered back to the picked cell would be
    // caught.
    for (int look = 0; look < 6; ++look) {
        Wait(0.5);
        EXPECT_EQ(Hand()->Position(), Board()(3, 8)->Position());
    }

    // Starts the stage afresh, this time with both cells tapped almost at once. No hand may turn
    // up afterwards.
    scenes::Load(Service::SCENE_NAME);
    Wait(0.1);
    Tap(Board()(3, 8));
    Tap(Board()(4, 8));
    Wait(1.5);
    EXPECT_FALSE(Hand());
}

TEST_F(PlayableTutorial, SkippingAsksFirstAndTellsTheHostOnce) {
    Open("playable-tutorial");
    Drive("tap Skip Button\nwait 0.4\nuntil Skip the tutorial?");
    // An open question has to shield the page beneath it from taps.
    EXPECT_FALSE(Answers(Page()(1, 2)));
    Drive("tap Continue");
    EXPECT_FALSE(Answers(Page()(1, 2)));  // still fading out
    Wait(0.6);
    EXPECT_TRUE(Answers(Page()(1, 2)));
    EXPECT_TRUE(calls.empty());

    const std::string skip = "tap Skip Button\nwait 0.4\ntap Yes\nwait 0.6\n";
    // Goes through the whole skip twice, yet the host may be told once.
    Drive(skip + skip);
    EXPECT_EQ(calls, Calls{"skip one"});

    Service::instance()->ShowTutorialStageTwo();
    // The stage still reads as One straight after the call, but the skip that follows is reported
    // as stage two's.
    EXPECT_EQ(Service::CurrentStage, StageGame::One);
    Drive(skip + skip);
    EXPECT_EQ(calls, (Calls{"skip one", "skip two"}));
}

TEST_F(PlayableTutorial, ItsDelayedStepsEndWithTheScene) {
    Open("playable-tutorial");
    // Set after opening, which would overwrite it. The skip now leaves for another scene while
    // stage one still has steps pending.
    Service::SkipStageOneCallback = [] { scenes::Load(app::GALLERY_SCENE); };
    Tap(Page()(1, 2));
    Drive("wait 2.8\ntap Skip Button\nwait 0.4\ntap Yes");  // within the wait for the second step
    // From here on, any sound would come from a delayed step that outlived its scene.
    sounds.clear();
    Wait(2);
    EXPECT_FALSE(PlayableGameStageOne::Ins);
    EXPECT_TRUE(sounds.empty());

    Service::instance()->ShowTutorialStageTwo();
    Drive("until Tap the two glowing numbers\nabsent Circle the pairs");
}

TEST_F(PlayableTutorial, TheRemoteFlagTakesTheSkipAway) {
    // The path and the file must be in place before the launch. A true value removes the skip from
    // both stages; the tutorial itself still runs.
    options.configFile = std::filesystem::path(options.dataDir) / "config.json";
    std::filesystem::create_directories(options.dataDir);
    platform::WriteFile(options.configFile, R"({"SkipFirstTutorial": true})");
    Open("playable-tutorial");
    Drive("until Circle the pairs\nabsent Skip");
    Service::instance()->ShowTutorialStageTwo();
    Drive("until Tap the two glowing numbers\nabsent Skip");
}

TEST_F(PlayableTutorial, TheHostEndsTheProgramOnASkip) {
    // Launches directly to keep the host's own callbacks, which the note-taking ones would
    // replace. Merely opening the question must not quit; the answer does.
    Launch("playable-tutorial");
    Drive("tap Skip Button\nwait 0.4");
    EXPECT_FALSE(engine::Loop().quitRequested);
    Drive("tap Yes");
    EXPECT_TRUE(engine::Loop().quitRequested);
}

}  // namespace
