// The games with a goal: journey levels and the daily challenge.

#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "numberpair/flow/dialogs/dialog_win.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/number_game_test.h"

namespace {

// Adds a way to win to the number game tests. It brings the current goal to within one pair and
// then plays that pair, so the same call serves gem, block, score and daily games.
class GoalGame : public NumberGameTest {
protected:
    /// Plays the pair that meets the goal, and waits for the result.
    void Win() {
        const GameMode mode = numberpair::Manager().CurrenGameMode;
        if (mode == GameMode::Gem) {
            // With all gems counted as collected, the next pair that resolves finds the goal met.
            Profile().gemCollected = Profile().gemModeInfo;
        } else {
            // One point short of the target, which the touching 9s below then bring. This comes
            // before Resume, because Resume saves the counters and loads them back.
            GlobalInfo::AddScore(mode, numberpair::Manager().TargetScore() - 1);
        }
        Resume({"99123____"});
        Drive(fmt::format("pair 0 0 1 0\nuntil {}\nwait 1", terms::Translate("TXT_NUMBER_VICTORY")));
    }
};

class JourneyGame : public GoalGame, public testing::WithParamInterface<const char*> {};

// Runs once for each mode. After the loss and the retry the mode and the five Adds must be as at
// the start, and after the win the next level's own mode must be in force, with its goal not yet
// met.
TEST_P(JourneyGame, IsLostRetriedWonAndFollowedByTheNextLevel) {
    Open(std::string("number-") + GetParam());
    const int level = Profile().journeyLevelToPlay;
    const GameMode mode = numberpair::Manager().CurrenGameMode;

    Lose();
    EXPECT_EQ(Reads("Banner Text"), fmt::format("LEVEL {}", level));
    Drive("tap Play Again\nuntil Goal\nautoplay 1\nwait 1");
    EXPECT_EQ(numberpair::Manager().CurrenGameMode, mode);
    EXPECT_EQ(Counters().NumAdds, 5);

    Win();
    EXPECT_EQ(Reads("Level"), fmt::format("LEVEL {} COMPLETED!", level));
    Drive("tap Next Level\nuntil Goal\nabsent Victory!");
    EXPECT_EQ(Profile().currentJourneyLevel()->level, level);
    EXPECT_EQ(numberpair::Manager().CurrenGameMode, Profile().currentJourneyLevel()->LevelData.Mode);
    EXPECT_FALSE(numberpair::Manager().IsWinCurrentMode());
    // Inactive boards are counted too, so a level change that leaves the old board hidden behind
    // the new one is noticed.
    EXPECT_EQ(engine::FindComponents<ZqGameBoardUI>(engine::Search::IncludeInactive).size(), 1u);

    const std::string opening = Drive("state");
    // A move that changes the state shows that the new level really takes input.
    EXPECT_NE(Drive("autoplay 1\nstate"), opening);
    // One for the loss and one for the win.
    EXPECT_EQ(Sent("level_end"), 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, JourneyGame, testing::Values("gem", "block", "score"),
                         [](const auto& mode) { return std::string(mode.param); });

TEST_F(GoalGame, TheWonGemsTakeTheirSlotsByTheNumberOfKinds) {
    Open("number-gem");
    const auto dialog = DialogManager::Instance()->GetDialog<DialogWin>(DialogManager::DialogType::Win);
    const GemCollector& gems = Game::gemCollector();
    const int first = Profile().currentGemSpriteIndex;
    // Gives the sprite name for a kind, counted from the profile's first gem and wrapping round at
    // the end of the collection.
    const auto gem = [&](int kind) { return render::Sprite::Find(gems[(first + kind) % gems.GemCount()]).Name(); };

    struct Case {
        std::map<int, int> kinds;
        std::string shown;  // a letter a slot: its kind, or "-" when it is hidden
    };
    // One kind takes the second slot, two take the second and fourth, three the first three. Kinds
    // 0 and 2 show as "-0-1": pictures follow the order of the entries, not their keys.
    const Case cases[] = {{{{0, 3}}, "-0--"}, {{{0, 3}, {2, 1}}, "-0-1"}, {{{0, 3}, {1, 2}, {2, 1}}, "012-"}};
    for (const Case& expected : cases) {
        Profile().gemModeInfo.GemData = expected.kinds;
        dialog->Setup(GameMode::Gem, GamePlay::None);
        std::string shown;
        for (const auto& slot : dialog->GetComponentsInChildren<ui::Image>(engine::Search::IncludeInactive)) {
            if (slot->Name() != "Gem Slot") continue;
            const auto picture = slot->FindChild("Gem")->RequireComponent<ui::Image>();
            char letter = '-';
            for (int kind = 0; slot->IsActive() && kind < 3; ++kind) {
                if (picture->GetSprite().Name() == gem(kind)) letter = static_cast<char>('0' + kind);
            }
            shown += letter;
        }
        EXPECT_EQ(shown, expected.shown);
    }
}

TEST_F(GoalGame, ABadgeIsHandedOverOnAMapThatThenTakesTouchesAgain) {
    Boot();
    Profile().journeyLevelToPlay = 5;
    // The page to open depends on which mode the journey gives level 5, so it is looked up, not
    // assumed.
    const GameMode mode = JourneyController::GetJourneyNodeByLevel(5)->LevelData.Mode;
    Open(mode == GameMode::Gem ? "number-gem" : mode == GameMode::Block ? "number-block" : "number-score");
    Win();
    Drive("absent Next level\ntap Continue\nwait 4\ntap 540 960\nwait 8\ntap Play Level\nwait 2");
    EXPECT_EQ(scenes::ActiveName(), "LumboScene");
    EXPECT_EQ(Profile().journeyLevelToPlay, 6);
}

TEST_F(GoalGame, AWinAfterTheJourneysEndClosesTheJourney) {
    Open("number-score");
    // Set only after the level is open, so that the journey runs out while it is being played.
    Profile().currentJourneyEndTime = engine::wall::Now() - engine::TimeSpan::FromHours(1);
    const int journey = Profile().currentJourneyEvent;
    Win();
    Drive("absent Next level\ntap Continue\nwait 0.1\nabsent Victory!");
    EXPECT_TRUE(Profile().journeyTimeout || Profile().currentJourneyEvent != journey);
    Drive("wait 10");
}

TEST_F(GoalGame, TheLastDayOfAMonthEarnsItsTrophy) {
    options.clock = engine::DateTime(2026, 5, 31);
    Open("number-daily");
    // Days 1 to 30 are marked as done, which leaves the 31st, the day on the test's clock, to
    // complete the month.
    for (int day = 1; day < 31; ++day) {
        DailyChallengeSave::Ins().GetOrCreateChallengeData(engine::DateTime(2026, 5, day)).IsCompleted = true;
    }
    Win();
    Drive("wait 1\ntap Continue\nwait 3");
    EXPECT_EQ(Sent("dailychallenge_complete"), 1);
}

struct LevelLine : GoalGame, testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(LevelLine, IsInThePlayersLanguageOnAWinAndALoss) {
    const auto [language, won, lost] = GetParam();
    // The language belongs to the options and so is chosen before Open starts the game.
    options.language = language;
    Open("number-score");
    Lose();
    EXPECT_EQ(Reads("Banner Text"), lost);
    Drive("tap Play Again\nuntil Goal\nwait 1");
    Win();
    Drive(fmt::format("until {}", won));
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelLine,
                         testing::Values(std::array{"English", "LEVEL 1 COMPLETED!", "LEVEL 1"},
                                         std::array{"Japanese", "レベル 1 クリア！", "レベル 1"},
                                         std::array{"Vietnamese", "MÀN 1 HOÀN THÀNH!", "MÀN 1"}),
                         [](const auto& test) { return std::string(test.param[0]); });

TEST_F(GoalGame, TheDailyChallengeIsResumedLostAndWonBesideTheClassicGame) {
    Open("number-classic");
    const std::string classic = Drive("autoplay 2\nwait 1\nstate");
    Profile().dailyTutorialPanel = true;
    const std::string toTheChallenge = "tap Back\nwait 0.6\ntap Daily Tab\nwait 0.6\ntap Play Daily\nwait 0.6\n";

    Drive(toTheChallenge);
    // A reference to the day itself, not a copy, so that its completion can be read after the win.
    const DailyChallengeData& day = *Game::instance->DailyChallengeDataCurrent;
    EXPECT_EQ(Reads("Daily Target"), std::to_string(day.ScoreTarget));
    const std::string opening = Drive("state");
    const std::string daily = Drive("autoplay 2\nwait 1\nstate");

    EXPECT_EQ(Drive("tap Back\nwait 0.6\ntap Home Tab\nwait 0.6\ntap Continue Button\nwait 0.5\nstate"), classic);
    // The second visit finds a game under way and needs one more tap, on Continue, to get back to
    // it.
    EXPECT_EQ(Drive(toTheChallenge + "tap Continue\nwait 0.6\nstate"), daily);

    Lose();
    // A retry deals the same opening board again, not a new one.
    EXPECT_EQ(Drive("tap Play Again\nwait 0.5\nstate"), opening);

    Win();
    EXPECT_EQ(Reads("Level"), "(unseen)");
    Drive("wait 1\ntap Continue\nuntil 1/31");
    EXPECT_TRUE(day.IsCompleted);
    Quit();
    // Read from a second launch, so the classic game must have lasted on the disk beside the whole
    // daily challenge.
    EXPECT_EQ(DriveAnotherLaunch("--open number-classic", "state"), classic);
}

}  // namespace
