/*
 * Drives the runtime from SDL's events and the clock. Each turn drains the events, stops if a quit
 * was asked for, steps and perhaps shows one frame, then sleeps until the next is due. Event
 * handling feeds input and sets the flags that force a picture or hold it back. The time of the
 * last activity decides whether the sleep is stretched.
 */
#include "engine/runtime/frame_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Counted from the last input or shown picture, so short pauses in an animation do not slow the
// loop.
constexpr auto STILL_AFTER = 600ms;
/// Under the cap on a frame's time, so that the game's clocks keep up.
constexpr int STILL_FRAME_MILLISECONDS = 60, MINIMISED_FRAME_MILLISECONDS = 500;

// Keys not listed are ignored here; typed characters arrive separately as text events.
constexpr std::pair<SDL_Keycode, input::Key> KEYS[] = {
    {SDLK_RETURN, input::Key::Enter},
    {SDLK_KP_ENTER, input::Key::Enter},
    {SDLK_BACKSPACE, input::Key::Backspace},
    {SDLK_ESCAPE, input::Key::Escape},
    {SDLK_TAB, input::Key::Tab},
    {SDLK_UP, input::Key::Up},
    {SDLK_DOWN, input::Key::Down},
    {SDLK_BACKQUOTE, input::Key::Backquote},
    {SDLK_F1, input::Key::F1},
    {SDLK_F2, input::Key::F2},
    {SDLK_F3, input::Key::F3},
    {SDLK_F4, input::Key::F4},
};

}  // namespace

void FrameLoop::Run(std::function<void()> afterFirstPicture) {
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (Loop().quitRequested) break;
        Frame();
        // `_mustShow` starts true and falls only when a picture is shown, so a window that starts
        // minimised delays this work. The exchange empties the function, so it runs once.
        if (afterFirstPicture && !_mustShow) std::exchange(afterFirstPicture, {})();
        Sleep();
    }
    _runtime.Quit();
}

void FrameLoop::Frame() {
    // Time is measured from one frame's beginning to the next, so the sleep in between counts as
    // elapsed.
    const Clock::time_point previous = std::exchange(_frameBegan, Clock::now());
    FollowSettings();
    screen::SetPixelSize(_window.PixelSize());
    _runtime.Step(std::chrono::duration<double>(_frameBegan - previous).count(), &_picture);

    if (input::feed::HasPending()) _lastActivity = _frameBegan;
    // The order of the tests matters: while minimised, `_mustShow` is not consumed and still
    // forces a picture after the window is restored.
    if (_minimised || (!std::exchange(_mustShow, false) && _picture.LooksLike(_shown))) return;
    _window.Show(_picture);
    // `_shown` now holds what is on the screen, for the next comparison, and the older list is
    // recorded over.
    std::swap(_picture, _shown);
    _lastActivity = _frameBegan;
}

void FrameLoop::Sleep() {
    // The clamp also keeps a target of zero from dividing by zero.
    const auto frameTime = std::chrono::nanoseconds(1s) / std::clamp(Loop().targetFrameRate, 10, 240);
    // A frame late by up to a quarter of its time keeps the old rhythm; a later one shifts it, so
    // missed frames are not made up in a burst. At 100 frames a second with a frame due at 100 ms,
    // beginning at 102 makes the next due at 110, but beginning at 108 makes it 115.5.
    _frameDue = std::max(_frameDue, _frameBegan - frameTime / 4) + frameTime;
    if (_minimised || _frameBegan - _lastActivity > STILL_AFTER) {
        // With a null event SDL leaves what arrived in the queue, where `Run` finds it. Input thus
        // ends the long wait early, though the normal frame time below still holds.
        SDL_WaitEventTimeout(nullptr, _minimised ? MINIMISED_FRAME_MILLISECONDS : STILL_FRAME_MILLISECONDS);
    }
    std::this_thread::sleep_until(_frameDue);
}

void FrameLoop::FollowSettings() {
    // Only changes are passed on. `_followed` starts with the default settings, so a window is
    // expected to begin in that state.
    const LoopSettings before = std::exchange(_followed, Loop());
    if (before.verticalSync != _followed.verticalSync) _window.SetVerticalSync(_followed.verticalSync);
    if (before.renderSize != _followed.renderSize) _window.SetRenderSize(_followed.renderSize);
    if (before.keepScreenAwake != _followed.keepScreenAwake) {
        _followed.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

Vec2 FrameLoop::ToScreen(Vec2 share) const {
    return screen::ToPixels().Inverse() * (share * Vec2(screen::PixelSize()));
}

void FrameLoop::Handle(const SDL_Event& event) {
    // Mouse positions come in window points, which can differ from pixels on a dense display.
    // Dividing by the point size gives a share: 270 of 540 points is 0.5, whatever the pixel
    // count. Finger positions are already shares.
    const auto mouseAt = [&](int x, int y) { return ToScreen(Vec2(x, y) / Vec2(_window.PointSize())); };
    const auto fingerAt = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };

    switch (event.type) {
        case SDL_QUIT: Loop().quitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _window.ForgetShown();
            // Without this, an unchanged picture would be skipped and the lost one not replaced.
            _mustShow = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND: HandleWindowEvent(SDL_WINDOWEVENT_MINIMIZED); break;
        case SDL_APP_DIDENTERFOREGROUND: HandleWindowEvent(SDL_WINDOWEVENT_RESTORED); break;

        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input::feed::TouchDown(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input::feed::TouchUp(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) input::feed::TouchMove(mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input::feed::Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;

        case SDL_FINGERDOWN: input::feed::TouchDown(fingerAt(), event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: input::feed::TouchMove(fingerAt(), event.tfinger.fingerId); break;
        case SDL_FINGERUP: input::feed::TouchUp(fingerAt(), event.tfinger.fingerId); break;

        case SDL_TEXTINPUT: input::feed::Type(event.text.text); break;
        case SDL_KEYDOWN:
            for (const auto& [code, key] : KEYS) {
                if (code == event.key.keysym.sym) input::feed::Press(key);
            }
            break;
    }
}

void FrameLoop::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _runtime.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return _runtime.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            // Focus must go first: once in the background, a repeated loss of focus is no longer
            // announced.
            _runtime.SetFocused(false);
            return _runtime.SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            _runtime.SetInBackground(false);
            _window.ShowWholeNext();
            break;
        case SDL_WINDOWEVENT_EXPOSED: _window.ShowWholeNext(); break;
    }
    // Reached by the kinds that did not return above, including those without a case, such as a
    // change of size.
    _mustShow = true;
}

}  // namespace engine
