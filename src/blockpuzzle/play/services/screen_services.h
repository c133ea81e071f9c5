#pragma once

#include <optional>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"

// What fits the scenes to the screen, and covers it between them.

/// Makes the main camera show the width of a 9:16 screen on taller ones, with the top where a 9:16 screen has it, and
/// tells the scene to lay itself out again while the screen settles.
class CameraScreenResolution : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    void Fit();

    float defaultHeight = 0, defaultY = 0;
    double _settledAt = 0;
};

/// Records whether the screen has a notch.
class CheckDevice : public engine::Component {
public:
    static bool HasNotch();
    static bool IsIPad() { return false; }

    void Start() override;
};

/// Lifts its object out of the way when the banner ad sits at the bottom of the screen.
class LayoutUIWithBanner : public engine::Component {
public:
    struct Settings {
        /// In pixels on a canvas, in world units with `isWorld`.
        float offsetY = 100;
        bool isWorld = false;
    };

    explicit LayoutUIWithBanner(Settings settings) : _settings(settings) {}

    void OnEnable() override;

private:
    Settings _settings;
    std::optional<Vec2> posObject;
};

/// The overlay that darkens the screen while the splash gives way to the home scene.
class SceneTransitionComponent : public engine::Component {
public:
    explicit SceneTransitionComponent(engine::Ref<ui::Image> imageBlack) : _imageBlack(std::move(imageBlack)) {}

    void ShowTransitionScene();

    void Awake() override { KeepAcrossScenes(); }
    void Start() override;

private:
    engine::Ref<ui::Image> _imageBlack;
};

/// Takes the touches on its rectangle, so that nothing behind it does.
class TouchBlocker : public ui::Blocker {};

/// Makes the button on its object rest after each press.
class DelayedButton : public engine::Component {
public:
    explicit DelayedButton(float delay = 2) : _delay(delay) {}

    void OnButtonClick();
    void EnableButton() { SetClickable(true); }

    void Start() override;

private:
    void SetClickable(bool clickable);

    engine::Ref<ui::Button> targetButton;
    float _delay;
    bool isClickable = true;
};

/// Applies the frame-rate setting.
class MainCameraController : public engine::Component {
public:
    void Awake() override;
};

/// Goes straight on to the home scene.
class MainCameraLoadScene : public engine::Component {
public:
    void Start() override;
};
