/*
 * Carries out the start-up step of each module kind, called from Initialiser::Awake in the order
 * of its list. Some steps add a component to the start-up object, some make copies of templates,
 * and others set up a service or just write a log line.
 */
#include "services/startup/init_modules.h"

#include "engine/engine.h"
#include "platform/settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/floating_message.h"
#include "services/startup/initialiser.h"

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.AddComponent<Quorv::Tween>()->Init(capacity);
}

int FrameRateInitModule::GetClosestSupportedFrameRate(int refreshRate) {
    // The first of equal distances wins, so the list must stay in rising order. 75 is 15 away from
    // both 60 and 90 and gives 60; 144 gives 120, and 30 gives 60.
    return std::ranges::min({60, 90, 120}, {}, [&](int rate) { return std::abs(rate - refreshRate); });
}

void FrameRateInitModule::CreateComponent(Initialiser&) {
    engine::Loop().targetFrameRate = setFrameRateAutomatically ? GetClosestSupportedFrameRate(screen::RefreshRate())
                                                               : static_cast<int>(defaultFrameRate);
}

void AdsManagerInitModule::CreateComponent(Initialiser&) {
    AdsManager::Init(*this, loadAdOnStart);
}

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    // Placed under the start-up object, which is kept across scenes, so the message canvas stays
    // with it.
    engine::Instantiate<FloatingMessage>(_canvas, &initialiser)->Init();
}

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    // The controller lives in this module, while its channels are added to the start-up object.
    _controller.Init(audioSettings, &initialiser);
}

void TemplateInitModule::CreateComponent(Initialiser&) {
    for (const engine::Template& entry : templates) {
        if (entry) {
            // Made without a parent, unlike the message canvas above.
            engine::Instantiate(entry);
        } else {
            // An empty entry is reported and passed over, so one gap in the list does not stop the
            // rest.
            engine::log::Error("[Initialiser]: {} has an empty template", moduleName);
        }
    }
}

void DataAssetInitModule::CreateComponent(Initialiser&) {
    for (const auto& asset : dataAssets) {
        // Assets set themselves up in list order, so one that relies on another must come after
        // it.
        asset ? asset->Init() : engine::log::Error("[Initialiser]: {} has an empty asset", moduleName);
    }
}

void FirebaseDynamicLinksInitModule::CreateComponent(Initialiser&) {
    engine::log::Info("[Firebase]: The dynamic links module is disabled");
}

void AdjustInitModule::CreateComponent(Initialiser&) {
    engine::log::Info("test adjust");
}

void FacebookInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.AddComponent<FacebookManager>();
}

std::string OneSignalInitModule::GetAppID() {
    return platform::settings::Text("pushAppId");
}
