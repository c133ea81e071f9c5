#pragma once

#include <string>

#include "engine/ui/rect.h"

namespace Mirel {

/// A start that needs no splash: fills a loading bar while the level collection comes back, then opens a scene.
class BootLoader : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Rect> fill;
        /// Pulses on the bar until the bar is full.
        engine::Ref<engine::Node> carIcon;
    };

    static constexpr int BAR_WIDTH = 625, BAR_HEIGHT = 8;

    /// The enabled one, or none.
    static engine::Ref<BootLoader> Ins() { return _instance; }

    explicit BootLoader(Refs refs, std::string sceneGameplay = "Game")
        : _refs(std::move(refs)), _sceneGameplay(std::move(sceneGameplay)) {}

    void OnEnable() override { _instance = this; }
    void OnDisable() override { _instance = {}; }
    void Start() override;

private:
    void FillBar();

    static inline engine::Ref<BootLoader> _instance;

    Refs _refs;
    std::string _sceneGameplay;
};

}  // namespace Mirel
