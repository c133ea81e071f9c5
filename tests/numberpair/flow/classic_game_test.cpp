/*
 * Drives the whole game through its classic mode and checks what the player would see: scores,
 * boosters, hints, saves, losses and new records. A test first opens a destination, then usually
 * puts a board of its own in play with Resume, sends taps and waits through Drive, and reads
 * visible labels, counters or the board back. Resume saves the game and loads it again, so profile
 * values and counters that a case depends on are set before it. Waits are part of the scripts
 * because a pair, an Add or a dialog takes time to resolve.
 */
#include "numberpair/flow/dialogs/dialog_game_over.h"
#include "numberpair/flow/number_game_test.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "services/ads/ad_modes.h"
#include "toolkit/util/game_utils.h"

namespace {

using ClassicGame = NumberGameTest;

// Takes the node's world position back through the main camera's view, which gives the coordinates
// that a tap needs.
Vec2 ScreenPlaceOf(const engine::Ref<engine::Node>& node) {
    return render::Camera::MainView().Inverse() * node->Position();
}

TEST_F(ClassicGame, ContinueDealsANewProfileItsFirstBoard) {
    Open("home");
    Drive("tap Continue Button\nuntil Stage: 1\nabsent Play Button");
    EXPECT_EQ(NumbersInPlay(), 27);
    EXPECT_EQ(Reads("Add Count"), "5");
}

TEST_F(ClassicGame, ASaveThatMakesNoSenseIsNoSave) {
    Open("home");
    // In turn a text cut short, valid JSON of the wrong kind, and an object whose cell has a
    // letter for its x. Each must lead to a fresh deal of 27 numbers, not to an empty or
    // half-loaded board.
    for (const char* save : {"[1, 2", "7", R"({"board": [{"x": "a"}], "NumAdd": 1})"}) {
        SaveUtils::SaveGame(Profile().SaveGameBoard, "GameData_None", save);
        Drive("wait 0.5\ntap Continue Button\nuntil Stage: 1");
        EXPECT_EQ(NumbersInPlay(), 27) << save;
        EXPECT_EQ(Reads("Add Count"), "5") << save;
        Drive("tap Back\nuntil Play Button");
    }
}

TEST_F(ClassicGame, PairsLinesAndStagesScore) {
    Open("number-classic");
    Resume({
        "11.2..2.3",
        "7..4....6",
    });
    const std::pair<const char*, const char*> moves[] = {
        {"pair 0 0 1 0", "1"},    // touching
        {"pair 3 0 6 0", "5"},    // distant
        {"pair 8 0 0 1", "17"},   // around the end, and a line
        {"pair 3 0 8 0", "181"},  // distant, a line and the stage
    };
    for (const auto& [move, score] : moves) {
        Drive(std::string(move) + "\nwait 1.5");
        EXPECT_EQ(Reads("Score"), score) << move;
    }
    EXPECT_EQ(Reads("Stage"), "Stage: 2");
    EXPECT_EQ(NumbersInPlay(), 27);
    EXPECT_EQ(Sent("Complete_Stage"), 1);

    // The score carries over into stage 2, where a touching pair counts 2 instead of 1: 181 + 2 =
    // 183.
    Resume({"1134_____", "88_______"});
    Drive("pair 0 0 1 0\nwait 0.5");
    EXPECT_EQ(Reads("Score"), "183");
}

TEST_F(ClassicGame, ARefusedPairShakesOnlyWhatIsInItsWay) {
    Open("number-classic");
    // The two 1s at 0 and 2 match, but the 2 at index 1 stands between them, so that one alone may
    // move.
    Resume({"1213344__"});
    Drive("pair 0 0 2 0");

    std::set<int> shaken;
    const auto numberAt = [](int x) { return Page().BoardUI()->DynamicBoard().Get(x, 0)->obj->NumberRenderer(); };
    for (int frame = 0; frame < 10; ++frame) {
        // Only indices 0 to 6 hold numbers; the last two cells of the row are empty.
        for (int x = 0; x < 7; ++x) {
            if (numberAt(x)->LocalPosition() != ZqBoardItemObject::POS_TEXT_NUMBER) shaken.insert(x);
        }
        Hands().Frame();
    }
    EXPECT_EQ(shaken, std::set{1});

    Wait(0.3);
    EXPECT_TRUE(Page().BoardLogic.tilesOnHighlight.empty());
    Drive("pair 1 0 3 0");  // no match: the second pick begins the next try
    // The 3 at index 3 is still picked from the failed try, so one tap on the 3 beside it
    // completes a pair.
    Hands().Tap(ScreenPlaceOf(numberAt(4)));
    EXPECT_EQ(Board(), Picture{"121..44__"});
}

TEST_F(ClassicGame, AnAddIsKeptAcrossABlockGameAndARelaunch) {
    Open("number-classic");
    const auto numbers = [] {
        std::string left;
        for (const std::string& line : Board()) std::ranges::copy_if(line, std::back_inserter(left), ::isdigit);
        return left;
    };
    Drive("autoplay 1\nwait 0.5");
    const std::string left = numbers();
    // A new deal has 27 numbers and one pair takes two of them away.
    ASSERT_EQ(left.size(), 25u);

    Drive("tap Add\nwait 2.5");
    EXPECT_EQ(numbers(), left + left);
    EXPECT_EQ(Reads("Add Count"), "4");

    // This state must come back unchanged after a block game has been played and the program
    // started again, so neither may write over the classic save.
    const std::string state = Drive("autoplay 1\nwait 1\nstate");
    Drive("tap Back\nwait 0.5\ntap Play Button\nwait 3\nautoplay 2");
    Quit();
    EXPECT_EQ(DriveAnotherLaunch("--open home", "tap Continue Button\nwait 1\nstate"), state);
}

TEST_F(ClassicGame, HintsAreEarnedByVideoAndSpentOncePerPair) {
    Open("number-classic");
    Wait(3);
    EXPECT_EQ(Reads("Hint Count"), "+3");
    Drive("tap Hint\nuntil Close Ad\nwait 5.5\ntap Close Ad\nwait 0.5");
    EXPECT_EQ(Reads("Hint Count"), "3");
    EXPECT_TRUE(Page().BoardUI()->hintHighlightTiles().empty());

    // The hint is asked for twice while the same pair is marked, and the count falls only from 3
    // to 2. The pair played below ends that hint, so the next one costs again.
    Drive("tap Hint\nuntil A hint marks a pair\nwait 0.5\ntap closeBtn\nwait 0.5\ntap Hint\nwait 0.5");
    EXPECT_EQ(Reads("Hint Count"), "2");
    EXPECT_EQ(Page().BoardUI()->hintHighlightTiles().size(), 2u);

    Drive("autoplay 1\nwait 1\ntap Hint\nwait 0.5\nabsent A hint marks a pair");
    EXPECT_EQ(Reads("Hint Count"), "1");
}

TEST_F(ClassicGame, NoBoosterActsWhileAPairIsResolving) {
    Open("number-classic");
    Resume({"11.......", "23445____"});
    // Add is tapped while the pair of 1s is still being cleared. Had it acted, the numbers left
    // would stand on the board twice and the count would be 4.
    Drive("pair 0 0 1 0\ntap Add\nwait 2");
    EXPECT_EQ(Board(), Picture{"23445____"});
    EXPECT_EQ(Reads("Add Count"), "5");
}

TEST_F(ClassicGame, GoingHomeInAHurryLosesNoPoints) {
    Open("number-classic");
    Resume({"11.......", "23445____"});
    Drive("pair 0 0 1 0\ntap Back\nwait 2");
    // One point for the touching pair and ten for its line, kept although the page is left before
    // they have resolved.
    EXPECT_EQ(Counters().ClassicCurrentScore, 11);
}

TEST_F(ClassicGame, ALossClosesTheSettingsThatWereOpenedJustBeforeIt) {
    Open("number-classic");
    Resume({"99123____"}, 0);
    // Once the 9s are gone, 1, 2 and 3 hold no equal numbers and no two that make ten, and with no
    // Add left the game is lost while the settings are opening.
    Drive("pair 0 0 1 0\ntap Settings\nuntil How to play\nuntil Play Again\nabsent How to play");
}

TEST_F(ClassicGame, AStuckPlayerIsLedToAdd) {
    Open("number-classic");
    Counters().NumHints = 1;
    Profile().FirstUserBooster.fill(false);
    Resume({"99123____"});
    Drive("pair 0 0 1 0\nwait 2.5\nabsent Hand\nwait 1.5\ntap Hint\nuntil No pairs are left\nwait 2");
    EXPECT_NEAR(Page().InGameHUD->HandHint()->Position().x,
                Page().InGameHUD->GetBoosterButton(Booster::Add)->Position().x, 0.01);
    // A hint asked for when no pair exists is not spent.
    EXPECT_EQ(Counters().NumHints, 1);
    Drive("tap Add\nwait 2.5\nabsent No pairs are left");

    Profile().checkHandHint = 2;
    Resume({"99123____"});
    Drive("pair 0 0 1 0\nwait 4.5\nabsent Stuck?\nabsent Hand\nuntil Stuck?\ntap Add\nwait 2.5\nabsent Stuck?");
}

TEST_F(ClassicGame, OnlyTheLongestPeriodBeatenIsAnnounced) {
    Open("number-classic");
    // The first pair brings 4 points, which beats the three bests of 2 but not the 5, so only the
    // month is announced. The second makes 8, which beats the 5 and leaves the 100.
    Profile().Score = {2, 2, 2, 5, 100};
    Profile().CurrentGoalScoreType = ScoreType::Month;
    Resume({"1.12.2344"});

    Drive("pair 0 0 2 0\nuntil Best of the month!\nwait 3\nabsent Best of the week!");
    EXPECT_EQ(Reads("Period"), "THIS YEAR");
    EXPECT_EQ(Reads("Best Score"), "5");
    Drive("pair 3 0 5 0\nuntil Best of the year!");
    EXPECT_EQ(Profile().Score, (std::array{8, 8, 8, 8, 100}));
}

TEST_F(ClassicGame, TheLastAddEndsTheGameOnceAndRetryStartsAfresh) {
    Open("number-classic");
    Profile().SetStage(GameMode::Classic, 7);
    Counters().ClassicCurrentScore = 900;
    // The second round shows that the retry cleared the score: it ends with 0, not 900, and one
    // more end has been sent, not two.
    for (const int losses : {1, 2}) {
        Resume(DEAD_END, 1);
        Drive("tap Add\nwait 2.5");

        // The buttons are there, but neither to be seen nor pressed.
        const auto dialog = engine::FindComponent<DialogGameOver>();
        ASSERT_TRUE(dialog);
        Drive("absent Play again");
        Hands().Tap(ScreenPlaceOf(dialog->FindChild("Result/Panel/Summary/Play Again")));

        Drive("until Play again\nwait 1");
        EXPECT_EQ(Reads("Final Score"), losses == 1 ? "900" : "0");
        EXPECT_EQ(Sent("classic_end"), losses);

        Drive("tap Play Again\nwait 1\nabsent Play again");
        EXPECT_EQ(Drive("state").substr(0, 23), "score 0\nstage 1\nadds 5\n");
        EXPECT_EQ(NumbersInPlay(), 27);
    }
}

TEST_F(ClassicGame, SupportGivesAStageAndAScoreBackOnce) {
    std::filesystem::create_directories(options.dataDir);
    options.configFile = options.dataDir / "config.json";
    platform::WriteFile(options.configFile, R"({"SupportStageClassic": {"Users": [
        {"UDID": "unlucky", "UserPseudoID": "", "Stage": 7, "Score": 900, "Version": 1}]}})");
    Boot();
    platform::prefs::SetString("user_id_ml", "unlucky");
    Open("number-classic");

    // The first retry after a loss gives the stage and score of the configured user back, and the
    // second starts from nothing, so the gift is used up.
    for (const std::string expected : {"score 900\nstage 7\n", "score 0\nstage 1\n"}) {
        Lose();
        EXPECT_EQ(Drive("tap Play Again\nwait 0.5\nstate").substr(0, expected.size()), expected);
    }
}

