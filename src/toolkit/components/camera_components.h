#pragma once

#include "toolkit/singleton/component_singleton.h"

namespace render {
class Camera;
class SpriteRenderer;
}  // namespace render

/// Stands on a camera's object, and tells where in its world the player touches.
class CameraHelper : public EngineActiveSingleton<CameraHelper> {
public:
    /// The first touch, or the screen's origin when there is none.
    Vec2 TouchPosition() const;
    Vec2 GetWorldPointTouching() const;

private:
    void SetUp() override;

    engine::Ref<render::Camera> _camera;
};

/// Sizes the main camera at its start so that it shows the same width on every screen: the width that `orthoRatio`
/// shows on a screen of `sizeRatio`.
class CameraScaler : public engine::Component {
public:
    explicit CameraScaler(Vec2 sizeRatio = {16, 9}, float orthoRatio = 7.8f)
        : _sizeRatio(sizeRatio), _orthoRatio(orthoRatio) {}

    void Start() override;

private:
    Vec2 _sizeRatio;
    float _orthoRatio;
};

/// Sizes the main camera at its start so that all of a sprite just fits.
class CameraScript : public engine::Component {
public:
    explicit CameraScript(engine::Ref<render::SpriteRenderer> rink) : _rink(std::move(rink)) {}

    void Start() override;

private:
    engine::Ref<render::SpriteRenderer> _rink;
};

/// Gives a camera one size on a 9:16 screen, and another on all others.
class SettingTextureOrtho : public engine::Component {
public:
    explicit SettingTextureOrtho(engine::Ref<render::Camera> textureCam) : _textureCam(std::move(textureCam)) {}

    void Awake() override;

private:
    engine::Ref<render::Camera> _textureCam;
};
