#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"

/// Moments kept in the preferences, as the decimal text of their ticks.
namespace blockpuzzle::stored_time {

/// None when the key is absent or holds something else.
std::optional<engine::DateTime> Read(std::string_view key);
void Write(std::string_view key, engine::DateTime time);

/// Whether a wait of at most a day is over. One that ends further off means that the clock was set back.
bool IsDue(engine::DateTime end);

}  // namespace blockpuzzle::stored_time
