/*
 * Plays through the daily calendar, its trophy and the trophy cabinet as a player would, with the
 * clock fixed by each test. A test boots at a date, marks days as won straight in the save,
 * launches a page and then sends it a script of taps, drags and waits. Results are read from the
 * components on the page, from the save, or from the state text that a script gives back. Days are
 * won between boot and launch, so that the page finds them when it opens.
 */
#include "events/daily/calendar.h"

#include "app/drive/eyes.h"
#include "data/user_profile_data.h"
#include "engine/render/painter.h"
#include "events/daily/daily_challenge_save.h"
#include "events/daily/daily_trophy_controller.h"
#include "events/daily/day_button.h"
#include "events/daily/trophy_view.h"
#include "support/fixtures.h"

namespace {

using engine::DateTime;

class DailyTab : public GameTest {
protected:
    void Open(DateTime now) {
        // The clock has to be set before the boot, which starts the game on these options.
        options.clock = now;
        Boot();
    }

    // Both ends are included. It changes the save in memory only, so it has to run after Open().
    static void Win(int year, int month, int firstDay, int lastDay) {
        for (int day = firstDay; day <= lastDay; ++day) {
            DailyChallengeSave::Ins().GetOrCreateChallengeData({year, month, day}).IsCompleted = true;
        }
    }

    // Finds the cell by its place in the grid of the month shown, whose first cells may lie before
    // the 1st. For 10 May 2024 the month starts at place 2, so the cell is 2 + 10 - 1 = 11. The
    // selected date has to be in the month that is meant.
    static engine::Ref<DayButton> Cell(int day) {
        const auto cells = Calendar::Ins->GetComponentsInChildren<DayButton>();
        const DateTime shown = Calendar::Ins->selectedDate;
        return cells.at(Calendar::GetMonthStartDay(shown.Year(), shown.Month()) + day - 1);
    }

    static engine::Ref<ui::Image> Picture(std::string_view path) {
        return Calendar::Ins->FindChild(path)->RequireComponent<ui::Image>();
    }

