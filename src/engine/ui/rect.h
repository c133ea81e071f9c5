#pragma once

#include <string>

#include "engine/scene/object.h"

namespace ui {

class Canvas;

// Points of a rectangle, as anchors and pivots.
constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

/// Where a rectangle lies in its parent's. The anchors are fractions of the parent; the size is what they span plus
/// `sizeDelta`; `position` leads from the anchors to the pivot, y up.
struct Place {
    Vec2 anchorMin = CENTER, anchorMax = CENTER;
    Vec2 position{0}, sizeDelta{0};
    Vec2 pivot = CENTER;

    /// The same place with `position` leading to another point of the rectangle.
    Place Pivot(Vec2 point) const { return {anchorMin, anchorMax, position, sizeDelta, point}; }
};

/// A fixed size whose centre lies at `position` from one point of the parent.
inline Place At(Vec2 anchor, Vec2 position = {0, 0}, Vec2 size = {0, 0}) {
    return {anchor, anchor, position, size};
}
/// The whole parent, less the margins.
Place Stretch(engine::Insets margins = {});
/// As wide as the parent less `margin` on both sides, with its centre `y` above the anchor (`TOP`, `CENTER`, ...).
Place Band(Vec2 anchor, float y, float height, float margin = 0);

/// Gives its object a size, and ties the object's position to its parent's rectangle. Nothing is cached, so sizes
/// and world positions are right as soon as they are set.
class Rect : public engine::Component {
public:
    explicit Rect(Place place = {}) : _place(place) {}
    ~Rect() override;

    Place GetPlace() const;
    void SetPlace(const Place& place);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    Vec2 SizeDelta() const { return _place.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { _place.sizeDelta = sizeDelta; }
    Vec2 AnchorMin() const { return _place.anchorMin; }
    Vec2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _place.pivot; }
    void SetPivot(Vec2 pivot) { _place.pivot = pivot; }

    /// From the lower left anchor to the lower left corner, and likewise at the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Whatever the anchors span.
    void SetSize(Vec2 size) { _place.sizeDelta += size - Size(); }
    /// Around the pivot, in the object's own units.
    engine::Box LocalBounds() const;
    engine::Box WorldBounds() const { return WorldPlacement() * LocalBounds(); }
    engine::Box ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalBounds().Contains(ScreenToLocal(screenPoint)); }

    /// Where the anchored position counts from, in the parent's units.
    Vec2 AnchorPoint() const;
    /// The canvas that holds this rectangle to the screen, if this is an outermost canvas's own.
    const Canvas* PinningCanvas() const;

protected:
    void OnAttach() override;

private:
    friend class Canvas;

    const Rect* ParentRect() const;

    Place _place;  // the position lives in the object
    engine::Object* _holder = nullptr;
    engine::Ref<Canvas> _canvas;
};

/// The rectangle of an object or of a component's object. Throws when it has none.
engine::Ref<Rect> RectOf(const engine::Ref<engine::Node>& node);

/// A child object with a rectangle.
engine::Ref<Rect> AddRect(const engine::Ref<engine::Node>& parent, std::string name, Place place = Stretch());

}  // namespace ui
