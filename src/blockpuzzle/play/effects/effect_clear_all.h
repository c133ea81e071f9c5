#pragma once

#include <array>
#include <string>

#include "engine/render/particles.h"
#include "engine/ui/label.h"

/// Celebrates an emptied board. It plays each time its object is activated, and deactivates itself at the end.
class EffectClearAll : public engine::Component {
public:
    struct Refs {
        engine::Ref<render::SpriteRenderer> _circleEffect;
        engine::Ref<render::Particles> _particleSystem;
        engine::Ref<engine::Node> _boardPanel;
        /// The praise and its shadow, under one parent.
        engine::Ref<ui::Label> _text, _textShadow;
        std::array<std::string, 3> praiseTerms;
    };

    struct Settings {
        float _animationDuration;
        float _startScale = 0.1f, _endScale = 5;
        float _growthDuration = 2, _blurDuration = 0.5f;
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
