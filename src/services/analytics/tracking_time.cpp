/*
 * Times a level by storing start moments and subtracting them from the clock when asked, so
 * nothing ticks in between and asking does not stop a timer. A pause stores its own start, and the
 * resume adds its length to a sum that is taken off the session.
 */
#include "services/analytics/tracking_time.h"

#include <cmath>
#include <utility>

#include "engine/base/clock.h"

namespace {

/// Rounded to hundredths first, so 59.996 reads 60.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::nearbyint(seconds * 100) / 100);
}

}  // namespace

void TrackingTime::StartTrackingTime() {
    _timeStart = engine::time::Now();
}

int TrackingTime::EndTrackingTime() const {
    return WholeSeconds(engine::time::Now() - _timeStart);
}

void TrackingTime::StartTrackingTimeSession() {
    _timeStartSession = engine::time::Now();
    _pausedDuration = 0;
    _pausedTime.reset();
}

void TrackingTime::PauseTrackingTimeSession() {
    // A second pause keeps the first moment, and a single resume ends both.
    if (!_pausedTime) _pausedTime = engine::time::Now();
}

void TrackingTime::ResumeTrackingTimeSession() {
    if (_pausedTime) _pausedDuration += engine::time::Now() - *std::exchange(_pausedTime, std::nullopt);
}

int TrackingTime::EndTrackingTimeSession() const {
    return WholeSeconds(engine::time::Now() - _timeStartSession - _pausedDuration);
}
