#pragma once

#include "engine/scene/component.h"

/// Jolts its object, the camera, when a clear or a combo asks for a weak, strong or super shake.
class CameraShake : public engine::Component {
public:
    struct Settings {
        float shakeDuration = 0.02f;
        /// The radius of a weak shake, in world units.
        float shakeAmount = 0.05f;
    };

    CameraShake() = default;
    explicit CameraShake(Settings settings) : _settings(settings), _shakeAmount(settings.shakeAmount) {}

    /// As strong as the last one.
    void TriggerShake() { currentShakeTime = _settings.shakeDuration; }
    /// Where it comes back to, as the camera is fitted to a new screen.
    void SetRestPosition(Vec2 position) { originalPos = position; }

    void Start() override;
    void Update() override;

private:
    Settings _settings;
    float _shakeAmount = _settings.shakeAmount;
    float currentShakeTime = 0;
    Vec2 originalPos{0};
};
