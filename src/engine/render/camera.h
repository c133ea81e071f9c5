#pragma once

#include "engine/scene/component.h"

namespace render {

/// Looks at the world from its object's place. The main camera, the first that is enabled, draws everything, and
/// the canvases follow it: shaking it shakes the world and leaves the interface still.
class Camera : public engine::Component {
public:
    explicit Camera(float size = DEFAULT_SIZE, Color background = Color::Black())
        : _size(size), _background(background) {}

    /// None in a scene without one, which is drawn as if by a default camera at the origin.
    static engine::Ref<Camera> Main();
    /// From the logical screen to the world, through the main camera.
    static engine::Affine MainView();

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    float Aspect() const;
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    engine::Box WorldBounds() const;
    Vec2 ScreenToWorld(Vec2 point) const { return View() * point; }
    Vec2 WorldToScreen(Vec2 point) const { return View().Inverse() * point; }
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;

protected:
    void OnAttach() override;

private:
    static constexpr float DEFAULT_SIZE = 5;

    engine::Affine View() const;

    float _size;
    Color _background;
};

}  // namespace render
