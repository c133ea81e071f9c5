#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The month's trophy above the calendar.
class DailyTrophyController : public engine::Component {
public:
    /// Reveals the trophy of a month whose days are all won.
    tween::Handle CompleteMonthChallengeAnim(int year, int month);
};
