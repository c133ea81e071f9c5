/*
 * Plays the tutorial over a running game or from the portal, and checks that it ends where it was
 * opened. The state taken before it opens is compared with the state after it closes, so the
 * tutorial must keep its own board and counters apart.
 */
#include "numberpair/flow/number_game_test.h"

namespace {

class NumberTutorial : public NumberGameTest {
protected:
    /// Gives the state of the game that it was opened over.
    std::string OpenOverAGame(const std::string& destination) {
        Open(destination);
        const std::string state = Drive("autoplay 2\nwait 1.5\nstate");
        Drive("tap Settings\nwait 0.5\ntap How to play\nuntil Step: 1/6\nabsent Stage: 1");
        return state;
    }

    void ExpectToBeBackIn(const std::string& state) {
        Drive("until How to play\nwait 0.6\nabsent Skip\ntap Close\nwait 0.6");
        EXPECT_EQ(Drive("state"), state);
        // One more move must change the state, which shows that the game beneath takes input
        // again.
        EXPECT_NE(Drive("autoplay 1\nwait 2.5\nstate"), state);
    }
};

TEST_F(NumberTutorial, RunsItsSixStepsAndLeavesTheGameBeneathAsItWas) {
    const std::string state = OpenOverAGame("number-classic");

    std::string steps;
    for (int entry = 0; entry < 10; ++entry) {
        const std::string seen = Drive("see");
        // The digit just before "/6" is the step that is showing.
        steps += seen.at(seen.find("/6") - 1);
        Drive("autoplay 1\nwait 2.2");
    }
    // Ten moves in all: three in step 1, one each in steps 2 to 5, and three in step 6.
    EXPECT_EQ(steps, "1112345666");

    Drive("until Show me again\nbackground\nforeground\nwait 0.5\ntap Continue");
    ExpectToBeBackIn(state);
}

TEST_F(NumberTutorial, CanBeRepeatedAndSkippedOverADailyChallenge) {
    const std::string state = OpenOverAGame("number-daily");
    Drive("autoplay 10\nuntil Show me again\nwait 0.5\ntap Show me again\nuntil Step: 1/6\nautoplay 1");
    Drive("tap Skip\nwait 0.5\ntap No\nwait 0.6\nautoplay 1\ntap Skip\nwait 0.5\ntap Yes");
    ExpectToBeBackIn(state);
    EXPECT_EQ(Reads("Daily Target"), "300");
    EXPECT_EQ(Sent("tutorial_restart"), 1);
}

TEST_F(NumberTutorial, ReturnsToThePortalThatItWasOpenedFrom) {
    Open("settings");
    Drive("wait 0.5\ntap How to play\nuntil Step: 1/6\nabsent Play Button\ntap Skip\nwait 0.5\ntap Yes");
    Drive("until How to play\nwait 0.6\ntap Close\nwait 0.6\ntap Continue Button\nwait 0.5");
    EXPECT_EQ(NumbersInPlay(), 27);
}

}  // namespace
