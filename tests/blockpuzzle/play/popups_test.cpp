/*
 * Opens the block game in named situations and walks through its popups: pause, game over, the
 * revive offer, rating and the end of a level. Scripts tap the controls by their labels and wait
 * for texts, and the tests then read the controller's state, the stored data and the sounds or
 * pulses collected so far. Time matters throughout, since a popup that animates, counts down or
 * waits for an ad must neither take a tap meant for something else nor finish a game twice.
 * Doubles for the connection and the store review are installed before the tap that uses them.
 */
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/popups/canvas_game_over_continue.h"
#include "blockpuzzle/play/popups/canvas_pause.h"
#include "blockpuzzle/play/popups/canvas_rating.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/services/audio_manager.h"
#include "blockpuzzle/rules/board.h"
#include "data/user_profile_data.h"
#include "events/journey/play/journey_logic_controller.h"
#include "platform/http.h"
#include "presentation_fixture.h"
#include "toolkit/audio/sound_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using BlockPopups = PresentationTest;

// The count outlives a single game, so tests that lose several games compare it with an earlier
// reading.
int GamesOver() {
    return GameData::GetSharedGamedata().amountGameOver;
}

TEST_F(BlockPopups, PauseClosedInAnyFrameOfItsPopInLeavesTheGameRunning) {
    Open("block");
    // Closes the popup after 0 to 27 frames, a new pause each time. The panel may still be popping
    // in, and an animation that went on after the close could leave the game paused.
    for (int frames = 0; frames < 28; ++frames) {
        Game().PauseGame();
        ASSERT_EQ(GameController::gameState, State::Pause);
        for (int frame = 0; frame < frames; ++frame) Hands().Frame();
        engine::FindComponent<CanvasPause>()->HidePanelMain();
        Wait(0.1);
        ASSERT_EQ(GameController::gameState, State::Playing) << "closed after " << frames << " frames";
    }
}

TEST_F(BlockPopups, PauseSwitchesActAtOnceAndAreStored) {
    Open("block-pause");
    EXPECT_FALSE(AudioManager::AudioSourceBackground()->IsPlaying());
    // Taking the pulses also empties the list, so those from opening the popup do not count below.
    TakePulses();

    Drive("tap Music Switch\ntap Sound Switch\ntap Vibration Switch");
    EXPECT_TRUE(AudioManager::AudioSourceBackground()->IsPlaying());
    EXPECT_THAT(TakePulses(), ElementsAre());
    // Loaded afresh and not taken from the shared object, which proves that the switches were
    // written to storage.
    const GameData stored = GameData::Load();
    EXPECT_TRUE(stored.isSoundOff && stored.isVibrationOff && !stored.isMusicOff);

    Drive("tap Music Switch\ntap Vibration Switch");
    EXPECT_FALSE(AudioManager::AudioSourceBackground()->IsPlaying());
    // Switching vibration on answers with one pulse, so the player feels it at once. Switching it
    // off, above, gave none.
    EXPECT_THAT(TakePulses(), ElementsAre(platform::Haptic::MediumImpact));
}

TEST_F(BlockPopups, RestartFromPauseShowsZeroEvenWhileTheScoreIsCounting) {
    Open("block");
    Game().pointsScored = 777;
    // Starts the count towards 777. The restart follows at once, and a count still running must
    // not write over the zero.
    Game().UpdatePointsScoredText(true);
    Drive("tap Settings\ntap Restart\nwait 2\nabsent Paused");
    EXPECT_EQ(engine::FindObject("Score")->RequireComponent<ui::Label>()->Text(), "0");
    EXPECT_TRUE(Game().TakesTouches());
}

TEST_F(BlockPopups, GameOverCountsUpAndOffersAnotherGame) {
    Open("block-game-over", 0.5);
    EXPECT_FALSE(Shows("Play Again"));
    // The two numbers have to appear in this order, and only then is Play Again tapped.
    Drive("until 1260\nuntil 4820\nabsent New Best!\nwait 1\ntap Play Again\nwait 2\nabsent Game Over");
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"SOUND_COUNTING", "SOUND_COUNTING_SUCCESS"}));
    EXPECT_EQ(Game().NumPlayAgain, 1);
    EXPECT_TRUE(Game().TakesTouches());
}

TEST_F(BlockPopups, LeavingDuringTheCountUpStopsItsSound) {
    Open("block-new-best", 1);
    ASSERT_TRUE(SoundManager::IsPlaying(SoundManager::SOUND_COUNTING));
    // Leaves in the middle of the popup's sequence. The sound must end with the popup, though
    // nothing in the new scene would stop it.
    Drive("until New Best!\nabsent Game Over\ntap Home\nwait 0.1");
    EXPECT_EQ(scenes::ActiveName(), "2.Main");
    EXPECT_FALSE(SoundManager::IsPlaying(SoundManager::SOUND_COUNTING));
}

