#pragma once

#include "engine/scene/object.h"

class EffectClearAll;

namespace blockpuzzle {

/// The light of a cleared line that runs across the screen, around the root.
void BuildLineClear(engine::Ref<engine::Object> root);
/// The light of a cleared ring of 3, 5 or 7 cells a side. The root goes at the board's origin.
void BuildRingClear(engine::Ref<engine::Object> root, int side);

/// The celebration of an emptied board, inactive until it is played.
engine::Ref<EffectClearAll> AddClearBoardEffect(const engine::Ref<engine::Node>& parent,
                                                const engine::Ref<engine::Node>& boardPanel);

/// The effect router with all its effects and banners. `playArea` has the board at its origin.
void AddEffects(const engine::Ref<engine::Node>& scene, const engine::Ref<engine::Node>& playArea,
                const engine::Ref<engine::Node>& boardPanel);

/// The height of a banner's band, which runs across the screen.
constexpr float BANNER_HEIGHT = 340;

/// The banner for short notices, over every popup: a band of `height` with its middle `y` above the screen's.
void AddNoticeBanner(const engine::Ref<engine::Node>& scene, float y = 0, float height = BANNER_HEIGHT);

}  // namespace blockpuzzle
