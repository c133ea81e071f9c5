#pragma once

#include "engine/render/renderer.h"

// Two props of game modes that are not offered. They have no behaviour of their own.

/// The button of the hat booster.
class MagicHat : public engine::Component {
public:
    struct Refs {
        engine::Ref<render::Tintable> magicHatImage, magicWandSR, numHatBoxSR;
    };

    explicit MagicHat(Refs refs) : _refs(std::move(refs)) {}

    /// Dims all of it.
    void Disable() {
        for (const auto& part : {_refs.magicHatImage, _refs.magicWandSR, _refs.numHatBoxSR}) {
            part->SetColor(Color::White().WithAlpha(0.5f));
        }
    }

private:
    Refs _refs;
};

/// Marks the warning over a bomb.
class BombWarning : public engine::Component {};
