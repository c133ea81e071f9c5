/*
 * Checks how screens replace one another and what the portal shows on its tabs, banner and popups.
 * Most of the state sits in the shared player profile, which a case changes either before Launch,
 * so that the home screen opens with it, or afterwards, followed by an event or call that makes
 * the portal read it again. Scripts then tap and look for text, while direct calls reach the entry
 * points behind the buttons. Ads and analytics are replaced by recorders where a case needs them.
 */
#include "app/drive/eyes.h"
#include "blockpuzzle/play/game_data.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab_system.h"
#include "shell/screens/c_screen.h"
#include "shell/screens/factory.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/game_utils.h"

namespace {

/// A page that writes down what happens to it.
class NotePage : public CScreen {
public:
    // The path is looked up among the templates under "hd/", so a page can be shown once a
    // template of that name is registered.
    explicit NotePage(std::string path = "screens/note") : CScreen(std::move(path)) {}

    // Calls are added in order with a space after each, so a single comparison checks both their
    // number and their sequence.
    std::string notes;

protected:
    void OnInit() override { notes += "init "; }
    void OnRelease() override { notes += "release "; }
    void OnShow() override { notes += "show "; }
    void OnHide(CScreen*) override { notes += "hide "; }
    void OnUpdate(float) override {}
};

struct PortalTest : GameTest {
    static UserProfileData& Profile() { return UserProfileData::Ins(); }

