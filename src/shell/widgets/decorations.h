#pragma once

// Small moving parts of the home scene's pages.

#include <array>
#include <vector>

#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

/// The best-score ribbon: its two halves fall in from above the screen, then its label unfolds.
class RibbonAnimation : public engine::Component {
public:
    /// The two halves, then the label.
    explicit RibbonAnimation(std::array<engine::Ref<ui::Rect>, 3> ribbonHighScoreItems, Ease easeCurve = Ease::OutBack)
        : _items(std::move(ribbonHighScoreItems)), _easeCurve(easeCurve) {}

    /// Lifts the ribbon from its place of rest to where the fall begins.
    void Setup();
    tween::Sequence FallDown();

private:
    std::array<engine::Ref<ui::Rect>, 3> _items;
    Ease _easeCurve;
};

/// Recolours every emitter of an effect.
class ParticleController : public engine::Component {
public:
    /// Collects the emitters on and below its object.
    void Init() { _childParticles = GetComponentsInChildren<render::Particles>(); }
    void SetColor(Color color);

    void Awake() override { Init(); }

private:
    std::vector<engine::Ref<render::Particles>> _childParticles;
};

/// Slides the window on some content to the right as a sibling of it moves.
class MovingMask : public engine::Component {
public:
    MovingMask(engine::Ref<ui::Rect> maskTransform, engine::Ref<ui::Rect> contentToMask)
        : _maskTransform(std::move(maskTransform)), _contentToMask(std::move(contentToMask)) {}

    void Start() override { _rectMask2D = _contentToMask->GetOrAddComponent<ui::RectMask>(); }
    void Update() override;

private:
    engine::Ref<ui::Rect> _maskTransform, _contentToMask;
    engine::Ref<ui::RectMask> _rectMask2D;
};
