/*
 * Checks which analytics events go out, in what order and with which parameters. Some tests
 * replace the analytics with a fake and read its list of events, while the one about a later
 * launch searches the journal on disk, which outlasts a launch. The tests of the block game play
 * real moves and compare the events with the game's own state. The last test measures the play
 * timers alone, without the services.
 */
#include "blockpuzzle/play/game_controller.h"
#include "data/user_profile_data.h"
#include "services/analytics/tracking_time.h"
#include "services/analytics/tracking_utils.h"
#include "services/services_test.h"
#include "toolkit/events/event_dispatch.h"

namespace {

using platform::Parameter;
using testing::ElementsAre;
using testing::MatchesRegex;

class AnalyticsTest : public ServicesTest {
protected:
    // Counts matches in the raw text. Callers put the quotation marks into the search, so that a
    // name is not found inside a longer one.
    static int TimesInJournal(const std::string& text) {
        const std::string journal = Journal();
        int times = 0;
        for (size_t at = 0; (at = journal.find(text, at)) != std::string::npos; ++at) ++times;
        return times;
    }

    /// The parameters of the last event of this name, as "name=value" in their order.
    static std::string Last(const FakeAnalytics& analytics, std::string_view name) {
        // Cleared again at each match, so the last event of the name wins. An event that was never
        // sent gives an empty string, just like one without parameters.
        std::vector<std::string> pairs;
        for (const FakeAnalytics::Event& event : analytics.events) {
            if (event.name != name) continue;
            pairs.clear();
            for (const Parameter& parameter : event.parameters) {
                // A parameter can hold values of different types, and visiting it formats
                // whichever one is there.
                std::visit([&](const auto& value) { pairs.push_back(fmt::format("{}={}", parameter.name, value)); },
                           parameter.value);
            }
        }
        return fmt::to_string(fmt::join(pairs, " "));
    }
};

TEST_F(AnalyticsTest, AFrenchDeviceStartsInEnglishAndIsReportedOnce) {
    Boot();
    platform::Device::Install<FakeDevice>().language = "French";
    auto& analytics = platform::Analytics::Install<FakeAnalytics>();
    Start();
    EXPECT_EQ(UserProfileData::Ins().Language, "English");
    EXPECT_TRUE(analytics.events.empty());  // it waits for the next event

    // Sending any event first releases the one that was held back, so the language arrives ahead
    // of it.
    FirebaseAnalyticsController::LogEvent("next");
    ASSERT_THAT(analytics.Names(), ElementsAre("first_open_language", "next"));
    EXPECT_THAT(analytics.events[0].parameters, ElementsAre(Parameter{"language", "French"}));
}

TEST_F(AnalyticsTest, ALaterLaunchIsNoFirstOpen) {
    // The earlier launch leaves its journal behind, and this launch adds to it. A count of one for
    // the language therefore covers both launches.
    DriveAnotherLaunch("--open block", "wait 2");
    Start();
    FirebaseAnalyticsController::LogEvent("next");
    Wait(0.1);
    EXPECT_EQ(TimesInJournal("\"next\""), 1);
    EXPECT_EQ(TimesInJournal("\"first_open_language\""), 1);
}

TEST_F(AnalyticsTest, MilestonesGoOutOnlyWhereTheyAreDue) {
    Start();
    const FakeAnalytics& analytics = WatchEvents();
    // A score of 499 reaches no milestone. A score of 2100 is past 500 and reports that one alone.
    TrackingUtils::TrackingUAScore(499);
    TrackingUtils::TrackingUAScore(2100);
    TrackingUtils::TrackingPassJourney(15, 0);
    TrackingUtils::TrackingPassJourney(15, 1);
    TrackingUtils::LevelEnd("fail");  // there is no game
    EXPECT_THAT(analytics.Names(), ElementsAre("ua_score_500", "Journey1_complete_level_15"));
}

TEST_F(AnalyticsTest, AClassicGameReportsItsComboAndItsPause) {
    Launch("block-six-lines");
    const FakeAnalytics& analytics = WatchEvents();
    Drive("wait 1\n place 0 5 5\n wait 2\n place 1 0 0\n wait 2\n background\n foreground\n wait 0.1");

    // The score is taken from the game, so the test does not depend on how the moves are valued.
    // Leaving the app ends the level with the result pause, and coming back starts it again with
    // the placement resume.
    const int score = GameController::instance->pointsScored;
    EXPECT_THAT(Last(analytics, "combo"), MatchesRegex("level=0 streak=1 length=1 score=[0-9]+ block_type=1"));
    EXPECT_EQ(Last(analytics, "level_end"),
              fmt::format("mode=classic level=0 result=pause timer=5 timer_final=5 block_placement=2 rotate_use=0 "
                          "revive_use=0 combo_streak=streak1combo1 score={} name=",
                          score));
    EXPECT_EQ(Last(analytics, "level_start"),
              fmt::format("mode=classic level=0 placement=resume score={} name= internet=on", score));
}

TEST_F(AnalyticsTest, AnAdInTheBlockGameIsLeftOutOfItsPlayTime) {
    Launch("block-six-lines");
    const FakeAnalytics& analytics = WatchEvents();
    Drive("wait 1\n place 0 5 5\n wait 1");
    // The events are sent by hand in place of a real ad. The 4 s between them stay in timer but
    // are taken out of timer_final: 6.98 gives 6, and 6.98 - 4 = 2.98 gives 2.
    EventDispatch::Dispatch(true, EventDispatch::StartShowAds);
    Wait(4);
    EventDispatch::Dispatch(true, EventDispatch::EndShowAds);
    Drive("wait 1");

    TrackingUtils::LevelEnd("fail");
    // The level starts 0.1 s after its scene, and so has been played 6.98 s.
    EXPECT_THAT(Last(analytics, "level_end"), MatchesRegex(".* timer=6 timer_final=2 .*"));
}

TEST_F(AnalyticsTest, AJourneyLevelIsNamedAfterItsJourneyAndHasNoScore) {
    // Makes the resumed level report internet=off, where the classic game above reports on.
    options.services = "offline";
    Launch("journey-level");
    const FakeAnalytics& analytics = WatchEvents();
    Drive("wait 5\n autoplay 1\n background\n foreground");

    EXPECT_THAT(Last(analytics, "level_end"),
                MatchesRegex("mode=journey level=1 .* block_placement=1 .* score=0 name=TXT_JOURNEY_HARBOUR"));
    EXPECT_EQ(Last(analytics, "level_start"),
              "mode=journey level=1 placement=resume score=0 name=TXT_JOURNEY_HARBOUR internet=off");
}

using TrackingTimeTest = EngineTest;

TEST_F(TrackingTimeTest, ThePlayTimerLeavesOutItsPauses) {
    TrackingTime timers;
    timers.StartTrackingTime();
    timers.StartTrackingTimeSession();
    Wait(2);
    timers.PauseTrackingTimeSession();
    Wait(3);
    timers.ResumeTrackingTimeSession();
    Wait(1.5);
    // The whole span is 2 + 3 + 1.5 = 6.5 s and the session, without its pause, 2 + 1.5 = 3.5 s.
    // Both come back as whole seconds, rounded down.
    EXPECT_EQ(timers.EndTrackingTime(), 6);
    EXPECT_EQ(timers.EndTrackingTimeSession(), 3);
}

}  // namespace
