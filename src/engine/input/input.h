#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"

/// What the player does, as of this frame. The mouse is a touch while its button is down, release frame included.
/// The interface swallows nothing: these answer the same whatever lies under the finger.
namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t finger = 0;
    /// In logical screen pixels.
    Vec2 position{0}, delta{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Enter, Backspace, Escape, Tab, Up, Down, Backquote, F1, F2, F3, F4 };

/// Oldest first.
std::span<const Touch> Touches();
std::optional<Touch> FirstTouch();
/// Where the first touch is, or last was.
Vec2 PointerPosition();

bool WasPressed(Key key);
/// The text typed in this frame.
const std::string& TypedText();
float WheelNotches();

/// What the window or the driver reports. It shows from the next frame on, one phase of a touch in each frame.
namespace feed {

void TouchDown(Vec2 position, int64_t finger = 0);
void TouchMove(Vec2 position, int64_t finger = 0);
void TouchUp(Vec2 position, int64_t finger = 0);
void CancelTouches();
void Press(Key key);
void Type(const std::string& text);
void Wheel(Vec2 position, float notches);

/// For the frame loop.
void BeginFrame();
bool HasPending();

}  // namespace feed
}  // namespace input
