#pragma once

#include "engine/scene/component.h"

/// Sweeps a band of light over the sprite on its object, again and again.
class ShiningItem : public engine::Component {
public:
    /// In seconds: one sweep, and the pause that follows a second's rest at its end.
    float shiningTime = 1, shiningDelayTime = 1;
    /// Of the band, as a share of the sprite.
    float width = 0.2f;

    void Start() override { StartRoutine(Shine()); }

private:
    engine::Routine Shine();
};
