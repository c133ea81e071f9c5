#pragma once

#include <array>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/render/sprite.h"

/// A month's trophy: in colour once every day is won, grey until then.
struct TrophyData {
    render::Sprite TrophyOnImg, TrophyOffImg;
};

struct TrophyCollectionData {
    int year = 0;
    std::array<TrophyData, 12> MonthData;

    /// January is 1. Null for what is not a month.
    const TrophyData* GetData(int month) const { return month >= 1 && month <= 12 ? &MonthData[month - 1] : nullptr; }
};

/// The calendar's colours, pictures and first month.
struct CalendarRef {
    Color NumberColorNormal, NumberColorSelected, NumberColorDisabled;
    render::Sprite TrophyShelfComplete, TrophyShelfDisable;
    /// The calendar and the trophy cabinet go back no further than this month.
    engine::DateTime dateStartDailyChallenge;
    /// A year without a collection borrows another's.
    std::vector<TrophyCollectionData> YearlyTrophyCollections;
};
