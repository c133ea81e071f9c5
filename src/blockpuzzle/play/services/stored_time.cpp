#include "blockpuzzle/play/services/stored_time.h"

#include "engine/base/clock.h"
#include "platform/preferences.h"
#include "toolkit/util/text.h"

namespace blockpuzzle::stored_time {

std::optional<engine::DateTime> Read(std::string_view key) {
    // The top two bits tell the kind of a time. Ours are all local.
    constexpr int64_t TICK_BITS = (int64_t{1} << 62) - 1;

    const std::optional<int64_t> value = toolkit::ParseWhole<int64_t>(platform::prefs::GetString(key));
    if (!value) return std::nullopt;
    return engine::DateTime::FromTicks(*value & TICK_BITS);
}

void Write(std::string_view key, engine::DateTime time) {
    platform::prefs::SetString(key, std::to_string(time.Ticks()));
}

bool IsDue(engine::DateTime end) {
    const int64_t left = (end - engine::wall::Now()).ticks;
    return left < 0 || left > engine::TimeSpan::DAY;
}

}  // namespace blockpuzzle::stored_time