    /// A player whose journey has been announced and has a day to run.
    void BeInJourney(int journey, int level) {
        // Boot has to come first, so that the profile is ready before it is filled and Launch then
        // finds it in this state.
        Boot();
        Profile().IsTutorial = false;
        Profile().inProgress = true;
        Profile().currentJourneyEvent = journey;
        Profile().journeyLevelToPlay = level;
        // With a day to run, the banner's countdown starts just under 24 hours and a clock moved
        // on by 25 hours ends the journey.
        Profile().currentJourneyEndTime = engine::wall::Now().AddDays(1);
    }
};

TEST_F(PortalTest, PagesGoForwardAndBackAndThePortalStepsAside) {
    Launch("home");
    assets::RegisterTemplate("hd/screens/note", [](auto) {});
    const auto portal = CScreen::currentScreen;
    const auto page = std::make_shared<NotePage>();

    page->Show(true);
    EXPECT_FALSE(portal->Root()->IsActive());
    // While this flag is set Back does nothing, so the page stays current.
    CScreen::IsSkipPullBack = true;
    CScreen::Back();
    EXPECT_EQ(CScreen::currentScreen, page);

    CScreen::IsSkipPullBack = false;
    // Hiding with false keeps the page's objects, so the next Show notes "show" without "init".
    // Hiding with true releases them, and the Show after that has to build the page anew.
    page->Hide(false);
    CScreen::Back();
    CScreen::Back();
    EXPECT_EQ(CScreen::currentScreen, portal);
    Drive("until PLAY");

    page->Show(false);
    page->Hide(true);
    page->Show(false);
    // Read in steps: init and show at first, hide, show again from the kept objects, hide and
    // release, then init and show once more. Going back to the portal adds no note, as the page
    // was already hidden.
    EXPECT_EQ(page->notes, "init show hide show hide release init show ");
}

TEST_F(PortalTest, ThePortalShownAgainInTheFrameOfItsRemovalIsWholeAgain) {
    Launch("home");
    Drive("until PLAY");
    // The removed portal and its successor meet in one frame. The old one's clean-up must not
    // clear the shared instances that the new one has just set.
    CScreen::GetScreen(ScreenType::PortalScreen)->Hide(true);
    const engine::Ref<engine::Object> root = CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
    Wait(0.5);
    // Half a second later the old objects are gone, and the new root must not have gone with them.
    ASSERT_TRUE(root);
    EXPECT_TRUE(PortalScreenObject::Ins() && PortalScreenObject::Ins()->IsWithin(*root));
    EXPECT_TRUE(TabSystem::Ins() && TabSystem::Ins()->IsWithin(*root));
    Drive("until PLAY\ntap Daily Tab\nuntil Play Daily\ntap Journey Tab\nwait 1\ntap Home Tab\nuntil PLAY");
}

TEST_F(PortalTest, APageWithoutATemplateChangesNothing) {
    Launch("home");
    const auto portal = CScreen::currentScreen;
    // The failure has to show before anything is switched: an early change would leave the player
    // with a hidden portal and no page.
    EXPECT_FALSE(std::make_shared<NotePage>("screens/missing")->Show(true));
    EXPECT_EQ(CScreen::currentScreen, portal);
    EXPECT_TRUE(portal->Root()->IsActive());

    EXPECT_THROW(CScreen::GetScreen(static_cast<ScreenType>(6)), std::invalid_argument);
    EXPECT_THROW(CScreen::RegisterScreenFactory(), std::invalid_argument);
}

TEST_F(PortalTest, EveryTabLeadsToEveryOtherAndOnlyItIsLit) {
    BeInJourney(0, 1);
    Launch("home");
    const std::string names[] = {"Home", "Journey", "Daily", "Score"};
    // Starting from Home, these twelve taps make each of the 4 × 3 ordered moves between two
    // different tabs once: 0 to 1, 1 to 0, 0 to 2, and so on back to 0.
    for (const int tab : {1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3, 0}) {
        Drive(fmt::format("tap {} Tab\nwait 0.4", names[tab]));
        EXPECT_EQ(TabSystem::LastTab, names[tab]);
        for (const std::string& name : names) {
            const auto other = TabSystem::Ins()->FindTabWithName(name);
            // The tabs lie side by side, so the one whose area holds the middle of the screen is
            // the one in view.
            const bool isOnScreen = ui::RectOf(other)->ContainsScreenPoint(screen::Size() / 2.0f);
            EXPECT_EQ(isOnScreen, name == names[tab]) << name;
            EXPECT_EQ(other->Button()->FindChild("Face/Highlight")->IsActive(), name == names[tab]) << name;
        }
    }

    TabSystem::Ins()->SetEnableTouch(false);
    Hands().Tap(*app::Spot("Score Tab"));  // out of reach, which a tap by text would wait for
    Drive("wait 0.2\nabsent Best scores");
}

TEST_F(PortalTest, TheFooterComesBackToRestAfterItsBounces) {
    Launch("home");
    const auto button = TabSystem::Ins()->FindTabWithName(TabDefines::TabHome)->Button();
    const Vec2 rest = button->Position();
    // The second bounce begins while the first is still under way. If it took the button's place
    // at that moment as its rest, the footer would settle too low.
    for (int bounce = 0; bounce < 2; ++bounce) {
        TabSystem::Ins()->BounceFooter();
        Wait(0.1);
        EXPECT_LT(button->Position().y, rest.y);
    }
    Wait(0.2);
    EXPECT_EQ(button->Position(), rest);
}

TEST_F(PortalTest, ATabsHintShowsOnlyBeforeTheFirstTutorial) {
    Launch("home");
    const auto canvas = ui::AddCanvas(CScreen::currentScreen->Root(), "Hints");
    for (const bool isFirstRun : {false, true}) {
        // The flag has to be set before the Tab is added, since the box is checked straight after
        // that.
        Profile().firstTutorial = isFirstRun;
        const auto icon = ui::AddImage(canvas, "Icon", "icons/home");
        const Tab::Refs refs{
            .eventTrigger = icon->AddComponent<ui::EventTrigger>(),
            .imgIconButton = icon,
            .text = ui::AddLabel(icon, "Caption", "", {}),
            .highlight = ui::AddRect(icon, "Highlight"),
            .tutorialTextBox = ui::AddRect(canvas, "Hint")->AddComponent<ui::CanvasGroup>(),
            .btnHideTextBox = ui::AddRect(canvas, "Hide Hint")->AddComponent<ui::Button>(),
        };
        icon->AddComponent<Tab>(refs);
        EXPECT_EQ(refs.tutorialTextBox->IsActive(), isFirstRun);

        // In the first round the box is already hidden, and the click must leave it so. In the
        // second it has 0.4 s to go away.
        refs.btnHideTextBox->clicked();
        Wait(0.4);
        EXPECT_FALSE(refs.tutorialTextBox->IsActive());
    }
}

TEST_F(PortalTest, AsksForARatingOnceADayWhenNoJourneyPopupIsDue) {
    BeInJourney(0, 1);
    // The rating is due from the start, but the journey popup takes the first turn. Leaving for
    // the Score tab and coming back makes the home tab look again, which brings the prompt once
    // and not a second time.
    GameData::GetSharedGamedata().CanShowRating = true;
    Launch("home-opening");
    Drive(R"(until Keep going!
             wait 0.5
             absent Later
             tap Close
             wait 1
             tap Score Tab
             tap Home Tab
             until Later
             wait 1
             tap Later
             wait 1
             tap Score Tab
             tap Home Tab
             wait 1
             absent Later)");
}

TEST_F(PortalTest, TheDailyTutorialOffersItselfOnce) {
    Launch("daily");
    PortalScreenObject::Ins()->CheckShowTutorialDaily();
    Drive("wait 0.6\ntap Next Page\ntap OK");
    // Finishing the tutorial is remembered, so the same call now shows nothing.
    PortalScreenObject::Ins()->CheckShowTutorialDaily();
    Drive("wait 0.6\nabsent Next Page");
}

TEST_F(PortalTest, AnUpdatedDisplayOffersOnlyANumberGameThatHasBegun) {
    Launch("home");
    // One automatic move is enough to leave a saved board, and that save is what the offer depends
    // on. Once it is deleted below, the next UpdateDisplay takes the offer away.
    Drive("tap Number pairs\nautoplay 1\nwait 1\ntap Back\nuntil PLAY");
    PortalScreenObject::Ins()->UpdateDisplay();
    Drive("until Number pairs");

    SaveUtils::DeleteSave(Profile().SaveGameBoard, GamePlay::None);
    PortalScreenObject::Ins()->UpdateDisplay();
    Drive("absent Number pairs");
}

TEST_F(PortalTest, TheScoreTabShowsTheBestOfEachPeriod) {
    Launch("home");
    // The order is day, week, month, year and all time, though the tab puts the all-time score
    // first.
    Profile().Score = {11, 22, 33, 44, 55};
    const std::string seen = Drive("tap Score Tab\nsee");
    size_t at = 0;
    for (const char* text : {"All time", "55", "Today", "11", "week", "22", "month", "33", "year", "44"}) {
        // The search goes on from the last find, so the texts must also appear in this order.
        // Numbers are sought with their quotes, which keeps 11 from matching inside a longer
        // number.
        at = seen.find(std::isdigit(*text) ? fmt::format("\"{}\"", text) : text, at);
        ASSERT_NE(at, std::string::npos) << text << " in\n" << seen;
    }
}

TEST_F(PortalTest, TheBannerShowsProgressThenTheNextJourneyThenComingSoon) {
    BeInJourney(0, 6);
    Launch("home");
    // Level 6 is the next to play, so five are finished, and the banner gives that as 25%.
    Drive("until 25%\nuntil 23:59\nabsent NEW");

    // One past the last level means that the journey is complete, so the banner moves on to the
    // next one at 0%.
    Profile().journeyLevelToPlay = JourneyController::CurrentJourney()->LevelCount() + 1;
    EventDispatch::Dispatch("UpdateBannerLobby");
    Drive("until 0%\nuntil NEW\nuntil " + JourneyController::GetJourneyLevelData(1)->ShownTitle());

    // The last journey has no successor, and level 1000 is meant to lie past its end, which leaves
    // the banner with nothing to announce.
    Profile().currentJourneyEvent = JourneyController::GetCountJourney() - 1;
    Profile().journeyLevelToPlay = 1000;
    EventDispatch::Dispatch("UpdateBannerLobby");
    Drive("until Coming soon\nabsent NEW");
}

TEST_F(PortalTest, AJourneyThatIsNotLoadedGetsNoPopupAndKeepsItsProgress) {
    // No journey is loaded under index 40. Its time runs out here as well, yet neither the expiry
    // nor the attempt to play may move the index or the level.
    BeInJourney(40, 7);
    Launch("home-opening");
    Drive("wait 2\nuntil Coming soon\nclock +48\nwait 1\nabsent Close");
    PortalScreenObject::Ins()->PlayJourney();
    Wait(0.1);
    EXPECT_EQ(scenes::ActiveName(), "2.Main");
    EXPECT_EQ(Profile().currentJourneyEvent, 40);
    EXPECT_EQ(Profile().journeyLevelToPlay, 7);
}

TEST_F(PortalTest, AJourneyThatRunsOutEndsOnceAndTheNextStartsAtItsFirstLevel) {
    BeInJourney(0, 6);
    Launch("home-opening");
    // The end of the journey is announced first and the new one after it. The round trip through
    // the Score tab then proves that neither popup comes back.
    Drive(R"(until Keep going!
             wait 0.5
             tap Close
             wait 1
             clock +25
             until Journey's end
             wait 0.5
             tap Continue
             until New journey
             wait 0.6
             tap Close
             wait 1
             tap Score Tab
             tap Home Tab
             wait 1
             absent Close
             until 0%)");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    // The level has to return to 1, because 6 belonged to the journey that ended.
    EXPECT_EQ(Profile().journeyLevelToPlay, 1);
    EXPECT_FALSE(Profile().IsOutOfTimeJourney());
}

TEST_F(PortalTest, PlayStartsTheClassicGameAfterAJourneyLevel) {
    Launch("home");
    // Left as it is, this would carry the journey over into the new game, so EnterMainBoard has to
    // reset it to None.
    Profile().lastGamePlay = GamePlay::Journey;
    PortalScreenObject::Ins()->EnterMainBoard();
    Wait(0.5);
    EXPECT_EQ(scenes::ActiveName(), "LumboScene");
    EXPECT_EQ(Profile().lastGamePlay, GamePlay::None);
}

TEST_F(PortalTest, ContinuingTellsTheAdWhereItComesFromAndGoesAndGoesOnWithOrWithoutIt) {
    Launch("home");
    std::vector<std::string> placements;
    std::vector<GameUtils::Heading> headings;
    std::function<void(bool)> afterAd;
    GameUtils::SetInterstitials({
        .canShow = [] { return true; },
        .show =
            [&](engine::Owner, auto onComplete, const std::string& reason, GameUtils::Heading heading) {
                placements.push_back(reason);
                headings.push_back(std::move(heading));
                afterAd = std::move(onComplete);
            },
    });

    for (const auto& [tab, wasShown] : {std::pair{"Home", false}, std::pair{"Score", true}}) {
        Drive(fmt::format("tap {} Tab\nwait 0.5\ntap Number pairs\nwait 0.5", tab));
        EXPECT_EQ(CScreen::currentScreen->SType(), ScreenType::PortalScreen) << tab;
        // Until the callback runs the portal stays current. Exchanging it for an empty one means
        // that a round in which no ad was requested would throw here and not reuse the old
        // callback.
        std::exchange(afterAd, {})(wasShown);
        Wait(2);
        EXPECT_EQ(CScreen::currentScreen->SType(), ScreenType::ClassicGameScreen) << tab;
        Drive("tap Back\nuntil Number pairs");
    }
    // The daily game is checked for its placement and heading alone, as its callback is not run.
    PortalScreenObject::Ins()->OnClick_Continue(GameMode::Score, GamePlay::Daily);
    EXPECT_EQ(placements, (std::vector<std::string>{"continue classic from home", "continue classic from score",
                                                    "continue dc from home"}));
    EXPECT_EQ(headings, (std::vector<GameUtils::Heading>{{"pairs"}, {"pairs"}, {"pairs", "daily"}}));
}

TEST_F(PortalTest, JoiningAJourneyIsReportedOnce) {
    Boot();
    auto& analytics = platform::Analytics::Install<FakeAnalytics>();
    Launch("home");
    PortalScreenObject::Ins()->PlayJourney();
    // The second call comes before the first has left the portal, as with a double tap, and must
    // not report the joining again.
    PortalScreenObject::Ins()->PlayJourney();
    Wait(0.5);
    EXPECT_EQ(std::ranges::count(analytics.Names(), "journey_join"), 1);
}

}  // namespace