TEST_F(BlockPopups, AWatchedVideoContinuesTheBoardOnlyWithItsNewTray) {
    Open("block-last-move-revive");
    Drive("place 0 0 1\nuntil No space left\nuntil Keep going?\nwait 4.5\ntap Revive\nwait 8\ntap Close Ad");
    // The offer closes first and the new tray follows. In between the board must refuse touches,
    // as there is nothing to play with yet.
    ASSERT_TRUE(Hands().WaitUntil([] { return CountOf<CanvasGameOverContinue>() == 0; }, 1));
    EXPECT_FALSE(Game().TakesTouches());

    Wait(0.6);
    EXPECT_TRUE(Game().TakesTouches());
    // CheckGameOver answers true while a piece still fits, the reverse of what its name suggests.
    EXPECT_TRUE(Game().boardMono->CheckGameOver()) << "a piece of the new tray fits";
    EXPECT_TRUE(Game().boardMono->matrixFill(0, 1));
    EXPECT_EQ(Game().pointsScored, 1500);
    EXPECT_EQ(GamesOver(), 0);
}

TEST_F(BlockPopups, EveryOtherWayOutOfTheReviveOfferEndsTheGameOnce) {
    Open("block");
    // Declining, letting the countdown run out, and closing the video after one second, before it
    // has earned the revive.
    const char* waysOut[] = {"tap No Thanks", "wait 6", "tap Revive\nwait 1\ntap Close Ad"};
    for (const char* wayOut : waysOut) {
        SCOPED_TRACE(wayOut);
        const int before = GamesOver();
        Game().ShowFeatureEndGame(false, true);
        Drive(std::string("wait 1.2\n") + wayOut + "\nuntil Game Over\nwait 7");
        // Exactly one more game may be counted, and one game-over popup may stand, seven seconds
        // after the end.
        EXPECT_EQ(GamesOver(), before + 1);
        EXPECT_EQ(CountOf<CanvasGame>(), 1);
        Drive("tap Play Again\nwait 2");
    }
}

TEST_F(BlockPopups, ATapMeantForTheOfferAsItRunsOutDoesNotPressPlayAgainUnderIt) {
    Open("block-revive");
    // The moment that Play Again has popped in where Revive was.
    const auto playAgainIsUp = [] {
        // Looks up the object only once the offer is gone, and gives an empty reference when there
        // is no such button, so the test below it has something to check.
        const auto button = CountOf<CanvasGameOverContinue>() == 0 && engine::FindObject("Play Again")
                                ? engine::FindObject("Play Again")->GetComponent<ui::Button>()
                                : engine::Ref<ui::Button>();
        return button && button->IsRunning() && button->IsInteractable();
    };
    ASSERT_TRUE(Hands().WaitUntil(playAgainIsUp, 15));
    // The tap lands in the first moment that the button could take it, where a finger aimed at
    // Revive would come down. It must do nothing, while the same tap a second later works.
    Hands().Tap(*app::Spot("Play Again"));
    Wait(1);
    EXPECT_EQ(Game().NumPlayAgain, 0);
    EXPECT_TRUE(Shows("Game Over"));

    Hands().Tap(*app::Spot("Play Again"));
    Wait(1);
    EXPECT_EQ(Game().NumPlayAgain, 1);
}

TEST_F(BlockPopups, TheReviveCountdownStandsStillUnderAnAdThatLetsTheGameRun) {
    Open("block-revive", 2.6);
    ASSERT_TRUE(Shows("5"));
    EventDispatch::Dispatch(true, EventDispatch::StartShowAds);
    // Ten seconds is longer than the whole countdown, which runs out within six in the test of the
    // ways out. The 5 can stay only if the countdown is held.
    Wait(10);
    EXPECT_TRUE(Shows("5"));

    EventDispatch::Dispatch(true, EventDispatch::EndShowAds);
    Drive("until Game Over");
}

/// A connection whose probe answers when the test says so.
struct SlowConnection : platform::Reachability {
    // Empty until a probe arrives; calling it earlier would throw std::bad_function_call.
    std::function<void(bool)> answer;

    bool IsReachable() const override { return true; }
    // Keeps the callback without calling it, so the probe stays open and its time limit is
    // ignored. A later probe replaces the earlier one.
    void Probe(engine::Owner, float, std::function<void(bool)> done) override { answer = std::move(done); }
};

TEST_F(BlockPopups, AVideoChosenInTimeSurvivesASlowConnectionButNotARefusal) {
    Open("block-revive", 5);
    auto& connection = platform::Reachability::Install<SlowConnection>();
    // The second tap must not count as another revive, and the countdown must not end the game
    // while the answer is awaited.
    Drive("tap Revive\ntap Revive\nwait 8\nabsent Game Over");
    EXPECT_EQ(Game().countUseRevive, 1);
    connection.answer(true);
    Drive("wait 6\ntap Close Ad\nwait 1");
    EXPECT_TRUE(Game().TakesTouches());

    Game().ShowFeatureEndGame(false, true);
    Drive("wait 1.2\ntap Revive\ntap No Thanks\nuntil Game Over");
    // The player has declined by now, so the late answer must not open a video over the finished
    // game.
    connection.answer(true);
    Drive("wait 1\nabsent Close Ad");
}

