/*
 * Turns touches and waits into frames of the runtime. They all pass through LongFrame, which steps
 * the game, then checks for failures, then calls the watcher, so a failed frame is not shown to
 * it.
 */
#include "app/drive/hands.h"

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace app {

void ThrowIfFailed() {
    const std::vector<std::string> failures = engine::TakeFailures();
    if (!failures.empty()) throw engine::Error("the game caught a failure: " + failures.front());
}

void Hands::LongFrame(double seconds) {
    _runtime.Step(seconds);
    ThrowIfFailed();
    if (_watch) _watch();
}

// Time is rounded to whole frames: 0.1 seconds is 6 frames at 60 a second, but none at 4.
void Hands::Wait(double seconds) {
    for (int64_t frames = std::llround(seconds * _frameRate); frames > 0; --frames) Frame();
}

bool Hands::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last.
    for (int64_t frames = std::llround(seconds * _frameRate); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Hands::Down(Vec2 point) {
    // A finger still down is lifted first, which costs a frame more.
    Up();
    _down = true;
    input::feed::TouchDown(_point = point);
    Frame();
}

void Hands::Move(Vec2 point) {
    input::feed::TouchMove(_point = point);
    Frame();
}

void Hands::Up() {
    if (!std::exchange(_down, false)) return;
    input::feed::TouchUp(_point);
    Frame();
}

void Hands::Tap(Vec2 point) {
    Down(point);
    Frame();
    Up();
}

void Hands::Drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 12;

    Down(from);
    for (int step = 1; step <= STEPS; ++step) Move(engine::Mix(from, to, static_cast<float>(step) / STEPS));
    Up();
}

void Hands::SetInBackground(bool inBackground) {
    if (inBackground) _runtime.SetFocused(false);
    _runtime.SetInBackground(inBackground);
    if (!inBackground) _runtime.SetFocused(true);
    Frame();
}

}  // namespace app
