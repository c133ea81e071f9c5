#pragma once

#include "blockpuzzle/play/game_controller.h"

namespace render {
class SpriteRenderer;
}

namespace blockpuzzle {

/// The middle of the block scene: the board at its origin, the tray under it, and the tutorial.
struct PlayArea {
    engine::Ref<engine::Object> root;
    engine::Ref<render::SpriteRenderer> boardPicture;
    /// All but the top bar.
    GameController::Refs parts;
};

PlayArea AddPlayArea(const engine::Ref<engine::Node>& scene);

void AddGameController(const PlayArea& area, const engine::Ref<TopComponent>& topBar);

}  // namespace blockpuzzle
