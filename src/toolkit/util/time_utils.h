#pragma once

#include <functional>
#include <string_view>

#include "engine/base/date_time.h"

/// The wall clock as the game reads it.
namespace Mirel::TimeUtils {

inline const engine::DateTime DEFAULT_DATE_UNIX = engine::DateTime::UnixEpoch();

/// The local date and time.
engine::DateTime GetCurrentTime();
/// Seconds from 1970 to now on the local clock, so not true Unix time.
double GetCurrentUnixTimestamp();
/// True Unix time, in whole seconds.
int64_t GetUnixTime();
/// A Unix time as it reads at UTC+7, whatever the device's zone.
engine::DateTime GetDateTime(double unixSeconds);

/// Today, from Sunday 0 to Saturday 6.
int GetCurrentDayNumber();
std::string_view GetCurrentDayName();

/// The first day of the daily challenge. Throws `engine::Error` while there is no calendar to ask.
engine::DateTime GetReleaseTime();
void SetReleaseTimeSource(std::function<engine::DateTime()> source);

}  // namespace Mirel::TimeUtils
