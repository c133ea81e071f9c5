/*
 * Shows one year of trophies in the cabinet. `GetTrophyStackInYear` lists the months, the list's
 * size decides which rows and slots are visible, and `SetupTrophy` fills the slots in the list's
 * order. `SetupTrophy` leaves the rows alone, so `EnableTrophyHolder` needs its own call.
 */
#include "events/daily/trophy_view.h"

#include "engine/assets/terms.h"
#include "engine/base/clock.h"
#include "events/daily/daily_challenge_save.h"
#include "toolkit/util/time_utils.h"

void Trophy::SwitchToMonth(int month, int year, int winOfMonth) {
    _refs.monthText->SetTerm(fmt::format("TXT_MONTH_{}", month));
    ChangeWinProgress(winOfMonth, month, year);
}

void Trophy::ChangeWinProgress(int winOfMonth, int month, int year) {
    const int days = engine::DateTime::DaysInMonth(year, month);
    // The coloured trophy needs every day of the month: 28 wins of 29 still show the grey one.
    if (winOfMonth < days) {
        ChangeDisableTrophy(month);
    } else {
        ChangeTrophy(month);
    }
    _refs.dayWin->SetText(fmt::format("{}/{}", winOfMonth, days));
}

std::vector<int> TrophyView::GetTrophyStackInYear(int year) const {
    const engine::DateTime now = engine::wall::Now(), release = Mirel::TimeUtils::GetReleaseTime();
    const int earliest = year == release.Year() ? release.Month() : 1;

    std::vector<int> months;
    // After a release in October, that year gives 12, 11, 10 once it is past.
    for (int month = year < now.Year() ? 12 : now.Month(); month >= earliest; --month) months.push_back(month);
    return months;
}

void TrophyView::EnableTrophyHolder(int numberOfTrophy) {
    for (int row = 0; row < std::ssize(_refs.quarterHolder); ++row) {
        // Seven trophies show the rows starting at 0, 3 and 6, and hide the one at 9.
        _refs.quarterHolder[row]->SetActive(row * TROPHIES_IN_A_ROW < numberOfTrophy);
    }
}

void TrophyView::EnableTrophy(int numberOfTrophy) {
    for (int i = 0; i < std::ssize(_refs.trophies); ++i) _refs.trophies[i]->SetActive(i < numberOfTrophy);
}

void TrophyView::SetupTrophy(const std::vector<int>& monthStack, int year) {
    EnableTrophy(static_cast<int>(monthStack.size()));
    for (size_t i = 0; i < monthStack.size(); ++i) {
        // Only the figures: a year of boards is not read for twelve counts.
        const int won =
            DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, monthStack[i]).GetDaysCompletedChallenge();
        _refs.trophies.at(i)->SwitchToMonth(monthStack[i], year, won);
    }
}
