/*
 * Draws one month of daily challenges into a fixed grid of cells and keeps one day selected.
 * `UpdateCalendar` is the centre: opening the tab and switching months both go through it, and it
 * redraws cells, progress and win count from the save before choosing a day. `selectedDate`,
 * `_startDay` and `_endDay` are shared by nearly all the steps and must agree on the month. The
 * trophy reveal is only requested here and waits in `Update` for the tab to be in view. A separate
 * handler turns swipes into month changes.
 */
#include "events/daily/calendar.h"

#include "data/game_config.h"
#include "engine/engine.h"
#include "events/daily/daily_challenge_save.h"
#include "events/daily/daily_trophy_controller.h"
#include "events/daily/day_button.h"
#include "numberpair/flow/game.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/portal/tab_system.h"

namespace {

using engine::DateTime;

bool IsDailyTabInView() {
    // A tab still sliding in does not count, so a reveal waits until the slide is over.
    const auto tabs = TabSystem::Ins();
    return tabs && !tabs->InTransition() && tabs->tabCurr() == tabs->FindTabWithName(TabDefines::TabDaily);
}

// Picks the last day of a completed month, else the unwon day that the record names, else today in
// the current month or the last day of another. With no record, on the 14th, that is 14 for this
// month and 30 for an earlier month of 30 days.
int DefaultDay(int year, int month) {
    const MonthYearChallenge* record = DailyChallengeSave::Ins().GetMonthYearChallenge(year, month);
    const int lastDay = DateTime::DaysInMonth(year, month);
    if (record && record->IsCompleted()) return lastDay;

    const int notWon = record ? record->GetLastDayNotCompleteChallenge() : -1;
    // Also turns away the -1 that stands for no record, which would otherwise reach `CellOf` as a
    // day.
    if (notWon >= 1 && notWon <= lastDay) return notWon;

    const DateTime today = engine::wall::Today();
    return Calendar::IsSameMonthYear(today, {year, month, 1}) ? today.Day() : lastDay;
}

void ShowProgress(DayButton& cell, const DailyChallengeData* record) {
    using enum DayButton::Progress;

    // A won day shows as full even when it has no boards to read, so this comes before the test
    // for boards.
    if (record && record->IsCompleted) {
        cell.UpdateProgressState(Done);
        cell.SetProgressValue(1);
    } else if (record && DailyChallengeData::GetBoardData(record->jDataCurrent)) {
        cell.UpdateProgressState(record->CheckWin() ? Done : Playing);
        cell.SetProgressValue(record->ProgressPercent());
        cell.SetTargetScore(record->ScoreTarget);
    } else {
        cell.UpdateProgressState(NotPlayed);
    }
    cell.UpdateState(cell.CurrentState());
}

}  // namespace

void Calendar::Awake() {
    // A second calendar withdraws before it touches `Ins`, so the first stays the one in use.
    if (Ins) {
        SetEnabled(false);
        return DestroyObject();
    }
    Ins = this;
    selectedDate = Game::instance->lastSelectedDate;
}

void Calendar::OnEnable() {
    OnEnableShow();
}

void Calendar::OnEnableShow() {
    UpdateCalendar(selectedDate.Year(), selectedDate.Month());
    dailyTrophyController->SetupTrophyOnCalendar(selectedDate.Year(), selectedDate.Month());
}

void Calendar::UpdateCalendar(int year, int month) {
    // The header, the cells and the win count read the month from `selectedDate`, so it must move
    // first. The 1st only stands in until `SetDefaultSelectedDay` chooses the day.
    if (!IsSameMonthYear(selectedDate, {year, month, 1})) selectedDate = {year, month, 1};
    // Both bounds must be set before any use of `CellOf`, which finds a day's cell from
    // `_startDay`.
    _startDay = GetMonthStartDay(year, month);
    _endDay = GetTotalDaysOfMonth(year, month);

    ShowMonthYear();
    InitDaysButtonState();
    UpdateDaysButtonProgress(year, month);
    // Comes after the cells are reset, since resetting them would wipe the selection. The day
    // chosen earlier is not kept: each redraw picks the default again.
    SetDefaultSelectedDay(year, month);
    HandlerMonthWinProgress();
    dailyTrophyController->CheckVisibleMoveBtn(year, month);
}

void Calendar::SwitchMonth(int direction) {
    // Only the sign counts, and 0 goes forward.
    selectedDate = selectedDate.AddMonths(direction < 0 ? -1 : 1);
    UpdateCalendar(selectedDate.Year(), selectedDate.Month());
}

void Calendar::ShowMonthYear() {
    const terms::Phrase month = terms::Phrase::Of(fmt::format("TXT_MONTH_CAPITALS_{}", selectedDate.Month()));
    _refs.txtMonthYear->SetTerm("TXT_CALENDAR_HEADER", month, selectedDate.Year());
}

