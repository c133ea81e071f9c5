#pragma once

#include <optional>

#include "events/journey/journey_data.h"

/// What one scene hands to the next, and no record stores.
namespace GlobalVariables {

/// The journey level being played. It is a copy, so it stays as it began when the map moves on.
inline std::optional<JourneyLevel> CurrentJourneyLevel;

}  // namespace GlobalVariables
