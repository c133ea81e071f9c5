/*
 * Builds the middle of the block scene and, in a second step, puts the game controller into it.
 * AddPlayArea goes first because the top bar is made from its board picture. AddGameController
 * then joins that top bar to the parts gathered earlier and hands them over together.
 */
#include "blockpuzzle/play/templates/play_area.h"

#include "blockpuzzle/play/templates/tutorial_template.h"
#include "blockpuzzle/rules/templates/board_templates.h"
#include "engine/engine.h"

namespace blockpuzzle {

PlayArea AddPlayArea(const engine::Ref<engine::Node>& scene) {
    const engine::Ref<engine::Object> root = scene->AddChild("Play Area");
    // Under the dragged piece, which passes over the rotate buttons and the captions.
    const auto canvas = ui::AddCanvas(scene, "Play Canvas", {"Animation", 0});
    const BoardParts board = AddBoard(root);

    return {.root = root,
            .boardPicture = board.picture,
            .parts = {.board = board.board,
                      .tray = AddTray(root, canvas),
                      .tutorial = AddTutorial(root, canvas),
                      .blockCenter = board.lantern}};
}

void AddGameController(const PlayArea& area, const engine::Ref<TopComponent>& topBar) {
    // Works on a copy, so the caller's area stays as it was.
    GameController::Refs refs = area.parts;
    refs.topComponent = topBar;
    area.root->AddChild("Game Controller")->AddComponent<GameController>(refs);
}

}  // namespace blockpuzzle
