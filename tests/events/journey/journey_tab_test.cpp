/*
 * Drives the journey's screens in the running game: the map with its nodes and badges, the awards,
 * the time left and the announcements between journeys. Tests launch a prepared state and send
 * taps, waits and clock moves to Drive(); some also change the shared profile or call
 * JourneyController directly. What the player would see is read back through Sees(), TimeLeft(),
 * Awards() and the nodes' positions, where x = 0 is the middle of the map. Journeys are numbered
 * from 0 and levels from 1.
 */
#include "events/journey/journey_test.h"
#include "events/journey/map/bezier_waypoint_controller.h"
#include "events/journey/map/journey_awards.h"
#include "events/journey/map/journey_node.h"
#include "toolkit/events/event_dispatch.h"

namespace {

using engine::DateTime;

class JourneyTabTest : public JourneyTest {
protected:
    static engine::Ref<JourneyNode> Node(int level) { return JourneyController::Ins()->NodeAt(level); }

    static bool ShowsBadge(int level) { return Node(level)->FindChild("Badge Slot/Badge")->IsActiveInHierarchy(); }

    /// For each group of the awards, from the top: a letter for each badge, "W" won and "-" not.
    static std::string Awards() {
        std::string awards;
        for (const auto& group : engine::FindComponents<BadgeGroup>()) {
            if (!awards.empty()) awards += ' ';
            for (const auto& image : group->GetComponentsInChildren<ui::Image>()) {
                if (image->Name() == "Badge") awards += image->effects.greyscale ? '-' : 'W';
            }
        }
        return awards;
    }

    // The six seconds cover the badge's flight to its node and the map's move to the next level,
    // so callers can check both as soon as this returns.
    void CollectBadge() { Drive("until Tap to collect\nwait 1\ntap Tap to collect\nwait 6"); }

