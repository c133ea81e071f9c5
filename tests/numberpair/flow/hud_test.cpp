/*
 * Checks what the game's head-up display shows over time: bouncing boosters, gems that fly to
 * their counters, sliding messages, records and the tab bar. Most tests call the display directly
 * and then look at positions, scales or texts at chosen moments, because the middle of an
 * animation matters as much as its end. The times given to Wait therefore belong to the
 * animations, and changing the length of one means choosing them anew.
 */
#include "events/journey/journey_data.h"
#include "events/journey/map/bezier_waypoint_controller.h"
#include "events/journey/play/gem_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/hud/in_game_hud_tutorial.h"
#include "numberpair/flow/number_game_test.h"
#include "shell/portal/tab_system.h"
#include "shell/screens/c_screen.h"
#include "toolkit/events/event_dispatch.h"

namespace {

// Gives each test the display of the page now in play. It is looked up on every call, so it needs
// an open page.
class NumberHud : public NumberGameTest {
protected:
    static InGameHUD& Hud() { return *Page().InGameHUD; }
};

TEST_F(NumberHud, ABouncingBoosterLandsBeforeItStops) {
    Open("number-classic");
    const auto add = Hud().GetBoosterButton(Booster::Add);
    Hud().SetOutOfHint(true);
    Wait(0.4);
    EXPECT_FALSE(Hud().IsBoosterEnable(Booster::Hint));
    EXPECT_NEAR(add->LocalPosition().y, 100, 1);

    // Stopped at the top of a bounce. The button must come down smoothly, so a tenth of a second
    // later it is still above half its height of 100.
    Hud().SetOutOfHint(false);
    Wait(0.1);
    EXPECT_GT(add->LocalPosition().y, 50);
    Wait(1.45);  // where a second bounce would peak
    // Compared exactly: a button that landed nearly in place would drift a little with every
    // bounce.
    EXPECT_EQ(add->LocalPosition(), Vec2(0));
    EXPECT_EQ(add->Scale(), Vec2(1));
}

TEST_F(NumberHud, TheGoalOfThreeGemsFliesToItsCountersAndLetsPlayBegin) {
    Open("number-gem");
    Profile().currentJourneyLevel()->LevelData.gemAmount = {2, 3, 4};
    numberpair::Manager().OnRestart();
    Wait(2);
    // After 2 s the three gems already lie on the board, but input stays blocked until they have
    // flown to their counters, which is done at 4.4 s.
    EXPECT_TRUE(Hud().isInputBlock());
    EXPECT_EQ(Page().BoardLogic.Board().ToList(&ZqBoardItemData::IsGem).size(), 3u);
    Wait(2.4);
    EXPECT_FALSE(Hud().isInputBlock());
    EXPECT_EQ(Hud().GetAllGemUI().size(), 3u);
}

TEST_F(NumberHud, EveryShowOfTheGemPageAnnouncesGemModeAndLeavesItsCountersAsTheyWere) {
    using Counter = std::tuple<bool, std::string, bool>;
    // Takes down what a player sees of each gem: whether its picture shows, its amount and whether
    // it is ticked off.
    const auto counters = [] {
        std::vector<Counter> seen;
        for (const engine::Ref<GemUI>& gem : Hud().GetAllGemUI()) {
            seen.emplace_back(gem->gemImage()->IsActiveInHierarchy(), gem->gemAmount()->Text(),
                              gem->tickDone()->IsActiveInHierarchy());
        }
        return seen;
    };
    Open("number-gem");
    int raised = 0;
    EventDispatch::AddEvent(
        engine::TheRun(), [&] { ++raised; }, bus::StartGemMode);
    // Showing the current page once more must raise the event exactly once and reset no counter.
    const std::shared_ptr<CScreen> page = CScreen::GetCurrentScreen();
    ASSERT_EQ(page->SType(), ScreenType::GemGameScreen);

    // Once while the goal panel holds the gems back from the top bar, and once when they have landed there.
    for (const bool hasLanded : {false, true}) {
        SCOPED_TRACE(hasLanded);
        raised = 0;
        const std::vector<Counter> before = counters();
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(std::get<0>(before.front()), hasLanded);
        page->Show();
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(counters(), before);
        // Gives the gems time to land in the top bar, which the second round expects.
        Wait(5);
    }
}

TEST_F(NumberHud, AGemThatWalksAPathReturnsToTheFirstSlot) {
    Open("number-gem");
    Wait(1.2);
    const auto panel = engine::FindObject("Goal");
    const auto slot = panel->FindChild("Goal Gem");
    const auto gem = slot->GetComponentInChildren<GemUI>(engine::Search::IncludeInactive);
    const BezierWaypointController path({Hud().ScoreHolder(), Hud().GetBoosterButton(Booster::Add)}, 1);

    Hud().MoveGemWithPath(gem, path);
    Hud().DelayText();
    Wait(0.4);
    // At 0.4 s the gem is still on its way, and at 0.6 s it is back in its slot.
    EXPECT_GT(glm::distance(gem->Position(), slot->Position()), 1);
    Wait(0.2);
    EXPECT_LT(glm::distance(gem->Position(), slot->Position()), 0.01f);
    EXPECT_EQ(Reads("Amount"), "(unseen)");
}

TEST_F(NumberHud, ANewMessageSlidesInAndIsWrittenLetterByLetter) {
    Open("number-tutorial");
    Drive("until Find a pair");
    const auto hud = Page().InGameHUD.As<InGameHUDTutorial>();
    const auto header = engine::FindObject("Header")->RequireComponent<ui::Label>();
    const auto body = engine::FindObject("Body");
    const Vec2 headerPlace = header->Position(), bodyPlace = body->Position();

    hud->DoMessageSlideAnimation({.header = "TXT_NUMBER_TUTORIAL_EQUAL", .msg = "another"});
    hud->StartRoutine(InGameHUDTutorial::LetterRun("よくできました", header));
    Wait(0.05);
    // The header keeps its text key and so stays still, while the new body comes in from the
    // right.
    EXPECT_EQ(header->Position(), headerPlace);
    EXPECT_GT(body->Position().x, bodyPlace.x);
    // Each of these letters takes three bytes in UTF-8, so a run that went by bytes would show
    // broken letters on the way.
    EXPECT_TRUE(header->Text().starts_with("よく") && !header->Text().ends_with("た"));
    Wait(0.3);
    EXPECT_EQ(body->Position(), bodyPlace);
    EXPECT_EQ(header->Text(), "よくできました");
}

TEST_F(NumberHud, EverySecondCheatEndsTheStage) {
    Open("number-classic");
    // The first click changes nothing that shows, and the second ends the stage.
    Hud().Cheat_OnClick();
    EXPECT_EQ(Reads("Stage"), "Stage: 1");
    Hud().Cheat_OnClick();
    Hud().CheatAddHint();
    EXPECT_EQ(Drive("wait 1\nstate").substr(0, 36), "score 200\nstage 2\nadds 5\nhints 9999\n");
}

TEST_F(NumberHud, TheTabBarIsFittedToAVeryTallScreenAndPutBack) {
    options.size = Vec2i(1080, 2640);
    Open("home");
    Game::instance->ScaleScreenJourney();
    EXPECT_NEAR(TabSystem::Ins()->Scale().x, 0.812f, 0.001f);
    // Fitting must be undone completely, so the scale is exactly 1 again before the classic game
    // opens.
    Game::instance->ScaleNormalScreen();
    EXPECT_EQ(TabSystem::Ins()->Scale(), Vec2(1));
    Drive("tap Continue Button\nuntil Stage: 1");
}

struct NumberHudLanguage : NumberHud, testing::WithParamInterface<const char*> {};

// The record's pill names each period in turn as the score passes its best, with a best of five figures beside it.
TEST_P(NumberHudLanguage, TheRecordNamesEveryPeriodAtAReadableSize) {
    options.language = GetParam();
    Open("number-classic");
    const auto record = engine::FindObject("Record");
    for (const ScoreType period :
         {ScoreType::Day, ScoreType::Week, ScoreType::Month, ScoreType::Year, ScoreType::AllTime}) {
        // Sets the best that stands beside the period's name, at the five figures that need the
        // most room.
        Profile().BestScore(period) = 99999;
        Hud().ChangeHighScoreFrame(period);
        for (const auto& label : record->GetComponentsInChildren<ui::Label>()) {
            SCOPED_TRACE(label->Text());
            EXPECT_FALSE(label->Overflows());
            EXPECT_GE(label->FittedFontSize(), 32);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NumberHudLanguage, testing::Values("English", "Japanese", "Vietnamese"),
                         [](const auto& test) { return test.param; });

}  // namespace
