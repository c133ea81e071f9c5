#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "toolkit/input/rect_ex.h"

/// The base of a world object that follows the first touch itself, from a press on its `RectEx` to the release
/// anywhere. Touch positions are on the screen.
class TouchObject2D : public engine::Component {
public:
    /// With no rectangle given, it takes the one on its own object.
    explicit TouchObject2D(engine::Ref<RectEx> rectEx = {}) : _rectEx(std::move(rectEx)) {}

    bool IsHitTest(Vec2 touch) const { return _rectEx->IsHitTest(ToWorldPoint(touch)); }

    void Awake() override;
    void Update() override;

protected:
    /// Released on the object.
    virtual void OnTouchReleased(Vec2 /*touch*/) {}
    /// Released away from it.
    virtual void OnTouchCancel(Vec2 /*touch*/) {}
    virtual void OnTouchBegan(Vec2 /*touch*/) {}
    virtual void OnTouchMove(Vec2 /*touch*/) {}

    static Vec2 ToWorldPoint(Vec2 touch);

private:
    engine::Ref<RectEx> _rectEx;
    Vec2 _lastTouchPosition{0};
    bool _isTouchBegan = false;
};

/// Follows the finger, held by the point where it was pressed.
class TouchDrag : public TouchObject2D {
public:
    using TouchObject2D::TouchObject2D;

    engine::Signal<Vec2> onTouchBegan;
    engine::Signal<Vec2, engine::Ref<engine::Object>> onTouchReleased;

private:
    void OnTouchBegan(Vec2 touch) override;
    void OnTouchMove(Vec2 touch) override { SetPosition(ToWorldPoint(touch) - _touchOffset); }
    void OnTouchReleased(Vec2 touch) override { onTouchReleased(touch, GetObject()); }

    Vec2 _touchOffset{0};
};

struct TouchData {
    engine::Ref<engine::Object> SceneObject;
    Vec2 WorldPosition{0};
    Vec2 TouchPosition{0};

    void SetData(engine::Ref<engine::Object> sceneObject, Vec2 worldPosition, Vec2 touchPosition) {
        *this = {std::move(sceneObject), worldPosition, touchPosition};
    }
};

/// Reports every step of a touch, each time in the same record.
class TouchHandle2D : public TouchObject2D {
public:
    using TouchObject2D::TouchObject2D;

    engine::Signal<const TouchData&> onTouchBegan, onTouchMove, onTouchReleased;

private:
    void OnTouchBegan(Vec2 touch) override { onTouchBegan(Record(touch)); }
    void OnTouchMove(Vec2 touch) override { onTouchMove(Record(touch)); }
    void OnTouchReleased(Vec2 touch) override { onTouchReleased(Record(touch)); }
    const TouchData& Record(Vec2 touch);

    TouchData _touchData;
};

/// A button in the world.
class TouchZone : public TouchObject2D {
public:
    using TouchObject2D::TouchObject2D;

    engine::Signal<> onTouchReleased;

private:
    void OnTouchReleased(Vec2) override { onTouchReleased(); }
};

/// Lets one finger drag whatever collider it lands on. A second finger drops it.
class Dragging : public engine::Component {
public:
    void Update() override;

private:
    engine::Ref<engine::Object> _toDrag;
    Vec2 _offset{0};
};

/// Eases the touched collider's object after the finger, up and to the right of it, where the finger does not hide it.
class TouchObject2DHandler : public engine::Component {
public:
    /// Does the same outside the fixed steps, without end.
    engine::Routine CallMoveObject();

    void FixedUpdate() override;

private:
    void EaseTowards(Vec2 target);

    engine::Ref<engine::Object> _objectToMove;
    Vec2 _velocity{0};
};
