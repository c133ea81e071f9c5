#pragma once

#include <array>
#include <string>

#include "engine/render/particles.h"
#include "engine/ui/label.h"

/// Celebrates an emptied board. It plays each time its object is activated, and deactivates itself at the end.
class EffectClearAll : public engine::Component {
public:
    struct Refs {
        engine::Ref<render::SpriteRenderer> circleEffect;
        engine::Ref<render::Particles> particleSystem;
        engine::Ref<engine::Node> boardPanel;
        /// The praise and its shadow, under one parent.
        engine::Ref<ui::Label> text, textShadow;
        std::array<std::string, 3> praiseTerms;
    };

    struct Settings {
        float animationDuration;
        float startScale = 0.1f, endScale = 5;
        float growthDuration = 2, blurDuration = 0.5f;
    };

    EffectClearAll(Refs refs, Settings settings) : _refs(std::move(refs)), _settings(settings) {}

    /// Puts the praise in the half of the board that other texts, at this height, leave free.
    void KeepClearOf(float boardY);

    void OnEnable() override;
    void Update() override;

private:
    void PoseCircle();
    void PlayBoardAnimation();

    Refs _refs;
    Settings _settings;
    float _elapsedTime = 0;
    bool _isPlayingAnimation = false;
};
