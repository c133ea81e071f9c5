/*
 * Lists the named places in the block scene that can be opened directly, each with what prepares
 * the saved profile or the staged game for it.
 */
#include "app/open/destinations.h"
#include "app/open/staged_block_game.h"
#include "app/scenes/scenes.h"
#include "blockpuzzle/rules/game_define.h"
#include "data/user_profile_data.h"

namespace app {
namespace {

// The last game played is reset before the preparation runs, so the preparation has the final say.
// The default one is empty.
engine::Action Classic(engine::Action prepare = {}) {
    return [prepare] {
        UserProfileData::Ins().lastGamePlay = GamePlay::None;
        engine::Invoke(prepare);
    };
}

}  // namespace

Destinations BlockDestinations() {
    return {
        {"block", BLOCK_SCENE, Classic()},
        {"block-tutorial", BLOCK_SCENE, Classic([] { UserProfileData::Ins().firstTutorial = true; })},
        {"block-six-lines", BLOCK_SCENE, Classic(StageSixLineCombo)},
        {"block-last-move", BLOCK_SCENE, Classic([] { StageLastMove(GameDefine::SCORE_SHOW_REVIVE - 1); })},
        {"block-last-move-revive", BLOCK_SCENE, Classic([] { StageLastMove(GameDefine::SCORE_SHOW_REVIVE); })},
    };
}

}  // namespace app
