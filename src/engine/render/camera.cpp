/*
 * Picks the main camera and converts between screen, viewport and world. Cameras enter a shared
 * list when attached, and the first in it that is switched on becomes the main one. The
 * conversions all rest on the one transform that ViewFrom builds.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace render {
namespace {

std::vector<engine::Ref<Camera>> cameras;

// Applied from right to left: the screen's centre moves to the origin, then pixels are scaled,
// turned and moved to the camera's place. At size 5 and a height of 1000, a pixel is 0.01 units.
engine::Affine ViewFrom(Vec2 position, float rotation, float size) {
    const Vec2 unitsPerPixel(2 * size / screen::Height());
    return engine::Affine::Of(position, rotation, unitsPerPixel) * engine::Affine{.origin = screen::Size() * -0.5f};
}

}  // namespace

void Camera::OnAttach() {
    std::erase_if(cameras, [](const auto& camera) { return !camera; });
    cameras.emplace_back(this);
}

engine::Ref<Camera> Camera::Main() {
    // By its own switches, so that a scene being built can already measure through its camera.
    const auto isOn = [](const engine::Ref<Camera>& camera) {
        if (!camera || !camera->IsEnabled()) return false;
        // One inactive ancestor is enough to rule the camera out.
        for (auto object = camera->GetObject(); object; object = object->Parent()) {
            if (!object->IsActive()) return false;
        }
        return true;
    };
    const auto main = std::ranges::find_if(cameras, isOn);
    return main == cameras.end() ? nullptr : *main;
}

engine::Affine Camera::MainView() {
    const auto camera = Main();
    return camera ? camera->View() : ViewFrom({0, 0}, 0, DEFAULT_SIZE);
}

engine::Affine Camera::View() const {
    return ViewFrom(Position(), Rotation(), _size);
}

float Camera::Aspect() const {
    return screen::Aspect();
}

engine::Box Camera::WorldBounds() const {
    return View() * engine::Box{{0, 0}, screen::Size()};
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return ScreenToWorld(point * screen::Size());
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / screen::Size();
}

}  // namespace render
