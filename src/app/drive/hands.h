#pragma once

#include <functional>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class Runtime;
}

namespace app {

/// Throws `engine::Error` if the game has reported a failure since the last look.
void ThrowIfFailed();

/// A player's finger and patience: touches through the real input path, and time that passes only when told.
/// Points are on the logical screen. Everything throws `engine::Error` as soon as the game reports a failure.
class Hands {
public:
    explicit Hands(engine::Runtime& runtime) : _runtime(runtime) {}

    /// 60 until told otherwise. Fewer frames play a slow device, and get through the same time sooner.
    void SetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }

    void Frame() { LongFrame(1.0 / _frameRate); }
    void LongFrame(double seconds);
    void Wait(double seconds);
    /// Lets frames pass until the condition holds; false if it still does not after this long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each takes a frame or a few.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    void SetInBackground(bool inBackground);
    /// Called after every frame, as a window would show it.
    void WatchFrames(std::function<void()> watch) { _watch = std::move(watch); }

    bool IsDown() const { return _down; }

private:
    engine::Runtime& _runtime;
    int _frameRate = 60;
    Vec2 _point{0};
    bool _down = false;
    std::function<void()> _watch;
};

}  // namespace app
