/*
 * Drives the dialogs as a player would and checks the stack, the callbacks and the saved settings
 * they touch. A case launches a named destination, shows dialogs through the shared DialogManager
 * or directly, sends taps by their text, and waits out the fades before it looks. Cases that need
 * fakes boot and install them before launching. The parameterised test at the end opens a list of
 * dialogs in several languages, and a last one checks how byte counts are written.
 */
#include "app/drive/eyes.h"
#include "app/open/destinations.h"
#include "blockpuzzle/play/game_data.h"
#include "data/user_profile_data.h"
#include "events/daily/trophy_view.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "shell/dialogs/dialog_common.h"
#include "shell/dialogs/dialog_setting.h"
#include "shell/dialogs/journey_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/portal/tab_system.h"
#include "shell/screens/c_screen.h"
#include "shell/templates/dialog_parts.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/time_utils.h"

namespace {

using enum DialogManager::DialogType;

struct DialogTest : GameTest {
    DialogManager& dialogs = *DialogManager::Instance();
};

TEST_F(DialogTest, KeepsOneOfAKindAndStacksOnlyWhatItShows) {
    Launch("home");
    const auto settings = dialogs.ShowDialog(Setting);
    const auto notice = dialogs.ShowDialog(NoInternet);
    // Asking again for a kind that is already showing returns the same dialog and brings it to the
    // top, above the notice.
    EXPECT_EQ(dialogs.ShowDialog(Setting), settings);

    // Shown directly and not through ShowDialog, this one is not on the stack. Its Close therefore
    // takes the top of the stack, which is the settings, and leaves both itself and the notice
    // standing.
    const auto unstacked = dialogs.GetDialog(ATT);
    unstacked->Show();
    unstacked->Close();
    Wait(1);
    EXPECT_TRUE(unstacked->IsActive());
    EXPECT_TRUE(notice->IsActive());
    EXPECT_FALSE(settings->IsActive());

    // Remove takes the last dialog off the stack and forgets its instance, so Pop finds nothing
    // and GetDialog has to build a new one.
    dialogs.Remove(NoInternet);
    EXPECT_FALSE(dialogs.Pop());
    EXPECT_NE(dialogs.GetDialog(NoInternet), notice);
    EXPECT_FALSE(dialogs.ShowDialog(static_cast<DialogManager::DialogType>(18)));
}

TEST_F(DialogTest, AnExtraInstanceEndsWhenItIsPopped) {
    struct Plain : BaseDialog {
        explicit Plain(const Frame& frame) : BaseDialog(frame) {}
    };
    constexpr auto SPARE_KIND = static_cast<DialogManager::DialogType>(18);
    Launch("home");
    shell::RegisterDialog(SPARE_KIND, [](engine::Ref<engine::Object> root) {
        BaseDialog::Frame frame = shell::MakeBareDialog(root);
        // With this flag a second request while the first is showing builds another instance,
        // where other kinds would return the one they have.
        frame.isMultiInstances = true;
        root->AddComponent<Plain>(frame);
    });
    const auto kept = dialogs.ShowDialog(SPARE_KIND);
    const auto extra = dialogs.ShowDialog(SPARE_KIND);
    ASSERT_NE(extra, kept);

    dialogs.Pop();
    Wait(1);
    // The reference turns empty because the extra object is destroyed, not just hidden. The first
    // instance is kept for reuse, so CloseAll below merely deactivates it.
    EXPECT_FALSE(extra);
    EXPECT_TRUE(kept->IsActive());
    dialogs.CloseAll();
    Wait(0.1);
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(DialogTest, PassesOverDialogsThatWentWithTheirScene) {
    Launch("settings");
    // Loading the scene destroys the settings while the manager still has them on its stack. The
    // manager has to skip such dead entries and build a fresh dialog on the next request.
    scenes::Load("2.Main");
    Wait(0.2);
    EXPECT_FALSE(dialogs.IsShowingDialog(Setting));
    EXPECT_FALSE(dialogs.Pop());
    EXPECT_TRUE(dialogs.ShowDialog(Setting));
}

TEST_F(DialogTest, HidesInRealTimeUnlessShownAgain) {
    Launch("no-internet");
    const auto dialog = dialogs.GetDialog(NoInternet);
    int announcements = 0;
    dialog->SetHideAction([&] { ++announcements; });
    // Game time stands still from here on, so a fade that ran on scaled time would never end.
    engine::time::SetScale(0);

    dialog->Hide();
    Wait(0.1);
    // Showing it 0.1 s into the fade calls off that hide, and the dialog is still there to be
    // tapped a second later. Two hides begin, yet one announcement is counted.
    dialog->Show();
    Drive("wait 1\ntap OK\nwait 0.3");
    EXPECT_EQ(announcements, 1);
    // The announcement comes before the object goes: 0.3 s after the tap it has been made and the
    // dialog is still active, and another 0.3 s later it is gone.
    EXPECT_TRUE(dialog->IsActive());
    Wait(0.3);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(DialogTest, AQuestionTakesOneAnswerAndItsCrossIsANo) {
    Launch("home");
    std::string answers;
    const auto question = dialogs.GetDialog<DialogCommon>(Common);
    const auto title = terms::Phrase::AsIs("Title"), text = terms::Phrase::AsIs("Text");
    question->Setup(
        title, text, [&] { answers += "yes"; }, [&] { answers += "no"; });
    question->Show();
    Drive("wait 0.5");
    // The place is noted while the button can still be found by its text, so that the tap below
    // can hit it during the fade.
    const Vec2 yes = *app::Spot("Yes");
    Drive("tap Close");
    Hands().Tap(yes);  // on its way out
    Wait(1);
    EXPECT_EQ(answers, "no");

    // Without a second callback the question offers no No button. The answers add up in one
    // string, so "noyes" also shows that the first question's late tap added nothing.
    question->Setup(title, text, [&] { answers += "yes"; }, {});
    question->Show();
    Drive("wait 0.5\nabsent No\ntap Yes");
    EXPECT_EQ(answers, "noyes");
}

TEST_F(DialogTest, AsksForARatingOnceAndFallsBackToTheStorePage) {
    Boot();
    // The failing review request forces the way through the store link. Both fakes have to be in
    // place before Launch.
    platform::Review::Install<FakeReview>().requestError = "NO_STORE";
    auto& links = platform::Links::Install<FakeLinks>();
    Launch("rate-us");
    // The second tap comes before the first request has settled, and the long wait covers the
    // fallback. One opened link means that the second tap was ignored.
    Drive("wait 0.5\ntap Rate\ntap Rate\nwait 7");
    EXPECT_EQ(links.opened.size(), 1u);
    // Having rated is remembered, so the manager still returns the dialog but it does not become
    // active.
    EXPECT_FALSE(dialogs.ShowDialog(RateUs)->IsActive());
}

// Its cross would fade it out and raise its hide; its end time only takes it away, but lets the rate prompt back.
TEST_F(DialogTest, AnExpiringJourneyPopupGoesAtOnceWithoutItsHide) {
    Launch("unlock-journey");
    int hides = 0;
    const auto dialog = dialogs.GetDialog<DialogUnlockJourney>(UnlockJourney);
    dialog->OnHide.Connect(dialog, [&] { ++hides; });
    ASSERT_TRUE(UserProfileData::Ins().unlockJourneyShowed);

    TabSystem::Ins()->Show(TabSystem::Ins()->FindTabWithName(TabDefines::TabScore));
    // The clock jumps past the journey's end while another tab is showing. The 0.05 s wait is too
    // short for a fade, so an inactive dialog means that it went at once.
    Drive("wait 1\nclock +169\nwait 0.05");
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(hides, 0);
    EXPECT_FALSE(UserProfileData::Ins().unlockJourneyShowed);

    dialog->Show();
    dialog->Hide();
    EXPECT_EQ(hides, 0) << "the handler of the showing that expired";
}

TEST_F(DialogTest, TheLastBadgeOfAJourneyLeavesTheTabsUsable) {
    Launch("collect-badge");
    int ribbons = 0;
    // The ribbon is cleaned up through this event, and the count shows that it is raised once.
    // Reaching the scores in the script proves that the tabs take touches again.
    EventDispatch::AddEvent(
        dialogs.GetDialog(CollectBadge).Get(), [&] { ++ribbons; }, "DestroyRibbon");
    Drive("wait 0.3\ntap 540 960\nwait 1.2\ntap Tap to collect\nwait 1.2\ntap Score Tab\nuntil Best scores");
    EXPECT_EQ(ribbons, 1);
}

TEST_F(DialogTest, TitlesADailyChallengeInThePlayersLanguage) {
    // Clock and language are options, so they must be set before Launch. The expected date has
    // year, month and day in Japanese order, without leading zeros.
    options.clock = engine::DateTime(2025, 3, 1);
    options.language = "Japanese";
    Launch("confirm-daily");
    Drive("until 2025年3月1日");
}

TEST_F(DialogTest, TheTrophyCabinetPagesFromThisYearBackToTheFirst) {
    Launch("trophies");
    const int firstYear = Mirel::TimeUtils::GetReleaseTime().Year();
    // Guards the loop below, which would otherwise turn no page and prove nothing.
    ASSERT_LT(firstYear, 2026);
    Drive("wait 0.5\nuntil 2026\nabsent Next Year");
    for (int year = 2025; year >= firstYear; --year) Drive(fmt::format("tap Previous Year\nuntil {}", year));
    Drive("absent Previous Year\ntap Next Year\nwait 1");

    const auto pages = engine::FindComponents<TrophyView>();
    // The page that slid out must be gone and the new one at rest at x 0, or a leftover would lie
    // beside it.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ui::RectOf(pages.front())->AnchoredPosition().x, 0);
}

TEST_F(DialogTest, TheSwitchesFollowAndSetTheBlockPuzzlesSettings) {
    Boot();
    auto& haptics = platform::Haptics::Install<FakeHaptics>();
    GameData::GetSharedGamedata().isVibrationOff = true;  // as the pause popup leaves it, with the profile's still on
    Launch("settings");
    Drive("wait 0.5\ntap Sound\ntap Vibration");

    // Sound goes from on to off and vibration from off to on. Had the switch followed the profile,
    // where vibration was still on, the tap would have turned it off.
    EXPECT_TRUE(GameData::Load().isSoundOff);
    EXPECT_FALSE(GameData::Load().isVibrationOff);
    EXPECT_FALSE(UserProfileData::Ins().soundOn);
    EXPECT_TRUE(UserProfileData::Ins().vibrateOn);
    // The single pulse comes from switching vibration on; the sound switch gives none.
    EXPECT_EQ(haptics.pulses, std::vector{platform::Haptic::Success});
}

TEST_F(DialogTest, SettingsHoldANumberGameAndGiveItBackByEitherWayOut) {
    Launch("home");
    Drive("tap Number pairs\nwait 2");
    const auto board = numberpair::Manager().GetGameRef()->BoardUI();
    int hides = 0;
    // How to play comes second because it leaves the board for the tutorial screen, which the last
    // check expects.
    for (const char* wayOut : {"Close", "How to play"}) {
        dialogs.ShowDialog(Setting).As<DialogSetting>()->OnHide.Connect(board, [&] { ++hides; });
        Wait(0.5);
        EXPECT_FALSE(board->EnableInput());
        Drive(fmt::format("tap {}\nwait 0.6", wayOut));
        EXPECT_TRUE(board->EnableInput()) << wayOut;
    }
    // A hide handler serves one showing. If the first round's handler had stayed connected, the
    // second hide would have run two and the count would be 3.
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(CScreen::currentScreen->SType(), ScreenType::TutorialGameScreen);
}

void ExpectEveryLabelToFit(const engine::Ref<BaseDialog>& dialog) {
    constexpr float SMALLEST_TYPE = 32;
    const engine::Box wholeScreen{{0, 0}, screen::Size()};
    for (const app::Sighting& sighting : app::Look()) {
        if (sighting.kind != app::Sighting::Kind::Label || !sighting.object->IsWithin(*dialog)) continue;
        const auto label = sighting.object->GetComponent<ui::Label>();
        const engine::Box bounds = label->GetRect()->ScreenBounds();
        EXPECT_FALSE(label->Overflows()) << sighting.text;
        EXPECT_GE(label->FittedFontSize(), SMALLEST_TYPE) << sighting.text;
        // Clipping a label that sticks out would shrink its box, so equality means that it lies
        // wholly on the screen.
        EXPECT_EQ(wholeScreen.Intersection(bounds), bounds) << sighting.text;
    }
}

struct DialogLanguageTest : DialogTest, testing::WithParamInterface<const char*> {};

TEST_P(DialogLanguageTest, EveryDialogFitsAndCanBeClosed) {
    // Pairs a destination with the commands that close what it opens. The languages panel lies
    // inside the settings and needs two steps, while the loading dialog leaves by itself.
    const std::pair<const char*, const char*> WAYS_OUT[] = {
        {"settings", "tap Close"},
        {"languages", "tap Back\ntap Close"},
        {"trophies", "tap Close"},
        {"no-internet", "tap Close"},
        {"tracking-notice", "tap Close"},
        {"rate-us", "tap Not Now"},
        {"confirm-download", "tap Close"},
        {"download", "tap Close"},
        {"continue-journey", "tap Restart"},
        {"confirm-daily", "tap Continue"},
        {"question", "tap No"},
        {"loading", "wait 2"},
        {"daily-tutorial", "tap Page 2\ntap OK"},
        {"journey-completed", "tap Close"},
        {"unlock-journey", "tap Close"},
        {"collect-badge", "tap Collect"},
    };
    options.language = GetParam();
    Launch("home");
    for (const auto& [name, wayOut] : WAYS_OUT) {
        SCOPED_TRACE(name);
        app::FindDestination(name).open();
        Wait(1.2);
        const auto dialog = engine::FindComponent<BaseDialog>();
        ASSERT_TRUE(dialog);
        ExpectEveryLabelToFit(dialog);
        Drive(fmt::format("{}\nwait 1.1", wayOut));
        // This has to stop the test at once: a dialog still open could be the one that
        // FindComponent returns for the next destination, and the wrong one would be measured.
        ASSERT_FALSE(dialog->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLanguageTest, testing::Values("English", "Japanese", "Vietnamese"),
                         [](const auto& test) { return test.param; });

// Units step by 1024, so 1536 is 1.50 KB and 1023 stays in bytes. Beyond the last unit the number
// just grows, as with 2000 YB. Text that is not wholly a number counts as zero.
TEST(ByteCount, TakesTheLargestUnit) {
    for (const auto& [bytes, text] : std::map<std::string, std::string>{{"1023", "1023.00 B"},
                                                                        {"1536", "1.50 KB"},
                                                                        {"1073741824", "1.00 GB"},
                                                                        {"2.4178516392292583e27", "2000.00 YB"},
                                                                        {"12 apples", "0.00 B"},
                                                                        {"", "0.00 B"}}) {
        EXPECT_EQ(DialogConfirmDownloadData::ConvertBytesToLargestUnit(bytes), text);
    }
}

}  // namespace
