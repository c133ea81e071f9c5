// What the player is after, as the HUD and the result dialogs both show it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "numberpair/flow/score_type.h"

namespace numberpair {

/// How the best score of one period looks and reads.
struct PeriodLook {
    /// Ends the names of the period's sprites.
    const char* variant;
    Color color;
    /// Terms: the period, its best score as a goal, and that score beaten.
    const char *name, *goal, *beaten;

    std::string Frame() const { return std::string("numberui/frame_") + variant; }
    std::string Crown() const { return std::string("numberui/crown_") + variant; }
    std::string Banner() const { return std::string("numberui/banner_") + variant; }
};

/// Whatever is no period looks like all time.
const PeriodLook& LookOf(ScoreType period);

constexpr int MAX_GEM_KINDS = 3;

struct GemGoal {
    /// The gem's picture in the journey's set, before wrapping.
    int sprite;
    int target, collected;

    int Missing() const { return std::max(0, target - collected); }
};

/// The kinds of the Gem level in play, in order; at most three.
std::vector<GemGoal> GemGoals();

/// Which of three slots in a row show so many kinds: the middle one, the outer two, or all.
std::span<const int> GemSlots(size_t kinds);

constexpr float SCORE_BAR_HEIGHT = 70;

/// How much of a target is reached, from 0 to 1, and rounded down from 0 to 100. No target counts as met.
float Share(int reached, int target);
int Percent(int reached, int target);

}  // namespace numberpair
