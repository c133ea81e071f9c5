#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/render/screen.h"

namespace input {
namespace {

struct TouchEvent {
    int64_t finger;
    Vec2 position;
    TouchPhase phase;
};

/// What has no phases: it belongs to one frame.
struct Keyboard {
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
};

std::vector<TouchEvent> queue;
std::vector<Touch> touches;
Keyboard current;
std::deque<Keyboard> pending;
Vec2 pointer{0};

/// A frame's text is read before its keys, so what follows a key that acts on the text belongs to the next frame.
Keyboard& Upcoming() {
    const auto actsOnText = [](Key key) { return key == Key::Backspace || key == Key::Enter; };
    if (pending.empty() || std::ranges::any_of(pending.back().keys, actsOnText)) pending.emplace_back();
    return pending.back();
}

/// False when the event must wait, because its touch has already begun or ended in this frame.
bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (event.phase == TouchPhase::Began) {
        touch->phase = TouchPhase::Canceled;  // its release was lost
        return false;
    }

    const Vec2 position = event.phase == TouchPhase::Canceled ? touch->position : event.position;
    if (event.phase == TouchPhase::Moved && position == touch->position) return true;
    // The last move gets a frame of its own, so that a drop lands where the finger was seen to be.
    if (event.phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved) return false;
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = event.phase;
    return true;
}

}  // namespace

std::span<const Touch> Touches() {
    return touches;
}

std::optional<Touch> FirstTouch() {
    return touches.empty() ? std::nullopt : std::optional(touches.front());
}

Vec2 PointerPosition() {
    return pointer;
}

bool WasPressed(Key key) {
    return std::ranges::count(current.keys, key) > 0;
}

const std::string& TypedText() {
    return current.text;
}

float WheelNotches() {
    return current.wheel;
}

namespace feed {

void TouchDown(Vec2 position, int64_t finger) {
    // The bars beside the screen hide whatever has slid out of it.
    if (position.x < 0 || position.x > screen::Width()) return;
    queue.push_back({finger, position, TouchPhase::Began});
}

void TouchMove(Vec2 position, int64_t finger) {
    queue.push_back({finger, position, TouchPhase::Moved});
}

void TouchUp(Vec2 position, int64_t finger) {
    queue.push_back({finger, position, TouchPhase::Ended});
}

void CancelTouches() {
    queue.clear();
    for (const Touch& touch : touches) queue.push_back({touch.finger, touch.position, TouchPhase::Canceled});
}

void Press(Key key) {
    Upcoming().keys.push_back(key);
}

void Type(const std::string& text) {
    Upcoming().text += text;
}

void Wheel(Vec2 position, float notches) {
    pointer = position;
    Upcoming().wheel += notches;
}

void BeginFrame() {
    current = pending.empty() ? Keyboard() : pending.front();
    if (!pending.empty()) pending.pop_front();

    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) touch = {touch.finger, touch.position, {0, 0}, TouchPhase::Stationary};

    size_t applied = 0;
    while (applied < queue.size() && Apply(queue[applied])) ++applied;
    queue.erase(queue.begin(), queue.begin() + static_cast<ptrdiff_t>(applied));
    if (!touches.empty()) pointer = touches.front().position;
}

bool HasPending() {
    return !queue.empty() || !touches.empty() || !pending.empty();
}

}  // namespace feed
}  // namespace input
