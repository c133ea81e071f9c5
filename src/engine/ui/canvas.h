#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

namespace ui {

/// The root of an interface: everything below it is drawn, and touched, in hierarchy order at the canvas's sorting.
/// An outermost canvas covers the screen in front of the main camera, one unit to a logical pixel, whatever its own
/// placement. One inside another canvas is an ordinary rectangle (stretched, if it had none) with its own sorting.
class Canvas : public engine::Component, public render::Sortable {
public:
    explicit Canvas(render::Sorting sorting = {"UI", 0}) : Sortable(sorting) {}

    /// Scales by the screen's width (0), its height (1) or between. With none, the reference screen always fits.
    void SetMatch(std::optional<float> match) { _match = match; }
    /// Logical pixels to a canvas unit.
    float ScaleFactor() const;
    engine::Affine PinnedPlacement() const;

    void Enclose(render::Scope& scope) const override;

protected:
    void OnAttach() override;

private:
    std::optional<float> _match;
};

/// Fades (by its alpha), locks, or lets touches through everything below it.
class CanvasGroup : public render::Tintable {
public:
    /// Off: buttons below still block touches but do not act.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off: touches pass through everything below.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    void Enclose(render::Scope& scope) const override;

private:
    bool _interactable = true, _blocksTouches = true;
};

/// Clips the drawing and the touches of everything below it to its rectangle.
class RectMask : public engine::Component {
public:
    /// Draws the window in from the rectangle's edges.
    engine::Insets padding;

    void Enclose(render::Scope& scope) const override;
};

/// Keeps its rectangle, a child of a full-screen one, on the screen's safe area.
class SafeArea : public engine::Component {
public:
    void Awake() override { Layout(); }
    void Layout() override;
};

/// A child object with a canvas.
engine::Ref<Canvas> AddCanvas(const engine::Ref<engine::Node>& parent, std::string name,
                              render::Sorting sorting = {"UI", 0});

}  // namespace ui
