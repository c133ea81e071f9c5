#pragma once

#include "engine/scene/component.h"

/// An upright rectangle in the world that follows its object's position and scale, for hit and overlap tests.
class RectEx : public engine::Component {
public:
    explicit RectEx(Vec2 size = {0, 0}, Vec2 offset = {0, 0}) : _size(size), _offset(offset) {}

    /// Scales the size and the offset once more, to make a target larger than its picture.
    Vec2 ScaleTouch{1};

    void SetSize(float width, float height) { _size = {width, height}; }
    engine::Box GetRect() const;

    bool IsHitTest(Vec2 worldPoint) const { return GetRect().Contains(worldPoint); }
    bool IsContainsPoint(Vec2 worldPoint) const { return IsHitTest(worldPoint); }
    bool IsIntersect(const RectEx& other) const { return IsIntersectRect(other.GetRect()); }
    bool IsIntersectRect(const engine::Box& rectangle) const { return GetRect().Overlaps(rectangle); }

    Vec2 GetRandomPos() const;
    /// The object's own x scale over its y scale. Writes both of its scales to the console.
    float GetScaleRatio() const;

private:
    Vec2 _size, _offset;
};
