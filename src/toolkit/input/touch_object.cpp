/*
 * Turns polled touches into the behaviour of world objects. TouchObject2D follows the first touch
 * through began, move and release, and calls virtual hooks that its subclasses use to move the
 * object or to send signals. Dragging and TouchObject2DHandler stand apart from it: they look up
 * the collider under the finger when a touch begins, and keep its object for the moves that
 * follow.
 */
#include "toolkit/input/touch_object.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace {

using input::TouchPhase;

Vec2 WorldPointOf(const input::Touch& touch) {
    return render::Camera::MainView() * touch.position;
}

engine::Ref<engine::Object> ObjectUnder(const input::Touch& touch) {
    const engine::Ref<input::Collider> collider = input::ColliderAt(WorldPointOf(touch));
    return collider ? collider->GetObject() : nullptr;
}

}  // namespace

void TouchObject2D::Awake() {
    // IsHitTest dereferences this, so the object needs a RectEx of its own when the constructor
    // got none.
    if (!_rectEx) _rectEx = GetComponent<RectEx>();
}

void TouchObject2D::Update() {
    constexpr float SAME_PLACE = 1e-5f;

    const std::optional<input::Touch> touch = input::FirstTouch();
    if (!touch) return;
    const Vec2 position = touch->position;

    // A finger that went down elsewhere and slides onto the object starts nothing.
    if (!_isTouchBegan) {
        if (touch->phase != TouchPhase::Began || !IsHitTest(position)) return;
        _lastTouchPosition = position;
        _isTouchBegan = true;
        return OnTouchBegan(position);
    }
    if (glm::distance(position, _lastTouchPosition) >= SAME_PLACE) {
        OnTouchMove(position);
        _lastTouchPosition = position;
    }
    // Comes after the move, so a last movement is reported before the release or the cancel.
    if (touch->IsOver()) {
        _isTouchBegan = false;
        IsHitTest(position) ? OnTouchReleased(position) : OnTouchCancel(position);
    }
}

Vec2 TouchObject2D::ToWorldPoint(Vec2 touch) {
    return render::Camera::MainView() * touch;
}

void TouchDrag::OnTouchBegan(Vec2 touch) {
    // Pressed at x 5 on an object at x 3, the offset is 2, and a move to x 9 puts the object at 7.
    _touchOffset = ToWorldPoint(touch) - Position();
    onTouchBegan(touch);
}

const TouchData& TouchHandle2D::Record(Vec2 touch) {
    _touchData.SetData(GetObject(), ToWorldPoint(touch), touch);
    return _touchData;
}

void Dragging::Update() {
    const std::span<const input::Touch> touches = input::Touches();
    // After a second finger has lifted, the remaining one is past its Began phase, so nothing is
    // picked up again until a new press.
    if (touches.size() != 1 || touches.front().IsOver()) {
        _toDrag = {};
        return;
    }
    const input::Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        _toDrag = ObjectUnder(touch);
        if (_toDrag) _offset = _toDrag->Position() - WorldPointOf(touch);
    } else if (touch.phase == TouchPhase::Moved && _toDrag) {
        _toDrag->SetPosition(WorldPointOf(touch) + _offset);
    }
}

engine::Routine TouchObject2DHandler::CallMoveObject() {
    constexpr float PAUSE_SECONDS = 0.002f;

    while (true) {
        engine::log::Info("CallMoveObject");
        FixedUpdate();
        co_await engine::Seconds(PAUSE_SECONDS);
    }
}

void TouchObject2DHandler::FixedUpdate() {
    constexpr Vec2 BESIDE_THE_FINGER{1, 1};

    engine::log::Info("{}", input::Touches().size());
    const std::optional<input::Touch> touch = input::FirstTouch();
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        _objectToMove = ObjectUnder(*touch);
    } else if (touch->phase == TouchPhase::Moved && _objectToMove) {
        EaseTowards(WorldPointOf(*touch) + BESIDE_THE_FINGER);
    } else if (touch->phase == TouchPhase::Ended) {
        _objectToMove = {};
    }
}

/// One step of a critically damped spring.
void TouchObject2DHandler::EaseTowards(Vec2 target) {
    constexpr float SMOOTH_SECONDS = 0.05f, STIFFNESS = 2 / SMOOTH_SECONDS, STEP = engine::time::FIXED_DELTA;

    const Vec2 gap = _objectToMove->Position() - target;
    // Needs the velocity from before this step, so it precedes the update below. From rest with a
    // gap of 1, a stiffness of 40 and a step of 0.02, the drift is 0.8, the decay about 0.45 and
    // the new gap about 0.81.
    const Vec2 drift = (_velocity + STIFFNESS * gap) * STEP;
    const float decay = std::exp(-STIFFNESS * STEP);
    _velocity = (_velocity - STIFFNESS * drift) * decay;
    _objectToMove->SetPosition(target + (gap + drift) * decay);
}
