#include "blockpuzzle/play/services/stored_time.h"

#include <charconv>

#include "engine/base/clock.h"
#include "platform/preferences.h"

namespace blockpuzzle::stored_time {

std::optional<engine::DateTime> Read(std::string_view key) {
    // The top two bits tell the kind of a time. Ours are all local.
    constexpr int64_t TICK_BITS = (int64_t{1} << 62) - 1;

    const std::string text = platform::prefs::GetString(key);
    const char* end = text.data() + text.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return engine::DateTime::FromTicks(value & TICK_BITS);
}

void Write(std::string_view key, engine::DateTime time) {
    platform::prefs::SetString(key, std::to_string(time.Ticks()));
}

bool IsDue(engine::DateTime end) {
    const int64_t left = (end - engine::wall::Now()).ticks;
    return left < 0 || left > engine::TimeSpan::DAY;
}

}  // namespace blockpuzzle::stored_time
