// The small components that dress the playable tutorial's scene.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "toolkit/input/collider_event_trigger.h"

/// The touch source of a tutorial cell.
class ColliderEventTutorialTrigger : public ColliderEventTrigger {};

/// Places and shows its object for the normal layout, once, as the scene starts.
class DynamicLayoutMode : public engine::Component {
public:
    struct Refs {
        /// Without one the object stays where it is.
        engine::Ref<engine::Node> posModeNormal;
        bool showWithNormal = true;
    };

    explicit DynamicLayoutMode(Refs refs) : _refs(std::move(refs)) {}

    void Start() override;

private:
    Refs _refs;
};

namespace PlayableAds::Tutorial {

/// Lays out the empty frames behind stage two's cells.
class BorderView : public engine::Component {
public:
    explicit BorderView(engine::Template borderTemplate, float size = 1)
        : _borderTemplate(std::move(borderTemplate)), _size(size) {}

    void GenerateBorder();
    void Clear() { DestroyChildren(); }

private:
    engine::Template _borderTemplate;
    float _size;
};

/// The burst of a cleared pair: its score, a big star that pulses and a small one that flies off. It plays once.
class EffectScoreComponent : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Label> txtNumber;
        engine::Ref<render::SpriteRenderer> spImage, spStarBig, spStarSmall;
        /// Where the small star flies to.
        engine::Ref<engine::Node> goalSmall;
        /// The part that turns with the pair.
        engine::Ref<engine::Node> nodeEffect;
    };

    explicit EffectScoreComponent(Refs refs) : _refs(std::move(refs)) {}

    void PlayAnimScore(Vec2 localPos, int score, float angle);
    void rotateEffect(float angle) { _refs.nodeEffect->SetRotation(angle); }

private:
    void PulseBigStar();
    void FlySmallStar();

    Refs _refs;
};

}  // namespace PlayableAds::Tutorial