TEST_F(BlockPopups, WithNoVideoTheOfferSaysSoAndRunsOut) {
    // Set before the game opens. The revive is not counted as used, and the message goes away with
    // the offer.
    options.services = "offline";
    Open("block-revive");
    Drive("tap Revive\nuntil No ad is available!\nuntil Game Over\nabsent No ad is available!");
    EXPECT_EQ(Game().countUseRevive, 0);
}

TEST_F(BlockPopups, RatingStoresTheStarsIndexAndAsksTheStoreOnce) {
    Open("block");
    auto& review = platform::Review::Install<FakeReview>();
    // A star is stored by its index from zero, and the last one tapped counts: Star 2 and then
    // Star 5 gives 4. With no star tapped, 5 is stored.
    const std::pair<const char*, int> cases[] = {{"wait 0", 5}, {"tap Star 1", 0}, {"tap Star 2\ntap Star 5", 4}};
    for (const auto& [taps, stored] : cases) {
        review.launches = 0;
        CanvasGame::PauseGame();
        blockpuzzle::prefab::Open(blockpuzzle::prefab::RATING);
        // Submit is tapped twice, yet the store may be asked only once. The counter starts from
        // zero for each case.
        Drive(std::string("wait 0.5\n") + taps + "\ntap Submit\ntap Submit\nwait 0.5\nabsent Submit");
        EXPECT_EQ(GameData::Load().NumberStarRated, stored);
        EXPECT_EQ(GameData::Load().DateRating, "done");
        EXPECT_EQ(review.launches, 1);
        EXPECT_EQ(GameController::gameState, State::Playing);
    }
}

TEST_F(BlockPopups, ALevelsIntroDoesNotStartPlayBehindTheRatingPrompt) {
    Open("journey-level");
    Wait(5);
    GameData::GetSharedGamedata().CanShowRating = true;
    Game().RestartGame(false);
    // Six seconds give the level's intro time to end. Its end must leave the game paused until the
    // prompt is answered.
    Drive("until Submit\nwait 6");
    EXPECT_EQ(GameController::gameState, State::Pause);
    Drive("tap Later\nwait 0.5");
    EXPECT_EQ(GameController::gameState, State::Playing);
}

TEST_F(BlockPopups, ALostLevelIsPlayedAgainFromNothing) {
    Open("journey-lost");
    Drive("until So close!\nuntil Play Again\nwait 0.5");
    // The progress is dropped with the loss and made anew by Play Again, so nothing collected in
    // the lost try carries over.
    EXPECT_FALSE(UserProfileData::Ins().TargetProgress);

    Drive("tap Play Again\nwait 5\nabsent So close!");
    EXPECT_TRUE(UserProfileData::Ins().TargetProgress);
    EXPECT_EQ(UserProfileData::Ins().journeyLevelToPlay, 1);
    EXPECT_EQ(Game().NumPlayAgain, 1);
}

// Describes a level passed from a named launch: the title and button to expect, the scene that
// follows, and which of the two marks are left for it.
struct PassCase {
    const char *destination, *title, *button, *sceneAfter;
    bool marksBadge, marksCompletion;
};

class PassedLevel : public PresentationTest, public testing::WithParamInterface<PassCase> {};

TEST_P(PassedLevel, LeadsOnOrHome) {
    const PassCase& pass = GetParam();
    Open(pass.destination, 5);
    Game().JourneyLogicController->CheatPassLevel();
    Drive(fmt::format("until Collected\nwait 1.5\nuntil {}", pass.title));
    EXPECT_THAT(TakeSounds(), Contains("SOUND_PASS_LEVEL_JOURNEY").Times(1));
    // The badge mark is set when the level is passed, before the button is tapped. The completion
    // mark is read right after the tap, before the wait that lets the scene change.
    EXPECT_EQ(UserProfileData::Ins().checkExitJourneyBadge, pass.marksBadge);

    Drive(fmt::format("tap {}", pass.button));
    EXPECT_EQ(UserProfileData::Ins().checkExitOnCompleteJourney, pass.marksCompletion);
    Wait(0.1);
    EXPECT_EQ(scenes::ActiveName(), pass.sceneAfter);
}

// An ordinary level stays in the play scene, a badge level goes home with one mark, and the last
// level goes home with both.
INSTANTIATE_TEST_SUITE_P(BlockPopups, PassedLevel,
                         testing::Values(PassCase{"journey-level", "Level 1", "Next Level", "LumboScene", false, false},
                                         PassCase{"journey-badge-level", "Level 5", "Continue", "2.Main", true, false},
                                         PassCase{"journey-last-level", "Level 20", "Complete", "2.Main", true, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
