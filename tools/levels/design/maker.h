#pragma once

#include "events/journey/journey_data.h"
#include "levels/design/figure.h"
#include "levels/design/plan.h"

namespace levels {

/// Dresses each figure of the plan with items, and gives it its targets and opening pieces. The same plan always
/// makes the same levels.
std::vector<LevelData> MakeLevels(const Plan& plan, const Figures& figures, const GemCollector& gemSet);

}  // namespace levels
