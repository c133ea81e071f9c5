/*
 * Reads the wall clock, in local time or UTC, and converts it to Unix seconds, weekdays and dates
 * at a fixed offset. The release time comes from a function that other code registers through
 * SetReleaseTimeSource, which has to happen before GetReleaseTime is called.
 */
#include "toolkit/util/time_utils.h"

#include <array>

#include "engine/base/clock.h"
#include "engine/base/error.h"

namespace Mirel::TimeUtils {
namespace {

std::function<engine::DateTime()> releaseTimeSource;

}  // namespace

engine::DateTime GetCurrentTime() {
    return engine::wall::Now();
}

double GetCurrentUnixTimestamp() {
    return (GetCurrentTime() - DEFAULT_DATE_UNIX).TotalSeconds();
}

int64_t GetUnixTime() {
    // Dividing whole ticks drops the unfinished second.
    return (engine::wall::UtcNow() - DEFAULT_DATE_UNIX).ticks / engine::TimeSpan::SECOND;
}

engine::DateTime GetDateTime(double unixSeconds) {
    constexpr int HOURS_AHEAD_OF_UTC = 7;

    // The offset is added to the date itself, so 0 reads as 07:00 on 1 January 1970.
    return DEFAULT_DATE_UNIX.AddHours(HOURS_AHEAD_OF_UTC).AddSeconds(unixSeconds);
}

int GetCurrentDayNumber() {
    return static_cast<int>(GetCurrentTime().DayOfWeek());
}

std::string_view GetCurrentDayName() {
    static constexpr std::array NAMES{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

    // The names must stay in the order of the day numbers, which start with Sunday at 0.
    return NAMES.at(GetCurrentDayNumber());
}

engine::DateTime GetReleaseTime() {
    if (!releaseTimeSource) throw engine::Error("no calendar tells the release time");
    return releaseTimeSource();
}

void SetReleaseTimeSource(std::function<engine::DateTime()> source) {
    // Passing an empty function takes the source away again, and GetReleaseTime then throws.
    releaseTimeSource = std::move(source);
}

}  // namespace Mirel::TimeUtils
