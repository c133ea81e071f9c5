#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Label;
}

namespace GameDefine {
constexpr bool IS_ENABLE_FPS_RESOLUTION = false;
}

/// Shows the smoothed frame time. It switches its object off in a production build.
class FPSDisplay : public engine::Component {
public:
    explicit FPSDisplay(engine::Ref<ui::Label> fpsText = {}) : _fpsText(std::move(fpsText)) {}

    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<ui::Label> _fpsText;
    float _deltaTime = 0;
};

/// Lowers the resolution step by step while the game runs slowly, to three quarters at most, and raises it by a step
/// for each new level. It switches its object off in a production build.
class FpsAndResolutionController : public engine::Component {
public:
    struct Options {
        std::vector<engine::Ref<engine::Node>> sceneObjectsOffWhenResolutionAtMin;
        std::vector<engine::Ref<engine::Component>> componentsOffWhenLowFps;
        bool isEnable = true;
        /// Shows the average rate and the screen's size on `label`.
        bool isDisplay = false;
        engine::Ref<ui::Label> label;
        bool watches = GameDefine::IS_ENABLE_FPS_RESOLUTION;
    };

    /// The last one to wake.
    static inline engine::Ref<FpsAndResolutionController> instance;

    explicit FpsAndResolutionController(Options options) : _options(std::move(options)) {}

    /// One frame of watching.
    void UpdateGame();
    void CallWhenPrepareLevelPlay();
    /// Forgets the frames seen so far.
    void Clear() { _fpsList.clear(); }

    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool) override { Clear(); }

private:
    bool Acts() const { return _options.watches && _options.isEnable; }
    void StepDown();

    Options _options;
    float _deltaTime = 0, _averageFps = 0;
    std::deque<float> _fpsList;
};