void Calendar::InitDaysButtonState() {
    using enum DayButton::State;

    const DateTime today = engine::wall::Today();
    // Counts from before the 1st so that the leading cells fall outside the month. For a month
    // that starts on a Wednesday `_startDay` is 2, the first two cells get -1 and 0, and the third
    // is day 1.
    for (int day = 1 - _startDay; const engine::Ref<DayButton>& cell : _refs.days) {
        if (day >= 1 && day <= _endDay) {
            cell->SetDay(day);
            // Today itself is unlocked; only later days are locked.
            cell->UpdateState(DateTime(selectedDate.Year(), selectedDate.Month(), day) > today ? Locked : Unlocked);
        } else {
            cell->SetDay(-1);
            cell->UpdateState(Disabled);
        }
        ++day;
    }
}

void Calendar::UpdateDaysButtonProgress(int year, int month) {
    for (int day = 1; day <= _endDay; ++day)
        ShowProgress(CellOf(day), DailyChallengeSave::Ins().GetChallengeData({year, month, day}));
}

void Calendar::SetDefaultSelectedDay(int year, int month) {
    const int day = DefaultDay(year, month);
    SetSelectedDateOnCalendar(year, month, day);
    // Needed when the date was selected already, as `SetSelectedDateOnCalendar` then returns
    // before it marks the cell.
    CellOf(day).UpdateState(DayButton::State::Selected);
}

// The date must lie in the month that is drawn, because `CellOf` counts from that month's first
// column.
void Calendar::SetSelectedDateOnCalendar(int year, int month, int day) {
    const DateTime date(year, month, day);
    // Comes before the early return, so the video mark is refreshed even when the date stays the
    // same.
    CheckAndSetAdsToPlay(date);
    if (selectedDate.Date() == date) return;

    selectedDate = Game::instance->lastSelectedDate = date;
    // Resets every cell, which is how the day selected before loses its mark.
    InitDaysButtonState();
    CellOf(day).UpdateState(DayButton::State::Selected);
}

void Calendar::HandlerMonthWinProgress() {
    _refs.txtMonthWinProgress->SetText(fmt::format("{}/{}", GetNumberOfWinningChallenges(), _endDay));
}

int Calendar::GetNumberOfWinningChallenges() const {
    const MonthYearChallenge* record =
        DailyChallengeSave::Ins().GetMonthYearChallenge(selectedDate.Year(), selectedDate.Month());
    return record ? record->GetDaysCompletedChallenge() : 0;
}

bool Calendar::CheckAndSetAdsToPlay(DateTime date) {
    // Today is free, and so is a day that has been paid for already, unless that game was lost without a point.
    const DailyChallengeData* record = DailyChallengeSave::Ins().GetChallengeData(date);
    const bool unpaid = !record || (record->IsEndGame && record->ScoreAchieved == 0);
    const bool costsVideo = GameConfig::IsMustShowAdsToPlayPreDaily() && date.Date() != engine::wall::Today() && unpaid;
    // Asking also changes the play button, so a call for a day other than the selected one would
    // leave the wrong mark there.
    _refs.imgAds->SetActive(costsVideo);
    return costsVideo;
}

void Calendar::PlayCompleteMonthChallengeAnim() {
    // The portal may still be switched off behind the game, so this is a flag and not a routine.
    dailyTrophyController->SetupAnim(selectedDate.Year(), selectedDate.Month());
    _isRevealDue = true;
}

void Calendar::Update() {
    if (!_isRevealDue || !IsDailyTabInView()) return;
    // Cleared before the animation starts, or each following frame would start it again.
    _isRevealDue = false;
    dailyTrophyController->CompleteMonthChallengeAnim(selectedDate.Year(), selectedDate.Month())
        .OnComplete(this, [this] {
            // The player may have gone on into a game meanwhile.
            if (IsActiveInHierarchy()) DialogManager::Instance()->ShowDialog(DialogManager::DialogType::RateUs);
        });
}

bool Calendar::IsSameMonthYear(DateTime first, DateTime second) {
    return first.Year() == second.Year() && first.Month() == second.Month();
}

bool Calendar::IsValidMonthYear(int year, int month) {
    // Refuses a month such as 13 before a date is built from it.
    if (!DateTime::IsValid(year, month, 1)) return false;
    const DateTime first(year, month, 1);
    // Compares the 1st of the month, so the current month is valid from its first day and the next
    // one is not.
    return first >= DateTime(2022, 10, 1) && first <= engine::wall::Today();
}

int Calendar::GetMonthStartDay(int year, int month) {
    // Turns a week counted from Sunday as 0 into one from Monday: Monday 1 becomes 0, Wednesday 3
    // becomes 2. Adding 6 instead of taking 1 away keeps Sunday from going negative and makes it
    // 6.
    return (static_cast<int>(DateTime(year, month, 1).DayOfWeek()) + 6) % 7;
}

void CalendarSweep::OnEndDrag(const ui::Pointer& pointer) {
    constexpr float SHORTEST_SWIPE = 0.1f;

    // Only the press and release points count, and only sideways. On a screen 1080 wide a swipe
    // needs 108; to the left it calls for the next month, to the right for the previous one.
    const float leftwards = pointer.pressPosition.x - pointer.position.x;
    if (std::abs(leftwards) / screen::Width() >= SHORTEST_SWIPE)
        engine::Invoke(leftwards > 0 ? OnDragNextMonth : OnDragPrevMonth);
}
