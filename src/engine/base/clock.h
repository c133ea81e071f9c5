#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

/// Frame time. Real time passes with the frames; game time is real time times the scale.
namespace engine::time {

constexpr float FIXED_DELTA = 0.02f;
/// The most that one frame may take, so that a long frame skips no event.
constexpr float MAX_DELTA = 0.1f;

float Delta();
float RealDelta();
/// Game seconds since the start.
double Now();
/// The sum of all frames' real time. It stands still while the game is paused.
double Real();
/// Seconds since the start, pauses and long frames included.
double SinceStartup();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// For the frame loop: a new frame begins after this many seconds. With `clocksStopped` it has its deltas, but they
/// add to neither `Now` nor `Real`.
void BeginFrame(double elapsed, bool clocksStopped = false);
/// For the frame loop: this many seconds passed with no frame.
void PassWhilePaused(double elapsed);

}  // namespace engine::time

/// The wall clock: the machine's, or one that was set and then runs with `time::SinceStartup`.
namespace engine::wall {

DateTime Now();
DateTime UtcNow();
inline DateTime Today() {
    return Now().Date();
}

/// Leaves the machine's clock for one that reads `local` now.
void Set(DateTime local, TimeSpan aheadOfUtc = {});
void Shift(TimeSpan span);

}  // namespace engine::wall
