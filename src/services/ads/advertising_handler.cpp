/*
 * Serves as the common ground of the network handlers: it names modules, marks a handler as
 * started, and pairs each full-screen format with the manager's signals and functions.
 */
#include "services/ads/advertising_handler.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "services/ads/ads_manager.h"
#include "toolkit/util/text.h"

// The names are looked up by the enum's numeric value, so they must keep its order. A value of 6
// or more makes `at` throw.
std::string_view NameOf(AdvertisingModules module) {
    constexpr std::array NAMES = {"Disable", "Dummy", "AdMob", "EngineVendorAds", "IronSource", "Applovin"};
    return NAMES.at(static_cast<size_t>(module));
}

bool AdvertisingHandler::IsInitialized() const {
    engine::log::Info("IsInitialized {}", toolkit::BoolText(_isInitialized));
    return _isInitialized;
}

// The result refers to the manager's own signals and functions, so it is cheap to build at every
// use and holds no state. `Banner` falls to the default and throws.
AdvertisingHandler::Channel AdvertisingHandler::ChannelOf(Format format) {
    using namespace AdsManager;

    switch (format) {
        case Format::Interstitial:
            return {OnInterstitialLoadedEvent,  OnInterstitialLoadFailedEvent, OnInterstitialDisplayedEvent,
                    OnInterstitialClickedEvent, OnInterstitialHiddenEvent,     ExecuteInterstitialCallback,
                    RequestInterstitial};
        case Format::Rewarded:
            return {OnRewardedAdLoadedEvent,  OnRewardedAdLoadFailedEvent, OnRewardedAdDisplayedEvent,
                    OnRewardedAdClickedEvent, OnRewardedAdHiddenEvent,     ExecuteRewardVideoCallback,
                    RequestRewardBasedVideo};
        case Format::AppOpen:
            return {OnAppOpenLoadedEvent, OnAppOpenLoadFailedEvent, OnAppOpenDisplayedEvent, OnAppOpenClickedEvent,
                    OnAppOpenHiddenEvent, ExecuteAppOpenCallback,   RequestAppOpen};
        default: throw engine::Error("a banner is not a full-screen ad");
    }
}

void AdvertisingHandler::MarkInitialized() {
    // Set before the event, so that a listener that asks at once finds the handler initialised.
    _isInitialized = true;
    AdsManager::OnAdsModuleInitializedEvent(_moduleType);
    AdsManager::SystemLog(fmt::format("{} is initialized!", NameOf(_moduleType)));
}