    /// What the visible pill of the journey's time left reads.
    static std::string TimeLeft() {
        for (const app::Sighting& seen : app::Look()) {
            if (seen.kind == app::Sighting::Kind::Label && seen.object->Parent()->Name() == "Time Left")
                return seen.text;
        }
        return "(unseen)";
    }
};

TEST_F(JourneyTabTest, AJourneyNotYetBegunHasAsLongLeftOnItsMapAsOnTheHomeBanner) {
    Launch("home");
    Drive("wait 2");
    const std::string onHome = TimeLeft();
    // TimeLeft() gives the same text whenever it finds no pill, so without this check the
    // comparisons below could pass on two missing pills.
    EXPECT_NE(onHome, "(unseen)");
    Drive("tap Journey Tab\nwait 1");
    EXPECT_EQ(TimeLeft(), onHome);
    Drive("tap Home Tab\nwait 1");
    EXPECT_EQ(TimeLeft(), onHome);
}

TEST_F(JourneyTabTest, ANewPlayerWinsTheFirstLevelAndGoesOnInPlace) {
    UseEverywhere(OneMoveLevel());
    Launch("home");
    Drive("tap Journey Tab\nwait 1\nuntil Lantern Harbour\ntap LEVEL 1");
    WinOneMoveLevel();

    Drive("until Next Level\nwait 1\ntap Next Level\nuntil Level 2");
    Wait(INTRO_SECONDS + 1);
    Drive("tap Back\nuntil LEVEL 2\nwait 2");
    EXPECT_FALSE(Profile().isLevelUpJourney);
    EXPECT_EQ(Node(1)->FindChild("Path/Light")->RequireComponent<ui::Image>()->FillAmount(), 1);
    EXPECT_EQ(Node(2)->FindChild("Path/Light")->RequireComponent<ui::Image>()->FillAmount(), 0);

    // The marker's position is in the world, while Tap() takes a point in the view, so the inverse
    // of the main view converts it.
    const Vec2 marker = render::Camera::MainView().Inverse() * Node(2)->FindChild("Marker")->Position();
    Hands().Tap(marker);
    Drive("until Collect them all!");
}

TEST_F(JourneyTabTest, ABadgeFliesToItsNodeAndWaitsInTheAwards) {
    UseEverywhere(OneMoveLevel());
    Launch("journey-badge-level");
    WinOneMoveLevel();
    Drive("until Continue\nwait 1\ntap Continue\nuntil Tap to collect\nwait 3");
    EXPECT_FALSE(ShowsBadge(5));
    EXPECT_FALSE(JourneyController::Ins()->PlayButton()->IsInteractable());

    CollectBadge();
    EXPECT_TRUE(ShowsBadge(5));
    EXPECT_NEAR(Node(6)->Position().x, 0, 0.01f) << "the map has moved on to the next level";
    EXPECT_TRUE(JourneyController::Ins()->PlayButton()->IsInteractable());

    Drive("tap Awards\nwait 0.5\nuntil APR - JUN 2026");
    EXPECT_EQ(Awards(), "W---");

    Drive("tap Score Tab\nwait 1\ntap Journey Tab\nwait 1");
    EXPECT_TRUE(Sees("APR - JUN 2026")) << "the awards are still the chosen sub-tab";
    Drive("tap Map\nwait 0.5\nabsent APR - JUN 2026\nuntil LEVEL 6");
}

TEST_F(JourneyTabTest, ABadgeWalksEvenIfNoFrameSeesItAtItsLargest) {
    Launch("journey-badge");
    Drive("until Tap to collect\nwait 1\ntap Tap to collect\nuntil Flying Badge");
    const auto walker = engine::FindComponent<BezierWaypointController>();
    Wait(0.1);
    // With the walker switched off for two seconds, the moment when the badge is largest passes
    // without an update. The badge must still reach node 5, and the tabs must take touches again.
    walker->SetEnabled(false);
    Wait(2);
    walker->SetEnabled(true);

    Wait(3);
    EXPECT_TRUE(ShowsBadge(5));
    EXPECT_TRUE(app::SpotWithinReach("Awards"));
}

TEST_F(JourneyTabTest, AFinishedJourneyGetsItsRibbonAndHomeOffersTheNext) {
    Launch("journey-complete");
    CollectBadge();
    EXPECT_TRUE(Sees("Journey complete!"));
    EXPECT_TRUE(ShowsBadge(20));
    EXPECT_FALSE(Sees("Play Level"));

    Profile().checkExitOnCompleteJourney = true;  // as if the game had been closed before the ribbon
    Drive("tap Home Tab\nuntil New journey\nwait 1\ntap PLAY\nuntil LEVEL 1\nwait 1\nabsent Journey complete!");
    EXPECT_TRUE(Sees("Firefly Grove"));
    EXPECT_EQ(JourneyController::JourneyLevels().size(), 50u);
    EXPECT_EQ(Profile().currentJourneyEndTime - Profile().currentJourneyStartTime, engine::TimeSpan::FromDays(14));
    EXPECT_FALSE(Profile().checkExitOnCompleteJourney);
}

TEST_F(JourneyTabTest, AJourneyThatBeginsAtMidnightIsPlayableAtOnce) {
    Launch("journey-complete");
    // The new journey is announced while the old one's badge still waits. Collecting that badge
    // afterwards must leave nothing over the new map that keeps touches from it.
    Drive("until Tap to collect\nclock +24\nuntil New journey\nwait 1\ntap Close\nwait 1");
    CollectBadge();
    EXPECT_TRUE(Sees("Firefly Grove"));
    EXPECT_TRUE(app::SpotWithinReach("LEVEL 1"));
    EXPECT_TRUE(app::SpotWithinReach("Node 1"));
}

TEST_F(JourneyTabTest, AnExpiredJourneyStaysPlayableUntilHomeIsShown) {
    Launch("journey-second");
    // The clock moves in hours. The journey lasts 14 * 24 = 336 of them, so 337 is one hour past
    // its end. Switching between other tabs does not replace it; going to Home does.
    Drive("until 13d 23h\nclock +337\nwait 1\nabsent Time Left\ntap Score Tab\nwait 1\ntap Journey Tab\nwait 1");
    EXPECT_TRUE(app::SpotWithinReach("LEVEL 12"));

    Drive("tap Home Tab\nwait 1\ntap Close\nuntil New journey\nwait 1\ntap PLAY\nwait 1\nuntil Ember Dunes");
    EXPECT_TRUE(app::SpotWithinReach("LEVEL 1"));
}

TEST_F(JourneyTabTest, TheLastJourneyCanEndWithoutABadge) {
    Boot();
    // Boot() has loaded the journeys, and the change has to be made before Launch() for the game
    // to start with it. Index 2 is the last of the three journeys. With no badge to collect, the
    // awards open without a tap.
    JourneyController::GetJourneyLevelData(2)->levelDatas.back().hasBadge = false;
    Launch("journey-last-complete");

    Drive("until APR - JUN 2026\nwait 0.5\ntap Map\nwait 0.5\nuntil Coming soon\nabsent Play Level");
    EXPECT_TRUE(Profile().allJourneysCompleted);
}

TEST_F(JourneyTabTest, AnnouncementsMoveOnUnlessTheyRepeatOneAnother) {
    Launch("journey");
    const auto controller = JourneyController::Ins();
    controller->MoveToNextJourney();
    Drive("until New journey\nwait 1.5");
    // Straight after an announcement this call is a repeat, and the journey stays at 1. An hour
    // later the same call counts as a new one and moves on to 2. No journey 3 follows, so the last
    // MoveToNextJourney() keeps the 2 and marks all journeys completed.
    controller->ShowUnlockJourneyDialog();
    EXPECT_EQ(Profile().currentJourneyEvent, 1);

    Drive("clock +1");
    controller->ShowUnlockJourneyDialog();
    EXPECT_EQ(Profile().currentJourneyEvent, 2);
    EXPECT_FALSE(Profile().allJourneysCompleted);

    controller->MoveToNextJourney();
    Wait(0.1);
    EXPECT_EQ(Profile().currentJourneyEvent, 2);
    EXPECT_TRUE(Profile().allJourneysCompleted);
}

TEST_F(JourneyTabTest, AReminderLeadsBackToTheCurrentLevel) {
    Launch("journey-second");
    Defines::LastJourneyLevel = 30;
    // Puts node 30 in the middle first, so that the last check proves that the reminder moved the
    // map back to level 12.
    JourneyController::Ins()->SetLastScrollPosition();
    EXPECT_NEAR(Node(30)->Position().x, 0, 0.01f);

    JourneyController::Ins()->ShowDialogRemindUnlockJourney();
    Drive("until Keep going!\nwait 0.5\ntap Close\nwait 1.5");
    EXPECT_NEAR(Node(12)->Position().x, 0, 0.01f);
}

TEST_F(JourneyTabTest, AnInstantScrollLetsItsCallerGoOnBeforeTheMapMoves) {
    Launch("journey-second");
    Wait(2);
    Defines::LastJourneyLevel = 1;
    JourneyController::Ins()->SetLastScrollPosition();
    const float before = Node(12)->Position().x;
    ASSERT_GT(std::abs(before), 1);

    // An empty optional tells a callback that did not run from one that saw 0. Even with a
    // duration of 0 the callback sees the old position, because the map moves in a later frame.
    std::optional<float> seenByCaller;
    JourneyController::Ins()->PlayEffectScrollToCurrentLevel(
        0, [&] { seenByCaller = Node(12)->Position().x; }, false);
    ASSERT_TRUE(seenByCaller.has_value()) << "the caller goes on at once";
    EXPECT_EQ(*seenByCaller, before);
    EXPECT_EQ(Node(12)->Position().x, before);
    Wait(0.2);
    EXPECT_NEAR(Node(12)->Position().x, 0, 0.01f);
}

TEST_F(JourneyTabTest, AJourneyWhoseBundleIsGoneLeavesTheProgressAlone) {
    Launch("home");
    // Index 3 lies past the three journeys that the game has here, 0 to 2. The award for journey 3
    // is passed over, so Awards() shows just the four badges of journey 0, and the progress must
    // not be reset or moved on.
    Profile().currentJourneyEvent = 3;
    Profile().journeyLevelToPlay = 6;
    Profile().checkExitJourneyBadge = true;
    Profile().awardsInfo = {{DateTime(2026, 5, 1), 0, 4}, {DateTime(2026, 5, 9), 3, 1}};

    Drive("tap Journey Tab\nwait 1\nuntil Coming soon\nabsent Play Level\ntap Awards\nwait 0.5");
    EXPECT_EQ(Awards(), "WWWW");
    EXPECT_EQ(Profile().currentJourneyEvent, 3);
    EXPECT_EQ(Profile().journeyLevelToPlay, 6);
    EXPECT_TRUE(Profile().checkExitJourneyBadge);
    EXPECT_FALSE(Profile().allJourneysCompleted);
}

TEST_F(JourneyTabTest, EveryQuoteIsLegibleOnItsPlaque) {
    Launch("journey");
    const auto plaque = Node(3)->FindChild("Plaque/Quote")->RequireComponent<ui::Label>();
    for (const char* name : {"harbour", "grove", "dunes", "snow", "fair"}) {
        // The files are read directly, so quotes of journeys other than the current one are
        // checked too. One plaque is refilled for each quote and language.
        const auto data = journey::ParseJourney(assets::Read(fmt::format("levels/journeys/{}.json", name)).value());
        for (const std::string& quote : data.ListQuote) {
            for (const std::string& language : terms::Languages()) {
                plaque->SetText(terms::TranslateTo(language, quote));
                EXPECT_GE(plaque->FittedFontSize(), 32) << plaque->Text();
            }
        }
    }
}

TEST_F(JourneyTabTest, TheAwardsStepThroughTheQuartersThatHoldBadges) {
    Launch("journey");
    Profile().currentJourneyEvent = 2;
    Profile().awardsInfo = {{DateTime(2025, 8, 30), 0, 4}, {DateTime(2025, 9, 2), 1, 2}};

    Drive("tap Awards\nwait 0.5\nuntil APR - JUN 2026\nuntil Play to win\nabsent Next Quarter");
    EXPECT_EQ(Awards(), "-----");
    // The two quarters in between hold no badges and are skipped. Journey 1, with 2 of its 5
    // badges won, stands above journey 0 with 4 of 4.
    Drive("tap Previous Quarter\nuntil JUL - SEP 2025\nabsent Play to win\nabsent Previous Quarter");
    EXPECT_EQ(Awards(), "WW--- WWWW");
    Drive("tap Next Quarter\nuntil APR - JUN 2026");
    EXPECT_EQ(Awards(), "-----");

    // With the current journey's badges in the past, that is where the awards open.
    Profile().currentJourneyEvent = 1;
    EventDispatch::Dispatch("OnClickTapAward");
    Drive("until JUL - SEP 2025\nabsent Next Quarter\nabsent Previous Quarter");
}

}  // namespace
