#pragma once

#include "engine/render/renderer.h"

class TopComponent;

namespace blockpuzzle {

/// What the scene leaves free for the banner ad: above the top bar, or else under the tray.
constexpr float BANNER_AD_HEIGHT = 150;

/// The bar above the board, on a canvas of its own.
engine::Ref<TopComponent> AddTopBar(const engine::Ref<engine::Node>& scene,
                                    const engine::Ref<render::SpriteRenderer>& boardPicture);

/// The ad break's banner and its loading panel.
void AddAdBreak(const engine::Ref<engine::Node>& scene, const engine::Ref<TopComponent>& topBar);

}  // namespace blockpuzzle
