#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "events/daily/calendar_ref.h"

class DailyTrophyController;
class DayButton;
namespace ui {
class Label;
}

/// The Daily tab's month: six weeks from Monday to Sunday, with one day selected.
class Calendar : public engine::Component {
public:
    struct Refs {
        /// All 42, row by row.
        std::vector<engine::Ref<DayButton>> days;
        engine::Ref<ui::Label> txtMonthYear, txtMonthWinProgress;
        /// On the play button, while the selected day costs a video.
        engine::Ref<engine::Node> imgAds;
    };

    /// None outside the home scene.
    static inline engine::Ref<Calendar> Ins;

    Calendar(CalendarRef calendarRef, engine::Ref<DailyTrophyController> trophyController, Refs refs)
        : calendarRef(std::move(calendarRef)),
          dailyTrophyController(std::move(trophyController)),
          _refs(std::move(refs)) {}

    const CalendarRef calendarRef;
    const engine::Ref<DailyTrophyController> dailyTrophyController;
    /// Its month is the one shown.
    engine::DateTime selectedDate;

    /// Brings the selected month and its trophy up to date with the store.
    void OnEnableShow();
    /// Draws a month, and selects the latest day of it that is still to be won.
    void UpdateCalendar(int year, int month);
    void SwitchMonth(int direction);
    void SetSelectedDateOnCalendar(int year, int month, int day);
    /// Whether playing this day costs a rewarded video, which the play button then shows.
    bool CheckAndSetAdsToPlay(engine::DateTime date);
    int GetNumberOfWinningChallenges() const;

    /// Reveals the selected month's trophy as soon as the Daily tab is in view, then asks for a rating.
    void PlayCompleteMonthChallengeAnim();

    static bool IsSameMonthYear(engine::DateTime first, engine::DateTime second);
    static bool IsValidMonthYear(int year, int month);
    static bool IsValidDay(int day) { return day >= 1 && day <= 31; }
    /// The first day's column: 0 for Monday.
    static int GetMonthStartDay(int year, int month);
    static int GetTotalDaysOfMonth(int year, int month) { return engine::DateTime::DaysInMonth(year, month); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowMonthYear();
    void InitDaysButtonState();
    void UpdateDaysButtonProgress(int year, int month);
    void SetDefaultSelectedDay(int year, int month);
    void HandlerMonthWinProgress();
    DayButton& CellOf(int day) const { return *_refs.days.at(day + _startDay - 1); }

    Refs _refs;
    int _startDay = 0, _endDay = 0;
    bool _isRevealDue = false;
};

/// Turns a sideways swipe over the calendar into a change of month.
class CalendarSweep : public ui::PointerHandler {
public:
    engine::Action OnDragNextMonth, OnDragPrevMonth;

    bool TakesDrags() const override { return true; }
    void OnEndDrag(const ui::Pointer& pointer) override;
};
