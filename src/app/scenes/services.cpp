/*
 * Builds the objects that serve the whole run and turns the platform's settings into the ad
 * module's data. The initialiser comes first, with its modules in a list and a canvas of its own;
 * the toolkit's services, the developer tools and the other managers follow.
 */
#include "app/developer/developer_tools.h"
#include "app/scenes/scenes.h"
#include "app/toolkit_wiring.h"
#include "blockpuzzle/play/templates/presentation.h"
#include "data/config/firebase_init_module.h"
#include "data/game_config.h"
#include "engine/engine.h"
#include "platform/settings.h"
#include "services/ad_quality_manager.h"
#include "services/ads/splash_ad_callback.h"
#include "services/analytics/apps_flyer_controller.h"
#include "services/consent/ump_manager.h"
#include "services/startup/init_modules.h"
#include "services/startup/initialiser.h"
#include "services/templates/service_templates.h"

namespace app {
namespace {

AdsData AdSettings() {
    using platform::settings::Text;

    // Only the exact text "Dummy" selects the dummy network; "dummy" would give Applovin. The one
    // choice serves all three ad formats.
    const auto network = Text("adNetwork") == "Dummy" ? AdvertisingModules::Dummy : AdvertisingModules::Applovin;
    return {
        .bannerType = network,
        .interstitialType = network,
        .rewardedVideoType = network,
        .applovinContainer = {.sdkKeyID = Text("adSdkKey"),
                              .androidBannerID = Text("adBannerUnit"),
                              .androidInterstitialID = Text("adInterstitialUnit"),
                              .androidRewardedVideoID = Text("adRewardedUnit"),
                              .androidAppOpenAdUnitId = Text("adAppOpenUnit")},
    };
}

void AddInitialiser(const engine::Ref<engine::Object>& scene) {
    // The ad settings are read while this list is built, before the initialiser exists, so the
    // platform's settings must be readable by then.
    const ProjectInitSettings settings{{
        std::make_shared<TweenInitModule>(),
        std::make_shared<FrameRateInitModule>(),
        std::make_shared<FirebaseInitModule>(),
        std::make_shared<AdsManagerInitModule>(AdSettings(), services::DummyAdsTemplate()),
    }};
    const auto object = scene->AddChild("Initialiser");
    // The canvas is a child of the initialiser's own object, so the two share one lifetime.
    object->AddComponent<Initialiser>(settings, ui::AddCanvas(object, "System Canvas", {"System", 0}));
}

}  // namespace

void BuildServices(engine::Ref<engine::Object> scene) {
    AddInitialiser(scene);
    // A new service that plays a sound or posts a notification as it wakes belongs below this
    // line.
    AddToolkitServices(scene);
    AddDeveloperTools(scene);
    scene->AddChild("GameConfig")->AddComponent<GameConfig>();
    scene->AddChild("UmpManager")->AddComponent<UmpManager>();
    scene->AddChild("SplashAdCallback")->AddComponent<SplashAdCallback>();
    scene->AddChild("AdQualityManager")->AddComponent<AdQualityManager>();
    scene->AddChild("Attribution")->AddComponent<AppsFlyerController>();
    blockpuzzle::AddRunLongServices(scene);
}

}  // namespace app
