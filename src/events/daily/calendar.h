#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

class DailyTrophyController;

/// The calendar's reference data.
struct CalendarRef {
    /// The calendar goes back no further than this month.
    engine::DateTime dateStartDailyChallenge;
};

/// The Daily tab's month calendar.
class Calendar : public engine::Component {
public:
    /// None outside the home scene.
    static inline engine::Ref<Calendar> Ins;

    /// Its month is the one shown.
    engine::DateTime selectedDate;
    CalendarRef calendarRef;
    engine::Ref<DailyTrophyController> dailyTrophyController;

    /// Redraws the calendar for this month.
    void UpdateCalendar(int year, int month);
};
