/*
 * Opens the developer console, the log and two loading displays over the home scene, through
 * actions that are built with the list but do their work only when run.
 */
#include "app/developer/developer_tools.h"
#include "app/developer/templates/loading_screen_template.h"
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "engine/tween/tween.h"
#include "toolkit/util/game_utils.h"

namespace app {
namespace {

engine::Action Tool(void (DeveloperTools::*toggle)()) {
    return [toggle] {
        // The instance is looked up when the action runs, not when the list is built. A null one
        // ends the action with a warning.
        if (!DeveloperTools::Instance()) return engine::log::Warning("A production build has no developer tools.");
        std::invoke(toggle, *DeveloperTools::Instance());
    };
}

/// Shows a part of the loading screen for a few seconds.
engine::Action Loading(engine::Action show, engine::Action hide) {
    constexpr float SHOWN_SECONDS = 3;

    return [=] {
        // The screen is created before the show action runs, and is then handed to the delayed
        // call that hides the display.
        const auto screen = engine::Instantiate({"Loading Screen", BuildLoadingScreen});
        show();
        tween::DelayedCall(screen, SHOWN_SECONDS, hide);
    };
}

}  // namespace

Destinations DeveloperDestinations() {
    using namespace GameUtils;

    return {
        {"console", HOME_SCENE, {}, Tool(&DeveloperTools::ToggleConsole)},
        {"log-viewer", HOME_SCENE, {}, Tool(&DeveloperTools::ToggleLog)},
        {"loading-screen", HOME_SCENE, {}, Loading(ShowFullScreenLoading, [] { HideFullScreenLoading(); })},
        {"loading-spinner", HOME_SCENE, {}, Loading(ShowNormalLoading, [] { DoSplashAnimation(HideNormalLoading); })},
    };
}

}  // namespace app
