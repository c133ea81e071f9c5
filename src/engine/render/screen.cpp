/*
 * Keeps the window's pixel size and the logical screen derived from it. SetPixelSize replaces the
 * whole shape at once and the other size functions read from it, so pixels, logical size and scale
 * agree; it does not raise Resized itself.
 */
#include "engine/render/screen.h"

namespace screen {
namespace {

constexpr float WIDEST_ASPECT = 3.0f / 4;

struct Shape {
    Vec2i pixels{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    Vec2 size{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    float pixelsPerUnit = 1;
    engine::Insets unsafe;
};

Shape shape;
float displayDpi = 96;
int displayRefreshRate = 60;

}  // namespace

Vec2 Size() {
    return shape.size;
}

engine::Box SafeArea() {
    const engine::Insets& unsafe = shape.unsafe;
    return {Vec2(unsafe.left, unsafe.bottom) / shape.pixelsPerUnit,
            Size() - Vec2(unsafe.right, unsafe.top) / shape.pixelsPerUnit};
}

engine::Signal<>& Resized() {
    static engine::Signal<> resized;
    return resized;
}

float Dpi() {
    return displayDpi;
}

int RefreshRate() {
    return displayRefreshRate;
}

void SetDisplay(float dpi, int refreshRate) {
    if (dpi > 0) displayDpi = dpi;
    if (refreshRate > 0) displayRefreshRate = refreshRate;
}

void SetPixelSize(Vec2i size, engine::Insets unsafe) {
    const Vec2 pixels = glm::max(size, Vec2i(1));
    const float pixelsPerUnit = std::min(pixels.x / REFERENCE_WIDTH, pixels.y / REFERENCE_HEIGHT);
    Vec2 logical = glm::round(pixels / pixelsPerUnit);
    // In a 1920 by 1080 window the scale is 0.5625 and the logical height 1920; the width of 3413
    // is cut to 1440, which leaves bars of 555 pixels.
    logical.x = std::min(logical.x, logical.y * WIDEST_ASPECT);
    shape = {pixels, logical, pixelsPerUnit, unsafe};
}

Vec2i PixelSize() {
    return shape.pixels;
}

engine::Box PixelViewport() {
    const float bar = std::round((static_cast<float>(shape.pixels.x) - Width() * shape.pixelsPerUnit) / 2);
    return {{bar, 0}, Vec2(shape.pixels) - Vec2(bar, 0)};
}

engine::Affine ToPixels() {
    const engine::Box viewport = PixelViewport();
    // Logical y = 0 goes to the viewport's bottom edge, and the negative scale makes larger y
    // climb from there.
    return engine::Affine::Of({viewport.min.x, viewport.max.y}, 0, viewport.Size() / Size() * Vec2(1, -1));
}

}  // namespace screen
