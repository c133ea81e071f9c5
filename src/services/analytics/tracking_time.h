#pragma once

#include <optional>

#include "toolkit/singleton/singleton.h"

/// The two timers of a level, in game time: one that only runs, and one that ads can pause.
class TrackingTime : public Singleton<TrackingTime> {
public:
    void StartTrackingTime();
    /// Whole seconds since the start.
    int EndTrackingTime() const;

    void StartTrackingTimeSession();
    void PauseTrackingTimeSession();
    void ResumeTrackingTimeSession();
    /// Whole seconds since the start, less the pauses that have ended.
    int EndTrackingTimeSession() const;

private:
    double _timeStart = 0, _timeStartSession = 0, _pausedDuration = 0;
    std::optional<double> _pausedTime;
};
