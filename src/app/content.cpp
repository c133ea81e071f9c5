/*
 * Registers what the game is built from: sorting layers, templates, scenes and the hooks that join
 * the toolkit and the ads to the game. RegisterContent is the single way in, and the application's
 * constructor calls it, so the scene names are known before Launch loads one. The registrations
 * hand over builder functions, while the ads also get a function that reads the state of the game
 * whenever it is called.
 */
#include "app/content.h"

#include "app/scenes/scenes.h"
#include "app/toolkit_wiring.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/menu/canvas_main_menu.h"
#include "blockpuzzle/play/menu/templates/menu_templates.h"
#include "blockpuzzle/play/templates/presentation.h"
#include "blockpuzzle/play/version_config.h"
#include "engine/engine.h"
#include "events/daily/templates/daily_templates.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/templates/board_templates.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "numberpair/flow/templates/flow_templates.h"
#include "playable/gravlin_tutorial_service.h"
#include "playable/templates/playable_templates.h"
#include "services/ads/ad_modes.h"
#include "services/templates/service_templates.h"
#include "shell/portal/tab_system.h"
#include "shell/templates/shell_templates.h"

namespace app {
namespace {

void RegisterTemplates() {
    RegisterToolkitAssets();
    blockpuzzle::RegisterPresentationTemplates();
    numberpair::RegisterBoardTemplates();
    shell::RegisterTemplates();
    numberpair::RegisterFlowTemplates();
    daily::RegisterTemplates();
}

/// What the house ads know the game's modes by: the block game's journey levels and the journey tab, the number
/// pairs, and the daily challenges with their tab.
bool IsModeOnScreen(std::string_view mode) {
    // The page can be absent, and so can its HUD, so each is tested before the next step. Number
    // pairs count as on screen only while the HUD is active in the hierarchy.
    const engine::Ref<GameRef> page = numberpair::PageInPlay();
    const bool inNumberPairs = page && page->InGameHUD && page->InGameHUD->IsActiveInHierarchy();
    // The current play is asked for only while the HUD shows. Otherwise None stands in, so that it
    // cannot match Journey or Daily below.
    const GamePlay play = inNumberPairs ? numberpair::CurrentPlay() : GamePlay::None;
    const engine::Ref<TabSystem> tabs = TabSystem::Ins();
    // With no tab system the name is empty and the answer rests on the play modes.
    const std::string tab = tabs ? tabs->CurrentTabName() : "";

    if (mode == AdModes::NUMBER_PAIRS) return inNumberPairs;
    if (mode == AdModes::JOURNEY) {
        // The instance is tested first, so the journey question is not asked when there is no
        // block game. Any one of the three signs is enough: with the journey tab open the answer
        // is yes even if no level is being played.
        const bool inJourneyLevel = GameController::instance && GameController::IsJourneyMode();
        return inJourneyLevel || play == GamePlay::Journey || tab == TabDefines::TabJourney;
    }
    if (mode == AdModes::DAILY) return play == GamePlay::Daily || tab == TabDefines::TabDaily;
    // A mode that is none of the three counts as not on screen.
    return false;
}

void FillHooks() {
    FillToolkitHooks();
    // The function itself is passed, not its result, so the ads can ask again as the player moves
    // between modes.
    platform::AdNetwork::Install<HouseAds>(services::HouseAdTemplates(), IsModeOnScreen);
}

void RegisterScenes() {
    scenes::Register(SPLASH_SCENE, BuildSplashScene);
    scenes::Register(SERVICES_SCENE, BuildServices);
    scenes::Register(BOOT_SCENE, BuildBootScene);
    scenes::Register(GALLERY_SCENE, BuildGalleryScene);
    scenes::Register(HOME_SCENE, BuildHomeScene);
    scenes::Register(BLOCK_SCENE, BuildBlockScene);
    scenes::Register(playable::AD_SCENE, playable::BuildAdScene);
    scenes::Register(GravlinTutorialService::SCENE_NAME, playable::BuildTutorialScene);
    // The block puzzle's older menu, and the name that it knows the block scene by.
    scenes::Register(blockpuzzle::MAIN_MENU_SCENE, blockpuzzle::BuildMainMenuScene);
    // Both names lead to the same builder, so a load by either gives the same block scene.
    // Dropping one would break the callers that use it.
    scenes::Register(VersionConfig::SCENE_GAME_RAVO_NAME, BuildBlockScene);
}

}  // namespace

void RegisterContent() {
    render::SetSortingLayers({"Background", "Default", "Board", "Number", "Block", "Animation", "Win", "UI", "Gem",
                              "Popup", "Overlay", "System"});
    RegisterTemplates();
    RegisterScenes();
    FillHooks();
}

}  // namespace app
