#pragma once

#include <chrono>
#include <functional>

#include "engine/runtime/runtime.h"
#include "engine/runtime/window.h"

union SDL_Event;

namespace engine {

/// Runs the engine in a window, in real time, until the window closes or the process is told to end. It sleeps between
/// frames, shows a picture only when it differs from the last, and slows down while the screen is still.
class FrameLoop {
public:
    FrameLoop(Runtime& runtime, Window& window) : _runtime(runtime), _window(window) {}

    /// Runs until the game quits. What need not hold up the first picture waits for it in `afterFirstPicture`.
    void Run(std::function<void()> afterFirstPicture = {});

private:
    using Clock = std::chrono::steady_clock;

    void Frame();
    void Sleep();
    void FollowSettings();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    /// From a share of the window's width and height to the logical screen.
    Vec2 ToScreen(Vec2 share) const;

    Runtime& _runtime;
    Window& _window;
    render::DrawList _picture, _shown;
    LoopSettings _followed;
    Clock::time_point _frameBegan = Clock::now(), _frameDue = _frameBegan, _lastActivity = _frameBegan;
    bool _mustShow = true, _minimised = false;
};

}  // namespace engine