TEST_F(ClassicGame, AnAllTimeBestIsHonouredAndHomeLeavesANewGameWaiting) {
    Open("number-classic");
    Lose();
    Drive("until New record\ntap Go Home\nuntil Play Button\nabsent Stage: 1\nwait 0.5\ntap Continue Button\nwait 0.5");
    EXPECT_EQ(Reads("Score"), "0");
    // The lost game scored a single touching pair, so the new record is 1.
    EXPECT_EQ(Reads("Best Score"), "1");
    EXPECT_EQ(NumbersInPlay(), 27);
}

TEST_F(ClassicGame, EveryInterstitialOfALostGameSaysWhereItLeads) {
    Open("number-classic");
    std::vector<std::pair<std::string, GameUtils::Heading>> asked;
    GameUtils::SetInterstitials({
        .canShow = [] { return true; },
        .show =
            [&](engine::Owner, auto onComplete, const std::string& reason, GameUtils::Heading heading) {
                asked.emplace_back(reason, std::move(heading));
                // Answers that no ad was completed; the way home must go on all the same.
                onComplete(false);
            },
    });
    Lose();
    Drive("until New record\ntap Go Home\nuntil Play Button");

    const GameUtils::Heading intoPairs = {AdModes::NUMBER_PAIRS};
    EXPECT_EQ(asked,
              (std::vector<std::pair<std::string, GameUtils::Heading>>{{"before show lose classic ", intoPairs},
                                                                       {"show ads inter before show popup", intoPairs},
                                                                       {"back from lose classic", AdModes::NO_MODE}}));
}

}  // namespace
