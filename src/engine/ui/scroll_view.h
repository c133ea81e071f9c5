#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace ui {

/// Moves a content rectangle, its child, along one axis by drag and wheel. It coasts, and springs back at the ends.
/// Its own rectangle is the viewport; add a `RectMask` to clip to it.
class ScrollView : public PointerHandler {
public:
    ScrollView(engine::Ref<Rect> content, Axis axis) : _content(std::move(content)), _axis(axis) {}

    engine::Ref<Rect> Content() const { return _content; }
    engine::Ref<Rect> Viewport() const { return RectOf(GetObject()); }
    Axis GetAxis() const { return _axis; }
    /// Off, the content stops dead at its ends.
    void SetElastic(bool elastic) { _elastic = elastic; }
    /// On, a drag past an end meets no resistance.
    void SetUnrestricted(bool unrestricted) { _unrestricted = unrestricted; }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { _velocity = 0; }

    /// With the normalised position, in each frame in which the content moved.
    engine::Signal<float> scrolled;

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { StopMovement(); }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { _dragging = false; }
    void OnWheel(float notches) override;

private:
    /// The content's anchored positions that show its two ends.
    struct Range {
        float min, max;
    };

    Range Limits() const;
    int Index() const { return _axis == Axis::Horizontal ? 0 : 1; }
    float Offset() const { return _content->AnchoredPosition()[Index()]; }
    void SetOffset(float offset);
    void Coast(float delta);

    engine::Ref<Rect> _content;
    Axis _axis;
    float _velocity = 0, _grab = 0, _lastOffset = 0;
    bool _dragging = false, _elastic = true, _unrestricted = false;
};

/// A masked scroll view whose content keeps to its top or left edge. Size the content, or give it a layout group
/// and a `ContentFitter`.
engine::Ref<ScrollView> AddScrollView(const engine::Ref<engine::Node>& parent, std::string name, Axis axis,
                                      Place place = Stretch());

}  // namespace ui
