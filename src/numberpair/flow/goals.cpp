/*
 * Works out what the goal displays need: texts and colours for each score period, the gems to
 * collect, their places, and progress as a fraction or a percentage. The functions only read the
 * profile and keep no state between calls.
 */
#include "numberpair/flow/goals.h"

#include "data/user_profile_data.h"

namespace numberpair {

const PeriodLook& LookOf(ScoreType period) {
    // Rows are found by the enum's value, so they must stand in the order of ScoreType.
    static constexpr std::array<PeriodLook, 5> LOOKS{{
        {"day", Color::Hex(0xd9824a), "TXT_HUD_TODAY", "TXT_HUD_DAILY_BEST", "TXT_HUD_NEW_DAILY_BEST"},
        {"week", Color::Hex(0x3b9fdc), "TXT_HUD_THIS_WEEK", "TXT_HUD_WEEKLY_BEST", "TXT_HUD_NEW_WEEKLY_BEST"},
        {"month", Color::Hex(0x1fb894), "TXT_HUD_THIS_MONTH", "TXT_HUD_MONTHLY_BEST", "TXT_HUD_NEW_MONTHLY_BEST"},
        {"year", Color::Hex(0x8e62e0), "TXT_HUD_THIS_YEAR", "TXT_HUD_YEARLY_BEST", "TXT_HUD_NEW_YEARLY_BEST"},
        {"all_time", Color::Hex(0xffb13d), "TXT_HUD_ALL_TIME", "TXT_HUD_ALL_TIME_BEST", "TXT_HUD_NEW_ALL_TIME_BEST"},
    }};
    const auto index = static_cast<size_t>(period);
    // A negative value turns into a huge index, so it too falls back to the last row.
    return index < LOOKS.size() ? LOOKS[index] : LOOKS.back();
}

std::vector<GemGoal> GemGoals() {
    const UserProfileData& profile = UserProfileData::Ins();
    // A copy, because collected[kind] below inserts a zero for a kind not yet collected.
    std::map<int, int> collected = profile.gemCollected.GemData.value_or(std::map<int, int>());
    std::vector<GemGoal> goals;
    for (const auto& [kind, target] : profile.gemModeInfo.GemData.value_or(std::map<int, int>())) {
        if (goals.size() == MAX_GEM_KINDS) break;
        // Sprites follow the position in the list, not the kind: from a base of 4, kinds 2 and 7
        // get sprites 4 and 5.
        goals.push_back({profile.currentGemSpriteIndex + static_cast<int>(goals.size()), target, collected[kind]});
    }
    return goals;
}

// The row number is the number of kinds: one gem takes the middle slot, two take the outer ones.
// The span stays valid because the table is static.
std::span<const int> GemSlots(size_t kinds) {
    static const std::array<std::vector<int>, MAX_GEM_KINDS + 1> SLOTS{{{}, {1}, {0, 2}, {0, 1, 2}}};
    return SLOTS[std::min<size_t>(kinds, MAX_GEM_KINDS)];
}

// A target of zero or less counts as reached.
float Share(int reached, int target) {
    return target > 0 ? engine::Clamp01(static_cast<float>(reached) / static_cast<float>(target)) : 1;
}

int Percent(int reached, int target) {
    // Rounds down, so 199 of 200 gives 99 and 100 appears only when the target is met. Multiplying
    // in 64 bits keeps large counts from overflowing.
    return target > 0 ? static_cast<int>(int64_t{std::clamp(reached, 0, target)} * 100 / target) : 100;
}

}  // namespace numberpair
