#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

/// The logical screen, y up from its bottom left corner: 1080 wide at 9:16 and taller, 1920 high when wider, and
/// never wider than 3:4.
namespace screen {

constexpr float REFERENCE_WIDTH = 1080, REFERENCE_HEIGHT = 1920;

Vec2 Size();
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
inline float Aspect() {
    return Width() / Height();
}
/// The part that no notch or system bar covers.
engine::Box SafeArea();

/// Raised at the start of the first frame at a new size.
engine::Signal<>& Resized();

// The window's side: real pixels, y down.

/// Of the display that shows the window; 96 and 60 when it does not tell.
float Dpi();
int RefreshRate();
/// A value that is not positive is unknown.
void SetDisplay(float dpi, int refreshRate);

void SetPixelSize(Vec2i size, engine::Insets unsafe = {});
Vec2i PixelSize();
/// Where the logical screen lies in the window; bars fill the rest.
engine::Box PixelViewport();
engine::Affine ToPixels();

}  // namespace screen
