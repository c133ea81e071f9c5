/*
 * Builds the canvases of the two startup screens, the splash and the boot loader. Both begin with
 * the same scenery and logo, so the title keeps its place from one to the other, and both end by
 * adding the component that runs the screen.
 */
#include "engine/engine.h"
#include "look/look.h"
#include "shell/startup/boot_loader.h"
#include "shell/startup/splash_screen.h"
#include "shell/templates/shell_templates.h"

namespace shell {
namespace {

using engine::Ref;

look::Logo AddTitleCard(const Ref<ui::Canvas>& canvas) {
    look::AddScenery(canvas, look::Scenery::Dusk);
    return look::AddLogo(canvas, ui::At({0.5f, 0.54f}));
}

}  // namespace

void AddSplash(const Ref<engine::Node>& scene) {
    const auto canvas = ui::AddCanvas(scene, "Splash");
    const look::Logo logo = AddTitleCard(canvas);
    // Letters start at scale 0, out of sight, and go to SplashScreen as alphaObjArray; the boot
    // loader leaves its own at full size.
    for (const auto& letter : logo.letters) letter->SetScale(0);
    look::AddSparkles(logo.root, ui::At(ui::CENTER, {0, 0}, {960, 380}));
    const SplashScreen::Refs refs{
        .txtVersion = ui::AddLabel(canvas, "Version", "", look::text::NOTE, ui::Band(ui::BOTTOM, 110, 60)),
        .alphaObjArray = logo.letters,
        .dialogContainer = ui::AddRect(canvas, "Dialogs"),
    };
    canvas->AddComponent<SplashScreen>(refs);
}

void AddBootLoader(const Ref<engine::Node>& scene, std::string nextScene) {
    // Taken from BootLoader itself, so the track drawn here and the loader's own idea of the bar
    // cannot drift apart.
    constexpr Vec2 BAR{Mirel::BootLoader::BAR_WIDTH, Mirel::BootLoader::BAR_HEIGHT};
    const auto canvas = ui::AddCanvas(scene, "Boot Loader");
    AddTitleCard(canvas);
    const auto track = ui::AddImage(canvas, "Track", "kit/pill", ui::At(ui::BOTTOM, {0, 190}, BAR), look::CARD);
    // Starts with no width and is pinned at the left, so it grows rightwards; the lantern on its
    // right end moves along.
    const auto fill =
        ui::AddImage(track, "Fill", "kit/pill", ui::At(ui::LEFT, {0, 0}, {0, BAR.y}).Pivot(ui::LEFT), look::GOLD);
    ui::AddTermLabel(track, "Text", "TXT_LOADING", look::text::NOTE, ui::Band(ui::BOTTOM, -70, 60));
    const auto icon = ui::AddImage(fill, "Icon", "kit/lantern", ui::At(ui::RIGHT, {0, 0}, {72, 72}));
    canvas->AddComponent<Mirel::BootLoader>(Mirel::BootLoader::Refs{fill->GetRect(), icon}, std::move(nextScene));
}

}  // namespace shell
