#include "events/daily/calendar.h"

#include "data/user_profile_data.h"
#include "events/daily/daily_challenge_save.h"
#include "events/daily/day_button.h"
#include "events/daily/trophy_view.h"
#include "support/fixtures.h"

namespace {

using engine::DateTime;

class DailyTab : public GameTest {
protected:
    void Open(DateTime now) {
        options.clock = now;
        Boot();
        UserProfileData::Ins().dailyTutorialPanel = true;
    }

    static void Win(int year, int month, int firstDay, int lastDay) {
        for (int day = firstDay; day <= lastDay; ++day) {
            DailyChallengeSave::Ins().GetOrCreateChallengeData({year, month, day}).IsCompleted = true;
        }
    }

    /// One letter for each cell: outside the month, selected, open or locked.
    static std::string Grid() {
        std::string letters;
        for (const auto& cell : Calendar::Ins->GetComponentsInChildren<DayButton>()) {
            letters += "?.Sol"[static_cast<int>(cell->CurrentState())];
        }
        return letters;
    }
};

TEST_F(DailyTab, ShowsTheMonthFromMondayWithLaterDaysLocked) {
    Open({2024, 5, 10, 12});
    Launch("daily");
    Drive("until MAY 2024\n until 0/31\n absent Next Month\n absent Video");
    EXPECT_EQ(Grid(), "..oooooooooSlllllllllllllllllllll.........");

    Drive("tap 11\n tap 3\n until Video");
    EXPECT_EQ(Calendar::Ins->selectedDate, DateTime(2024, 5, 3));
}

TEST_F(DailyTab, ChangesMonthWithinItsBoundsAndSelectsTheLatestDayNotWon) {
    Open({2023, 11, 15, 12});
    Win(2023, 10, 20, 31);
    Launch("daily");
    Drive("wait 1\n drag 500 900 590 900\n until NOVEMBER 2023");  // too short
    Drive("drag 700 900 400 900\n until NOVEMBER 2023");           // into the future

    Drive("drag 400 900 700 900\n until OCTOBER 2023\n until 12/31\n absent Previous Month");
    EXPECT_EQ(Grid(), "......ooooooooooooooooooSoooooooooooo.....");
    Drive("drag 400 900 700 900\n until OCTOBER 2023\n tap Next Month\n until NOVEMBER 2023");
}

TEST_F(DailyTab, AnEarlierDayStartsOnlyAfterItsVideo) {
    Open({2024, 5, 10, 12});
    Launch("daily");
    Drive("wait 1\n tap 3\n tap Play Daily\n tap Close Ad\n wait 1\n until MAY 2024");
    EXPECT_FALSE(DailyChallengeSave::Ins().GetChallengeData({2024, 5, 3}));

    Drive("tap Play Daily\n until Close Ad\n wait 5.1\n tap Close Ad\n wait 1\n absent MAY 2024");
    EXPECT_EQ(DailyChallengeSave::Ins().GetChallengeData({2024, 5, 3})->ScoreTarget, 300);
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
    EXPECT_EQ(pictures, (std::vector<std::string>{"daily/trophy_grey_3", "daily/trophy_2", "daily/trophy_grey_1"}));
}

}  // namespace
