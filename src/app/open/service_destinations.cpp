/*
 * Shows advertisements, the floating message and the tracking prompt over the home scene, with
 * actions that run once it has started.
 */
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "services/ads/ads_manager.h"
#include "services/ads/floating_message.h"
#include "services/templates/service_templates.h"

namespace app {
namespace {

void ShowFloatingMessage() {
    // The message object is created and initialised before the error is raised, so that it is
    // already there when ShowErrorMessage runs.
    engine::Instantiate<FloatingMessage>(services::FloatingMessageTemplate())->Init();
    AdsManager::ShowErrorMessage();
}

}  // namespace

Destinations ServiceDestinations() {
    return {
        {"ad-interstitial",
         HOME_SCENE,
         {},
         [] { AdsManager::ForceShowInterstitial(engine::TheRun(), {}, "open", AdModes::NO_MODE); }},
        {"ad-rewarded", HOME_SCENE, {}, [] { AdsManager::ShowRewardBasedVideo(engine::TheRun(), {}, "open"); }},
        {"floating-message", HOME_SCENE, {}, ShowFloatingMessage},
        {"tracking-prompt", HOME_SCENE, {}, [] { engine::Instantiate(services::TrackingPromptTemplate()); }},
    };
}

}  // namespace app