    /// One letter for each cell: outside the month, selected, open or locked.
    static std::string Grid() {
        std::string letters;
        for (const auto& cell : Calendar::Ins->GetComponentsInChildren<DayButton>()) {
            // The state's number is the index into the text, so 1 gives '.', 2 'S', 3 'o' and 4
            // 'l'. Reordering the states of DayButton changes the letters; '?' stands for 0, which
            // no grid here expects.
            letters += "?.Sol"[static_cast<int>(cell->CurrentState())];
        }
        return letters;
    }
};

TEST_F(DailyTab, ShowsTheMonthFromMondayWithLaterDaysLocked) {
    Open({2024, 5, 10, 12});
    Launch("daily");
    Drive("until MAY 2024\n until 0/31\n absent Next Month\n absent Video");
    // May 2024 starts on a Wednesday, so two cells lead. Days 1 to 9 are open, 10 is today and
    // selected, 11 to 31 are locked, and nine cells fill the grid up to 42.
    EXPECT_EQ(Grid(), "..oooooooooSlllllllllllllllllllll.........");

    Hands().Tap(*app::Spot("11"));  // locked, and so out of reach of a tap by text
    Drive("tap 3\n until Video");
    EXPECT_EQ(Calendar::Ins->selectedDate, DateTime(2024, 5, 3));
}

TEST_F(DailyTab, ChangesMonthWithinItsBoundsAndSelectsTheLatestDayNotWon) {
    Open({2023, 11, 15, 12});
    Win(2023, 10, 20, 31);
    Launch("daily");
    Drive("wait 1\n drag 500 900 590 900\n until NOVEMBER 2023");  // too short
    Drive("drag 700 900 400 900\n until NOVEMBER 2023");           // into the future

    Drive("drag 400 900 700 900\n until OCTOBER 2023\n until 12/31\n absent Previous Month");
    // October 2023 starts on a Sunday, so six cells lead. Days 20 to 31 are won, which leaves the
    // 19th as the latest day still to win and so the selected one.
    EXPECT_EQ(Grid(), "......ooooooooooooooooooSoooooooooooo.....");
    // The same drag again stays on October, the earliest month the calendar reaches; the button
    // then leads back to November.
    Drive("drag 400 900 700 900\n until OCTOBER 2023\n tap Next Month\n until NOVEMBER 2023");
}

TEST_F(DailyTab, AnEarlierDayStartsOnlyAfterItsVideo) {
    Open({2024, 5, 10, 12});
    Launch("daily");
    // The ad is closed at once, before its 5 seconds are over, so no game may start and the save
    // must hold no entry for the day.
    Drive("wait 1\n tap 3\n tap Play Daily\n tap Close Ad\n wait 1\n until MAY 2024");
    EXPECT_FALSE(DailyChallengeSave::Ins().GetChallengeData({2024, 5, 3}));

    Drive("tap Play Daily\n until Close Ad\n wait 5.1\n tap Close Ad\n wait 1\n absent MAY 2024");
    EXPECT_EQ(DailyChallengeSave::Ins().GetChallengeData({2024, 5, 3})->ScoreTarget, 300);
}

// The first launch plays part of the day and leaves; its state text must come back word for word
// after Continue in a second launch, six hours later on the same day. Winning then gives the day
// its star and moves the selection to the 9th, the latest day not yet won.
TEST_F(DailyTab, AChallengeGoesOnAfterARelaunchAndEarnsItsStar) {
    const std::string left =
        DriveAnotherLaunch("--open daily --seed 1 --clock 2024-05-10T12:00:00",
                           "tap Play Daily\n until 300\n autoplay 12\n wait 2\n state\n tap Back\n until Number pairs");
    Open({2024, 5, 10, 18});
    Launch("daily");
    EXPECT_EQ(Cell(10)->CurrentProgress(), DayButton::Progress::Playing);
    EXPECT_EQ(Drive("tap Play Daily\n until 10 May 2024\n wait 0.5\n tap Continue\n wait 3\n state"), left);

    Drive("autoplay until 1/31\n until Not Now\n wait 0.5\n tap Not Now\n wait 1");
    EXPECT_TRUE(Cell(10)->FindChild("Face/Won")->IsActive());
    EXPECT_EQ(Calendar::Ins->selectedDate, DateTime(2024, 5, 9));

    // Another mode is moved to stage 3 so that "stage 1" below shows that a new daily game does
    // not start from it.
    UserProfileData::Ins().SetStage(GameMode::Score, 3);
    const std::string next =
        Drive("tap Play Daily\n until Close Ad\n wait 5.1\n tap Close Ad\n until 350\n wait 3\n state");
    EXPECT_TRUE(next.starts_with("score 0\nstage 1\n")) << next;
}

TEST_F(DailyTab, RestartingADayDropsItsScore) {
    Open({2024, 5, 10, 12});
    Launch("daily");
    Drive("tap Play Daily\n autoplay 3\n wait 2\n tap Back\n tap Daily Tab\n tap Play Daily\n wait 0.5");
    // Without a score to lose, the "score 0" after the restart would prove nothing.
    ASSERT_GT(DailyChallengeSave::Ins().GetChallengeData({2024, 5, 10})->ScoreAchieved, 0);
    EXPECT_TRUE(Drive("tap Restart\n wait 3\n state").starts_with("score 0\n"));
    EXPECT_FALSE(Drive("autoplay 1\n wait 1\n state").starts_with("score 0\n"));
}

TEST_F(DailyTab, TheLastWinOfAMonthRevealsItsTrophyWhichTheCabinetKeeps) {
    Open({2024, 5, 31, 12});
    Win(2024, 5, 1, 30);
    // A target of 10 lets autoplay win the last day quickly. It is set before the launch, ahead of
    // any game that draws its target.
    UserProfileData::Ins().dailyTargetScoresForceDefault = {10};
    Launch("daily");
    EXPECT_EQ(Picture("Trophy Stand/Trophy")->GetSprite().Name(), "daily/trophy_grey_5");
    Drive("until 30/31\n tap Play Daily\n autoplay until 31/31\n wait 1.5\n absent Not Now");
    const auto cover = Picture("Trophy Stand/Trophy Cover/Trophy");
    EXPECT_EQ(cover->GetSprite().Name(), "daily/trophy_grey_5");
    EXPECT_GT(cover->effects.dissolve, 0);
    // While the reveal runs, a new game is out of reach but the tabs still answer.
    EXPECT_FALSE(app::SpotWithinReach("Play Daily"));
    EXPECT_TRUE(app::SpotWithinReach("Home Tab"));

    Drive("until Not Now\n wait 0.5\n tap Not Now\n wait 1");
    EXPECT_FALSE(cover->IsActiveInHierarchy());
    EXPECT_EQ(Picture("Trophy Stand/Trophy")->GetSprite().Name(), "daily/trophy_5");
    EXPECT_TRUE(app::SpotWithinReach("Play Daily"));

    Quit();
    DriveAnotherLaunch("--open home --clock 2024-06-02T12:00:00", "tap Trophies Button\n until 31/31");
}

TEST_F(DailyTab, TheRevealBurnsAwaySevenTenthsOfTheCoverAndThenLiftsIt) {
    Open({2024, 5, 31, 12});
    Win(2024, 5, 1, 31);
    Launch("daily");
    Wait(1);
    Calendar::Ins->dailyTrophyController->CompleteMonthChallengeAnim(2024, 5);
    const auto cover = Picture("Trophy Stand/Trophy Cover/Trophy");
    Wait(2.95);
    // At 2.95 seconds the cover is burnt to 0.7 and the shelf's alpha is down to 1 - 0.7 = 0.3. By
    // 3.15 seconds the cover is hidden and its dissolve is back at 0, ready for another reveal.
    EXPECT_NEAR(cover->effects.dissolve, render::DissolveBurning(0.7f), 0.005f);
    EXPECT_NEAR(Picture("Trophy Stand/Trophy Cover/Shelf")->Alpha(), 0.3f, 0.005f);
    Wait(0.2);
    EXPECT_FALSE(cover->IsActiveInHierarchy());
    EXPECT_EQ(cover->effects.dissolve, 0);
}

TEST_F(DailyTab, TheTrophyCanBeFadedOutAndItsCoverLifted) {
    Open({2024, 5, 10, 12});
    Launch("daily");
    const auto trophy = Calendar::Ins->dailyTrophyController;
    trophy->SetupAnim(2024, 5);
    trophy->CloseAnim();
    trophy->fade(false);
    Wait(1.1);
    EXPECT_FALSE(Picture("Trophy Stand/Trophy Cover/Trophy")->IsActiveInHierarchy());
    EXPECT_EQ(Picture("Trophy Stand/Trophy")->effects.dissolve, 1);
}

TEST_F(DailyTab, TheCabinetListsEachYearsMonthsNewestFirst) {
    Open({2024, 3, 5, 12});
    Win(2024, 2, 1, 29);
    Win(2024, 1, 1, 30);
    Launch("trophies");
    Drive("until 29/29\n until 30/31");

    const auto page = engine::FindComponent<TrophyView>();
    EXPECT_EQ(page->GetTrophyStackInYear(2024), (std::vector{3, 2, 1}));
    EXPECT_EQ(page->GetTrophyStackInYear(2023), (std::vector{12, 11, 10}));
    std::vector<std::string> pictures;
    for (const auto& trophy : page->GetComponentsInChildren<Trophy>()) {
        pictures.push_back(trophy->GetComponentInChildren<ui::Image>()->GetSprite().Name());
    }
    // March is still running and January has 30 of its 31 days, so both are grey; February 2024
    // has all 29 of its days and gets its coloured trophy.
    EXPECT_EQ(pictures, (std::vector<std::string>{"daily/trophy_grey_3", "daily/trophy_2", "daily/trophy_grey_1"}));
}

}  // namespace
