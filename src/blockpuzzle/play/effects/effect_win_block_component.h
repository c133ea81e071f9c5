#pragma once

#include <array>
#include <vector>

#include "engine/tween/animator.h"

struct EffectWinData;

/// One cleared line or ring, in the colour of the piece that completed it. It destroys itself.
class EffectWinBlockComponent : public engine::Component {
public:
    struct Refs {
        /// The last of `skeletonsLine` sets the length of the effect.
        std::vector<engine::Ref<tween::Animator>> skeletonsLine, skeletonsParticles, skeletonsOutLine;
    };

    /// The skins, by colour index.
    static constexpr std::array SKINS = {"Purple", "Red", "Green", "Yellow", "Pink", "Blue", "Orange"};

    explicit EffectWinBlockComponent(Refs refs) : _refs(std::move(refs)) {}

    /// An unknown colour is red.
    static const char* GetSkinColor(int colorIndex);

    void OnShow(const EffectWinData& data);
    /// The longer the combo, the more sparks and shards are still to come, and the further they fly.
    void GrowWithCombo(int combo);

private:
    void OnAnimationComplete();

    Refs _refs;
    bool _hasGrown = false;
};
