#pragma once

#include "engine/render/camera.h"

namespace playable {

/// A camera that keeps a board's whole width in view on phones taller than 9:16, also as the window is resized.
class FittedCamera : public render::Camera {
public:
    /// Logical pixels to a world unit, which the fit keeps the same on every screen.
    static constexpr float PIXELS_PER_UNIT = 1080.0f * 275 / 1920 / 2;

    explicit FittedCamera(Color background);

    void Fit();

    void Awake() override;
};

}  // namespace playable
