// Pieces that the HUD and the dialogs share.
#pragma once

#include "engine/engine.h"
#include "look/look.h"

namespace numberpair {

/// The same node, switched off.
template <class T>
engine::Ref<T> Hidden(engine::Ref<T> node) {
    node->SetActive(false);
    return node;
}

struct ScoreBar {
    engine::Ref<ui::Rect> holder, fill;
};

/// A track with a fill that grows from its left end by its width.
ScoreBar AddScoreBar(const engine::Ref<engine::Node>& parent, Vec2 position, float width, Color track);

/// A gold disc for a target score. Gives its label, whose parent is the disc.
engine::Ref<ui::Label> AddTargetBadge(const engine::Ref<engine::Node>& parent, ui::Place place);

/// A ribbon in the colours of a best score's period. Gives its label, whose parent is the ribbon's image.
engine::Ref<ui::Label> AddBanner(const engine::Ref<engine::Node>& parent, ui::Place place);

/// Stars that fly outward about this far.
render::ParticleRecipe StarBurst(int count, float reach);

engine::Ref<render::Particles> AddBurst(const engine::Ref<engine::Node>& parent, std::string name, ui::Place place,
                                        render::ParticleRecipe recipe);

}  // namespace numberpair
