/*
 * Builds what surrounds the play area, and the services that serve the whole run. AddPresentation
 * needs a finished PlayArea: it hangs the banner layout on its root and gives its board picture
 * and board to the top bar and the effects. The top bar it returns is the piece that
 * AddGameController still lacks. The run-long services are added by a separate call and need no
 * play area.
 */
#include "blockpuzzle/play/templates/presentation.h"

#include "blockpuzzle/play/debug/templates/debug_templates.h"
#include "blockpuzzle/play/effects/camera_shake.h"
#include "blockpuzzle/play/effects/templates/effect_templates.h"
#include "blockpuzzle/play/hud/templates/hud_templates.h"
#include "blockpuzzle/play/menu/templates/menu_templates.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/popups/templates/popup_parts.h"
#include "blockpuzzle/play/services/audio_manager.h"
#include "blockpuzzle/play/services/global_services.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/templates/board_templates.h"
#include "engine/engine.h"

namespace blockpuzzle {
namespace {

using engine::Ref;

void AddAmbience(const Ref<engine::Node>& scene) {
    auto source = scene->AddChild("AudioManager")->AddComponent<audio::Source>();
    source->clip = audio::Clip("Music");
    source->loop = true;
    // Sits on the same object as the music source and is handed that source.
    source->AddComponent<AudioManager>(source);
}

void AddSceneTransition(const Ref<engine::Node>& scene) {
    auto canvas = ui::AddCanvas(scene, "Scene Transition", {"Overlay", 100});
    canvas->AddComponent<SceneTransitionComponent>(look::AddDim(canvas, 0));
}

}  // namespace

void AddCamera(const Ref<engine::Node>& scene) {
    auto camera = scene->AddChild("Main Camera")->AddComponent<render::Camera>(5.0f, look::NIGHT);
    camera->AddComponent<MainCameraController>();
    camera->AddComponent<CameraScreenResolution>();
    camera->AddComponent<CameraShake>();
}

Ref<TopComponent> AddPresentation(const Ref<engine::Node>& scene, const PlayArea& area) {
    // The play area lies in world space, so the banner's height in pixels is divided down to world
    // units before it serves as the offset.
    constexpr float LIFT_OVER_BANNER_AD = BANNER_AD_HEIGHT / PIXELS_PER_UNIT;

    area.root->AddComponent<LayoutUIWithBanner>(
        LayoutUIWithBanner::Settings{.offsetY = LIFT_OVER_BANNER_AD, .isWorld = true});
    scene->AddChild("Device Check")->AddComponent<CheckDevice>();
    // Made before the ad break, which takes it as an argument.
    const Ref<TopComponent> topBar = AddTopBar(scene, area.boardPicture);
    AddAdBreak(scene, topBar);
    AddEffects(scene, area.root, area.parts.board);
    AddNoticeBanner(scene);
    AddCheatPanel(scene);
    return topBar;
}

void AddRunLongServices(const Ref<engine::Node>& scene) {
    scene->AddChild("Theme")->AddComponent<ThemeModeController>();
    // The notification's template is looked up during this call, not when a notification is first
    // wanted, so the templates have to be registered earlier.
    scene->AddChild("Global Services")
        ->AddComponent<GlobalServices>(assets::FindTemplate(prefab::RANKING_NOTIFICATION));
    AddAmbience(scene);
    AddSceneTransition(scene);
}

void RegisterPresentationTemplates() {
    RegisterPopupTemplates();
    RegisterMenuTemplates();
    assets::RegisterTemplate(prefab::DEBUG_TEXT, BuildDebugText);
}

}  // namespace blockpuzzle
