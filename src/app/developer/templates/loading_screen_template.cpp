/*
 * Builds the canvas of the loading screen and gathers its pictures in one set of references for
 * SceneAnimation. The two helpers add the spinner and the progress panel and note their parts in
 * the set, and the splash picture follows. The component is added last, when the references it
 * receives have been filled in.
 */
#include "app/developer/templates/loading_screen_template.h"

#include "engine/engine.h"
#include "look/look.h"
#include "toolkit/scenes/scene_animation.h"

namespace app {
namespace {

// The icon is a child of the dim, so hiding the dim hides both.
void AddSpinner(const engine::Ref<engine::Node>& root, SceneAnimation::Refs& refs) {
    const auto dim = look::AddDim(root, 0.6f);
    refs.normalLoading = dim;
    refs.normalLoadingIcon = ui::AddImage(dim, "Spinner", "kit/spinner", ui::At(ui::CENTER, {0, 0}, {180, 180}));
}

void AddProgressPanel(const engine::Ref<engine::Node>& root, SceneAnimation::Refs& refs) {
    const auto panel = ui::AddRect(root, "Loading Panel");
    panel->AddComponent<ui::Blocker>();
    // Hidden from the start, unlike the splash, which is left active here.
    panel->SetActive(false);
    refs.fullscreenLoading = panel->AddComponent<ui::CanvasGroup>();

    look::AddScenery(panel, look::Scenery::Dusk);
    look::AddLogo(panel, ui::At(ui::CENTER, {0, 380}));
    ui::AddTermLabel(panel, "Caption", "TXT_LOADING", look::text::HEADING, ui::At(ui::BOTTOM, {0, 370}, {760, 80}));
    const auto track = ui::AddImage(panel, "Track", "kit/pill", ui::At(ui::BOTTOM, {0, 270}, {760, 64}), look::SHADOW);
    // An inset of 8 on all sides leaves a bar of 744 by 48 inside the track of 760 by 64.
    refs.loadingProgress =
        ui::AddImage(track, "Progress", look::Glazed("bar", look::Tone::Mint), ui::Stretch(engine::Insets::All(8)));
}

}  // namespace

void BuildLoadingScreen(engine::Ref<engine::Object> root) {
    root->AddComponent<ui::Canvas>(render::Sorting("Overlay", 100));

    SceneAnimation::Refs refs;
    AddSpinner(root, refs);
    AddProgressPanel(root, refs);
    refs.splashImage = ui::AddImage(root, "Splash", "kit/sky_night", ui::Stretch());
    refs.splashImage->AddComponent<ui::Blocker>();
    root->AddComponent<SceneAnimation>(refs);
}

}  // namespace app
