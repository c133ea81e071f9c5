/*
 * Works out where a rectangle lies from its own numbers and its parent's. Sizes come from walking
 * up the parents until a fixed size, a missing parent rectangle or a canvas pinned to the screen
 * ends the walk. The live position is kept in the object that holds the component, so a Rect must
 * be attached before its position or size is asked for.
 */
#include "engine/ui/rect.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace ui {

Place Stretch(engine::Insets margins) {
    const Vec2 low(margins.left, margins.bottom), high(margins.right, margins.top);
    // Left 10 and right 30 give x = -10 and a width 40 less than the parent's, which puts the
    // edges 10 and 30 inside it.
    return {BOTTOM_LEFT, TOP_RIGHT, (low - high) * 0.5f, -(low + high)};
}

Place Band(Vec2 anchor, float y, float height, float margin) {
    return {{0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}};
}

Rect::~Rect() {
    // A Rect that `OnAttach` refused has a holder too, but that object points to its earlier
    // rectangle, which must stay.
    if (_holder && _holder->_rect == this) _holder->_rect = nullptr;
}

void Rect::OnAttach() {
    _holder = GetObject().Get();
    if (_holder->_rect) throw engine::Error("\"" + Path() + "\" has a rectangle already; use SetPlace");
    _holder->_rect = this;
    // Added and not assigned, so that an object moved beforehand keeps its shift. From here on
    // `_place.position` is out of date, and `GetPlace` fills in the live one.
    _holder->_position += _place.position;
}

Place Rect::GetPlace() const {
    Place place = _place;
    place.position = AnchoredPosition();
    return place;
}

void Rect::SetPlace(const Place& place) {
    _place = place;
    SetAnchoredPosition(place.position);
}

Vec2 Rect::AnchoredPosition() const {
    return _holder->_position;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    _holder->_position = position;
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    _place.anchorMin = min;
    _place.anchorMax = max;
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the next line reads it: 10 and -30 with a central pivot give
    // -40, then 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + SizeDelta() * Pivot());
}

const Rect* Rect::ParentRect() const {
    return _holder->_parent ? _holder->_parent->_rect : nullptr;
}

const Canvas* Rect::PinningCanvas() const {
    if (!_canvas) return nullptr;
    for (const engine::Object* above = _holder->_parent; above; above = above->_parent) {
        if (above->_rect && above->_rect->_canvas) return nullptr;
    }
    return _canvas.Get();
}

Vec2 Rect::Size() const {
    if (const Canvas* canvas = PinningCanvas()) return screen::Size() / canvas->ScaleFactor();
    const Rect* parent = ParentRect();
    if (!parent || _place.anchorMin == _place.anchorMax) return _place.sizeDelta;
    return parent->Size() * (_place.anchorMax - _place.anchorMin) + _place.sizeDelta;
}

Vec2 Rect::AnchorPoint() const {
    const Rect* parent = ParentRect();
    if (!parent) return {0, 0};
    const Vec2 share = _place.anchorMin + (_place.anchorMax - _place.anchorMin) * _place.pivot - parent->Pivot();
    // A share of zero, as when a stretched child and its parent both pivot at the centre, needs no
    // walk up for the size.
    return share == Vec2(0) ? share : share * parent->Size();
}

engine::Box Rect::LocalBounds() const {
    const Vec2 size = Size();
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

engine::Box Rect::ScreenBounds() const {
    return (render::Camera::MainView().Inverse() * WorldPlacement()) * LocalBounds();
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
    return ToLocal(render::Camera::MainView() * screenPoint);
}

engine::Ref<Rect> RectOf(const engine::Ref<engine::Node>& node) {
    Rect* rect = node->GetObject()->AnchorRect();
    return rect ? rect : node->RequireComponent<Rect>();
}

engine::Ref<Rect> AddRect(const engine::Ref<engine::Node>& parent, std::string name, Place place) {
    return parent->AddChild(std::move(name))->AddComponent<Rect>(place);
}

}  // namespace ui
