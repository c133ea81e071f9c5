#pragma once

#include <span>
#include <string>
#include <vector>

#include "events/journey/journey_data.h"

namespace levels {

/// Everything in a run of levels that falls short of what we ship, each as "level N: ...". This asks for more than
/// the game does of a download. A level collection brings no badges, so its own are not checked.
std::vector<std::string> FindFlaws(std::span<const LevelData> levels, const GemCollector& gemSet, bool hasBadges);

}  // namespace levels
